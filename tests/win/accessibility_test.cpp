// The client area's IAccessible, read in-process through AccessibleObjectFromWindow as a screen
// reader would, over a window whose last frame is set up by hand.
#include "base/pages.h"
#include "base/shell_win.h"
#include "support/test_env_win.h"
#include "ui/accessibility_win.h"
#include "ui/hit_list.h"
#include "ui/interaction_state.h"
#include "ui/layout_scale.h"
#include "ui/widget_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr wchar_t kClass[] = L"Tarnwell.AccessibilityTest";
constexpr int kWindowX = 50;
constexpr int kWindowY = 40;

int gPaints = 0;

LRESULT CALLBACK testWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) ++gPaints;
    if (LRESULT result = 0; routeAccessibilityMessage(window, message, wParam, lParam, result)) return result;
    return DefWindowProcW(window, message, wParam, lParam);
}

std::vector<int32_t> gRan;
void recordCommand(int32_t id) { gRan.push_back(id); }

VARIANT child(LONG id) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = id;
    return v;
}

std::wstring takeString(BSTR text) {
    std::wstring s = text ? std::wstring(text, SysStringLen(text)) : std::wstring();
    SysFreeString(text);
    return s;
}

// WinEvents this thread receives (out of context, delivered while it pumps messages).
struct WinEventRecord {
    DWORD event;
    HWND window;
    LONG object;
    LONG child;
};
std::vector<WinEventRecord> gEvents;
void CALLBACK onWinEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG childId, DWORD, DWORD) {
    gEvents.push_back({event, window, object, childId});
}

class Accessibility : public testing::Test {
protected:
    // One window for the whole suite: under Wine without a window manager, destroying a visible
    // window takes two seconds.
    static void SetUpTestSuite() {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = testWindowProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = kClass;
        RegisterClassW(&windowClass);
        window = CreateWindowExW(0, kClass, L"Tarnwell", WS_POPUP | WS_VISIBLE, kWindowX, kWindowY, 980, 614,
                                 nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    }
    static void TearDownTestSuite() {
        if (window) DestroyWindow(window);
        window = nullptr;
        UnregisterClassW(kClass, GetModuleHandleW(nullptr));
    }

    void SetUp() override {
        ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
        ASSERT_NE(window, nullptr);
        gShell.mainWindow = window;
        updateLayout(gLayout, 96, 980, 614, false);

        // A Notebook frame: page content first, then the rail.
        clearHitList();
        addHitRegion({1, {280, 89, 378, 125}, u"Pause"});
        addHitRegion({2, {386, 89, 502, 125}, u"Paste back"});
        markLastHitRegionChecked();
        addHitRegion({10, {22, 220, 516, 270}, u"First clip"});
        addHitRegion({3, {22, 280, 516, 330}, u"Options  ..."});
        addHitRegion({800, {-189, 58, -7, 98}, u"Clipboard"});
        addHitRegion({801, {-189, 101, -7, 141}, u"Notebook"});
        addHitRegion({882, {-189, 7, -7, 47}, u"Tarnwell"});
        currentPage = 1;
        gInteraction = {/*hovered*/ 10, /*pressed*/ -1, /*selected*/ 3};
        statusText = u"Copied to the clipboard.";
        gRan.clear();
        setAccessibleCommandHandler(recordCommand);
        pump();
    }

    void TearDown() override {
        if (hook) UnhookWinEvent(hook);
        if (accessible) accessible->Release();
        pump();  // any action still queued runs against this test's frame, not the next
        setAccessibleCommandHandler(nullptr);
        gShell.modalActive = false;
        EnableWindow(window, TRUE);
        gShell.mainWindow = nullptr;
        clearHitList();
        gInteraction = {};
        statusText.clear();
        currentPage = 0;
        gLayout = {};
        CoUninitialize();
    }

    IAccessible* open() {
        if (!accessible) {
            EXPECT_EQ(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), kAccessibleIid,
                                                 reinterpret_cast<void**>(&accessible)),
                      S_OK);
        }
        return accessible;
    }

    void hookEvents() {
        hook = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_NAMECHANGE, nullptr, onWinEvent,
                               GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
        ASSERT_NE(hook, nullptr);
        pump();
        gEvents.clear();
    }

    // Only this window's client-area events; the system raises others for the window itself.
    std::vector<WinEventRecord> clientEvents() const {
        std::vector<WinEventRecord> found;
        for (const auto& e : gEvents) {
            if (e.window == window && e.object == OBJID_CLIENT) found.push_back(e);
        }
        return found;
    }

    static void pump() {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    }

    static HWND window;
    IAccessible* accessible = nullptr;
    HWINEVENTHOOK hook = nullptr;
};

HWND Accessibility::window = nullptr;

}  // namespace

TEST_F(Accessibility, ChildrenAreTheRegionsOfTheLastPaintThenTheTexts) {
    IAccessible* acc = open();
    ASSERT_NE(acc, nullptr);
    LONG count = 0;
    ASSERT_EQ(acc->get_accChildCount(&count), S_OK);
    EXPECT_EQ(count, 9);

    // Boxes in client pixels at 980 x 614 and 96 DPI: rail 196 wide, design x stretched by 784 / 538.
    const struct {
        LONG id;
        const wchar_t* name;
        LONG role;
        LONG state;
        RECT box;  // left, top, right, bottom in client pixels
    } rows[] = {
        {1, L"Pause", ROLE_SYSTEM_PUSHBUTTON, STATE_SYSTEM_FOCUSABLE, {604, 89, 747, 125}},
        {2, L"Paste back", ROLE_SYSTEM_PUSHBUTTON, STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_CHECKED, {758, 89, 928, 125}},
        {3, L"First clip", ROLE_SYSTEM_LISTITEM, STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_HOTTRACKED, {228, 220, 948, 270}},
        {4, L"Options  ...", ROLE_SYSTEM_PUSHBUTTON, STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED, {228, 280, 948, 330}},
        {5, L"Clipboard", ROLE_SYSTEM_PAGETAB, STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE, {7, 58, 189, 98}},
        {6, L"Notebook", ROLE_SYSTEM_PAGETAB,
         STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_SELECTED, {7, 101, 189, 141}},
        {7, L"Tarnwell", ROLE_SYSTEM_PUSHBUTTON, STATE_SYSTEM_FOCUSABLE, {7, 7, 189, 47}},
        {8, L"Notebook", ROLE_SYSTEM_STATICTEXT, STATE_SYSTEM_READONLY, {228, 10, 694, 54}},
        {9, L"Copied to the clipboard.", ROLE_SYSTEM_STATICTEXT, STATE_SYSTEM_READONLY, {225, 568, 951, 600}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.id);
        BSTR name = nullptr;
        ASSERT_EQ(acc->get_accName(child(r.id), &name), S_OK);
        EXPECT_EQ(takeString(name), r.name);
        VARIANT role, state;
        ASSERT_EQ(acc->get_accRole(child(r.id), &role), S_OK);
        EXPECT_EQ(role.vt, VT_I4);
        EXPECT_EQ(role.lVal, r.role);
        ASSERT_EQ(acc->get_accState(child(r.id), &state), S_OK);
        EXPECT_EQ(state.lVal, r.state);
        LONG x = 0, y = 0, w = 0, h = 0;
        ASSERT_EQ(acc->accLocation(&x, &y, &w, &h, child(r.id)), S_OK);
        EXPECT_EQ(x, kWindowX + r.box.left);
        EXPECT_EQ(y, kWindowY + r.box.top);
        EXPECT_EQ(w, r.box.right - r.box.left);
        EXPECT_EQ(h, r.box.bottom - r.box.top);
    }

    // The client area itself: the standard object's answers.
    VARIANT role;
    ASSERT_EQ(acc->get_accRole(child(CHILDID_SELF), &role), S_OK);
    EXPECT_EQ(role.lVal, ROLE_SYSTEM_CLIENT);
    LONG x = 0, y = 0, w = 0, h = 0;
    ASSERT_EQ(acc->accLocation(&x, &y, &w, &h, child(CHILDID_SELF)), S_OK);
    EXPECT_EQ(x, kWindowX);
    EXPECT_EQ(y, kWindowY);
    EXPECT_EQ(w, 980);
    EXPECT_EQ(h, 614);
    BSTR selfName = nullptr;
    EXPECT_TRUE(SUCCEEDED(acc->get_accName(child(CHILDID_SELF), &selfName)));
    EXPECT_EQ(takeString(selfName), L"Tarnwell");
    IDispatch* parent = nullptr;
    EXPECT_EQ(acc->get_accParent(&parent), S_OK);
    EXPECT_NE(parent, nullptr);
    if (parent) parent->Release();
    BSTR action = nullptr;
    ASSERT_EQ(acc->get_accDefaultAction(child(5), &action), S_OK);
    EXPECT_EQ(takeString(action), L"Switch");
    ASSERT_EQ(acc->get_accDefaultAction(child(1), &action), S_OK);
    EXPECT_EQ(takeString(action), L"Press");
    EXPECT_EQ(acc->get_accDefaultAction(child(9), &action), DISP_E_MEMBERNOTFOUND);
}

// Texts a page recorded while painting follow its title, in paint order, with the boxes they were
// drawn in; the status line stays last.
TEST_F(Accessibility, RecordedTextsAreReadOnlyTextsAfterTheTitle) {
    IAccessible* acc = open();
    ASSERT_NE(acc, nullptr);
    addShownText({327, 10, 516, 54}, u"Unsaved changes");
    addShownText({26, 468, 246, 490}, u"12 / 4096");
    LONG count = 0;
    ASSERT_EQ(acc->get_accChildCount(&count), S_OK);
    EXPECT_EQ(count, 11);
    const struct {
        LONG id;
        const wchar_t* name;
        RECT box;
    } rows[] = {
        {8, L"Notebook", {228, 10, 694, 54}},
        {9, L"Unsaved changes", {673, 10, 948, 54}},
        {10, L"12 / 4096", {234, 468, 554, 490}},
        {11, L"Copied to the clipboard.", {225, 568, 951, 600}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.id);
        BSTR name = nullptr;
        ASSERT_EQ(acc->get_accName(child(r.id), &name), S_OK);
        EXPECT_EQ(takeString(name), r.name);
        VARIANT role, state;
        ASSERT_EQ(acc->get_accRole(child(r.id), &role), S_OK);
        EXPECT_EQ(role.lVal, ROLE_SYSTEM_STATICTEXT);
        ASSERT_EQ(acc->get_accState(child(r.id), &state), S_OK);
        EXPECT_EQ(state.lVal, STATE_SYSTEM_READONLY);
        LONG x = 0, y = 0, w = 0, h = 0;
        ASSERT_EQ(acc->accLocation(&x, &y, &w, &h, child(r.id)), S_OK);
        EXPECT_EQ(x, kWindowX + r.box.left);
        EXPECT_EQ(y, kWindowY + r.box.top);
        EXPECT_EQ(w, r.box.right - r.box.left);
        EXPECT_EQ(h, r.box.bottom - r.box.top);
        BSTR action = nullptr;
        EXPECT_EQ(acc->get_accDefaultAction(child(r.id), &action), DISP_E_MEMBERNOTFOUND);
    }
    // A reader stepping on from the title reaches the state label, and finds the counter under the
    // pointer.
    VARIANT next;
    ASSERT_EQ(acc->accNavigate(NAVDIR_NEXT, child(8), &next), S_OK);
    EXPECT_EQ(next.lVal, 9);
    VARIANT under;
    ASSERT_EQ(acc->accHitTest(kWindowX + 300, kWindowY + 480, &under), S_OK);
    EXPECT_EQ(under.lVal, 10);
}

// The object keeps no copy: the next paint's list is what it answers, and ids beyond it are refused.
TEST_F(Accessibility, ReadsTheCurrentFrameAndRefusesIdsBeyondIt) {
    IAccessible* acc = open();
    ASSERT_NE(acc, nullptr);
    clearHitList();
    addHitRegion({800, {-189, 58, -7, 98}, u"Clipboard"});
    currentPage = 0;
    statusText.clear();

    LONG count = 0;
    ASSERT_EQ(acc->get_accChildCount(&count), S_OK);
    EXPECT_EQ(count, 3);
    BSTR name = nullptr;
    ASSERT_EQ(acc->get_accName(child(2), &name), S_OK);
    EXPECT_EQ(takeString(name), L"Clipboard");  // the page title now
    ASSERT_EQ(acc->get_accName(child(3), &name), S_OK);
    EXPECT_EQ(takeString(name), L"");  // an empty status line
    // The status line reads as it is shown: the page's hint while there is no message.
    gHitList.statusLineHint = u"A page hint";
    ASSERT_EQ(acc->get_accName(child(3), &name), S_OK);
    EXPECT_EQ(takeString(name), L"A page hint");
    statusText = u"Copied to the clipboard.";
    ASSERT_EQ(acc->get_accName(child(3), &name), S_OK);
    EXPECT_EQ(takeString(name), L"Copied to the clipboard.");

    VARIANT v;
    LONG x, y, w, h;
    for (LONG id : {4L, 9L, -1L}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(acc->get_accName(child(id), &name), E_INVALIDARG);
        EXPECT_EQ(acc->get_accRole(child(id), &v), E_INVALIDARG);
        EXPECT_EQ(acc->get_accState(child(id), &v), E_INVALIDARG);
        EXPECT_EQ(acc->accLocation(&x, &y, &w, &h, child(id)), E_INVALIDARG);
        EXPECT_EQ(acc->accDoDefaultAction(child(id)), E_INVALIDARG);
    }
    VARIANT text;
    VariantInit(&text);
    text.vt = VT_BSTR;
    text.bstrVal = nullptr;
    EXPECT_EQ(acc->get_accName(text, &name), E_INVALIDARG);
    IDispatch* element = nullptr;
    EXPECT_EQ(acc->get_accChild(child(1), &element), S_FALSE);  // simple elements, no objects of their own
    EXPECT_EQ(element, nullptr);
}

TEST_F(Accessibility, DefaultActionRunsTheCommandAsAClickWould) {
    IAccessible* acc = open();
    ASSERT_NE(acc, nullptr);
    pump();
    const int paintsBefore = gPaints;
    ASSERT_EQ(acc->accDoDefaultAction(child(6)), S_OK);  // Notebook page tab
    // It returns at once; the command runs from the window's own message loop.
    EXPECT_TRUE(gRan.empty());
    ASSERT_TRUE(waitFor([] { return !gRan.empty(); }, 5000));
    EXPECT_EQ(gRan, std::vector<int32_t>{801});
    EXPECT_EQ(gInteraction.selectedId, 801);
    EXPECT_TRUE(waitFor([&] { return gPaints > paintsBefore; }, 5000));  // and the window repaints

    // The texts and the client area have no action.
    EXPECT_EQ(acc->accDoDefaultAction(child(8)), DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(acc->accDoDefaultAction(child(CHILDID_SELF)), DISP_E_MEMBERNOTFOUND);
    pump();
    EXPECT_EQ(gRan.size(), 1u);
}

TEST_F(Accessibility, NoActionWhereAClickCouldNotRun) {
    IAccessible* acc = open();
    ASSERT_NE(acc, nullptr);

    // A message box of the program disables the window.
    EnableWindow(window, FALSE);
    EXPECT_EQ(acc->accDoDefaultAction(child(1)), E_FAIL);
    EnableWindow(window, TRUE);
    // A menu or dialog of the program runs its own loop.
    gShell.modalActive = true;
    EXPECT_EQ(acc->accDoDefaultAction(child(1)), E_FAIL);
    gShell.modalActive = false;
    // No dispatcher yet.
    setAccessibleCommandHandler(nullptr);
    EXPECT_EQ(acc->accDoDefaultAction(child(1)), E_FAIL);
    setAccessibleCommandHandler(recordCommand);

    // Accepted, but the window got disabled before the request came up: dropped.
    ASSERT_EQ(acc->accDoDefaultAction(child(1)), S_OK);
    EnableWindow(window, FALSE);
    pump();
    EnableWindow(window, TRUE);
    // A request for a command the current frame does not draw, as another program could post it.
    PostMessageW(window, WM_APP_ACCESSIBLE_ACTION, 57, 0);
    // The element was painted again showing another subject (a row now listing another clip):
    // the request was for what it showed before.
    ASSERT_EQ(acc->accDoDefaultAction(child(3)), S_OK);  // First clip, 10
    gHitList.regions[2].subject = 6;
    pump();
    gHitList.regions[2].subject = 0;
    // The frame changed between the request and its turn: the command is gone.
    ASSERT_EQ(acc->accDoDefaultAction(child(7)), S_OK);  // Tarnwell, 882
    clearHitList();
    pump();
    EXPECT_TRUE(gRan.empty());
    EXPECT_EQ(gInteraction.selectedId, 3);
}

TEST_F(Accessibility, HitTestFocusSelectionAndNavigation) {
    IAccessible* acc = open();
    ASSERT_NE(acc, nullptr);
    const struct {
        const char* name;
        POINT client;
        LONG child;
    } rows[] = {
        {"a button", {650, 100}, 1},
        {"a rail page", {100, 120}, 6},
        {"the status line", {600, 580}, 9},
        {"the page title", {300, 30}, 8},
        {"empty content", {600, 450}, CHILDID_SELF},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        VARIANT hit;
        ASSERT_EQ(acc->accHitTest(kWindowX + r.client.x, kWindowY + r.client.y, &hit), S_OK);
        EXPECT_EQ(hit.vt, VT_I4);
        EXPECT_EQ(hit.lVal, r.child);
    }
    VARIANT outside;
    EXPECT_EQ(acc->accHitTest(kWindowX - 5, kWindowY + 100, &outside), S_FALSE);
    EXPECT_EQ(outside.vt, VT_EMPTY);

    SetForegroundWindow(window);
    SetFocus(window);
    ASSERT_EQ(GetFocus(), window);
    VARIANT focus;
    ASSERT_EQ(acc->get_accFocus(&focus), S_OK);
    EXPECT_EQ(focus.lVal, 4);  // Options, the keyboard selection
    gInteraction.selectedId = -1;
    ASSERT_EQ(acc->get_accFocus(&focus), S_OK);
    EXPECT_EQ(focus.lVal, CHILDID_SELF);
    VARIANT selection;
    ASSERT_EQ(acc->get_accSelection(&selection), S_OK);
    EXPECT_EQ(selection.lVal, 6);  // the page shown

    VARIANT to;
    ASSERT_EQ(acc->accNavigate(NAVDIR_FIRSTCHILD, child(CHILDID_SELF), &to), S_OK);
    EXPECT_EQ(to.lVal, 1);
    ASSERT_EQ(acc->accNavigate(NAVDIR_LASTCHILD, child(CHILDID_SELF), &to), S_OK);
    EXPECT_EQ(to.lVal, 9);
    ASSERT_EQ(acc->accNavigate(NAVDIR_NEXT, child(4), &to), S_OK);
    EXPECT_EQ(to.lVal, 5);
    ASSERT_EQ(acc->accNavigate(NAVDIR_PREVIOUS, child(4), &to), S_OK);
    EXPECT_EQ(to.lVal, 3);
    EXPECT_EQ(acc->accNavigate(NAVDIR_NEXT, child(9), &to), S_FALSE);
    EXPECT_EQ(acc->accNavigate(NAVDIR_PREVIOUS, child(1), &to), S_FALSE);
}

TEST_F(Accessibility, EveryReferenceIsGivenBack) {
    const int before = accessibleObjectsAlive();
    for (int i = 0; i < 50; ++i) {
        IAccessible* acc = nullptr;
        ASSERT_EQ(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), kAccessibleIid,
                                             reinterpret_cast<void**>(&acc)),
                  S_OK);
        IDispatch* dispatch = nullptr;
        ASSERT_EQ(acc->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch)), S_OK);
        dispatch->Release();
        LONG count = 0;
        acc->get_accChildCount(&count);
        acc->Release();
    }
    pump();
    EXPECT_EQ(accessibleObjectsAlive(), before);
    // Other object ids are not ours.
    LRESULT result = 0;
    EXPECT_FALSE(routeAccessibilityMessage(window, WM_GETOBJECT, 0, static_cast<LPARAM>(OBJID_WINDOW), result));
    EXPECT_EQ(accessibleObjectsAlive(), before);
}

TEST_F(Accessibility, FocusAndStatusChangesAreAnnouncedOnce) {
    hookEvents();
    // Whatever an earlier test left announced: start from a known selection and status.
    gInteraction.selectedId = -1;
    notifyAccessibleFocus();
    statusText = u"Status before the test";
    notifyStatusTextChanged();
    pump();
    gEvents.clear();

    gInteraction.selectedId = 1;  // Tab onto Pause
    notifyAccessibleFocus();
    notifyAccessibleFocus();      // no change, nothing more
    statusText = u"Notebook saved.";
    notifyStatusTextChanged();
    pump();
    std::vector<WinEventRecord> events = clientEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].event, static_cast<DWORD>(EVENT_OBJECT_FOCUS));
    EXPECT_EQ(events[0].child, 1);
    EXPECT_EQ(events[1].event, static_cast<DWORD>(EVENT_OBJECT_NAMECHANGE));
    EXPECT_EQ(events[1].child, 9);

    // A paint announces what changed without being asked: Shift + Tab onto the rail title.
    gEvents.clear();
    gInteraction.selectedId = 882;
    statusText = u"Copied. Use Ctrl + V to paste.";
    InvalidateRect(window, nullptr, FALSE);
    UpdateWindow(window);
    ASSERT_TRUE(waitFor([&] { return clientEvents().size() >= 2; }, 5000));
    events = clientEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].event, static_cast<DWORD>(EVENT_OBJECT_FOCUS));
    EXPECT_EQ(events[0].child, 7);
    EXPECT_EQ(events[1].event, static_cast<DWORD>(EVENT_OBJECT_NAMECHANGE));
    EXPECT_EQ(events[1].child, 9);
    // And a paint with nothing new announces nothing.
    gEvents.clear();
    InvalidateRect(window, nullptr, FALSE);
    UpdateWindow(window);
    pump();
    EXPECT_TRUE(clientEvents().empty());
}
