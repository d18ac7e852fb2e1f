// The main window read from another process through MSAA, as a screen reader reads it.
#include "e2e/accessible_reader_win.h"
#include "e2e/clipboard_user_win.h"
#include "e2e/screen_win.h"
#include "e2e/tarnwell_app.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

POINT clientOrigin(HWND window) {
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    return origin;
}

RECT clientOnScreen(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    const POINT origin = clientOrigin(window);
    OffsetRect(&client, origin.x, origin.y);
    return client;
}

bool isText(const AccessibleChild& child) {
    return child.role == ROLE_SYSTEM_STATICTEXT && child.has(STATE_SYSTEM_READONLY);
}

std::wstring pageTitle(const std::vector<AccessibleChild>& children) { return pageTitleOf(children); }

const AccessibleChild* childNamed(const std::vector<AccessibleChild>& children, const std::wstring& name, LONG role) {
    for (const AccessibleChild& child : children) {
        if (child.name == name && child.role == role) return &child;
    }
    return nullptr;
}

// The read-only texts after the regions, in order: the page title first, the status line last.
std::vector<std::wstring> textsOf(const std::vector<AccessibleChild>& children) {
    std::vector<std::wstring> texts;
    for (const AccessibleChild& child : children) {
        if (isText(child)) texts.push_back(child.name);
    }
    return texts;
}

// The rail's two lines under its page items, while the shortcut is registered.
const std::wstring kRailHint[] = {L"Show clipboard", L"Ctrl + Alt + V"};

// Waits until the window's texts read exactly `expected`; the last ones read otherwise.
bool textsRead(HWND window, const std::vector<std::wstring>& expected, std::vector<std::wstring>* last = nullptr) {
    std::vector<std::wstring> now;
    const bool read = waitFor([&] { return (now = textsOf(readAccessibleChildren(window))) == expected; });
    if (last) *last = now;
    return read;
}

}  // namespace

// ---- What the window offers before any page painter registers regions ----------------------------

TEST(Accessible, PageTitleAndStatusLineAreReadOnlyTexts) {
    TarnwellApp app;
    ASSERT_TRUE(app.start());
    std::vector<AccessibleChild> children;
    ASSERT_TRUE(waitFor([&] {
        children = readAccessibleChildren(app.window);
        return children.size() >= 2;
    }));
    SCOPED_TRACE(testing::Message() << "children: " << testing::PrintToString(describeChildren(children)));

    const auto titleAt = std::find_if(children.begin(), children.end(), isText);
    ASSERT_NE(titleAt, children.end());
    const AccessibleChild& title = *titleAt;
    const AccessibleChild& status = children.back();
    EXPECT_EQ(title.name, L"Clipboard");
    EXPECT_TRUE(isText(title));
    EXPECT_TRUE(isText(status));
    // What the status line shows: the page's hint, there being no message yet.
    EXPECT_EQ(status.name, L"Ctrl + Shift + V   Smart Paste      \u2022      Ctrl + 1\u20139   Use clip");
    EXPECT_EQ(status.childId, static_cast<LONG>(children.size()));
    // Everything before the title is a clickable region, never text; everything from it on is text.
    for (auto it = children.begin(); it != children.end(); ++it) EXPECT_EQ(isText(*it), it >= titleAt) << it->childId;

    // Both texts lie inside the client area, in screen pixels.
    const RECT client = clientOnScreen(app.window);
    for (const AccessibleChild* text : {&title, &status}) {
        RECT inside{};
        EXPECT_TRUE(IntersectRect(&inside, &client, &text->location));
        EXPECT_TRUE(EqualRect(&inside, &text->location)) << "child " << text->childId;
        EXPECT_GT(text->location.right - text->location.left, 0);
        EXPECT_GT(text->location.bottom - text->location.top, 0);
    }
    // The title sits above the status line.
    EXPECT_LT(title.location.bottom, status.location.top);

    // Reading changed nothing: the program goes on and closes normally.
    EXPECT_TRUE(app.process.running());
    EXPECT_EQ(app.close(), 0u);
}

// ---- The frame with its rail -------------------------------------------------------------------

TEST(AccessibleFrame, RailRegionsInPaintOrderWithTheShownPageSelected) {
    TarnwellApp app;
    ASSERT_TRUE(app.start());
    std::vector<AccessibleChild> children;
    ASSERT_TRUE(waitFor([&] {
        children = readAccessibleChildren(app.window);
        return children.size() >= 10;
    }));
    SCOPED_TRACE(testing::Message() << "children: " << testing::PrintToString(describeChildren(children)));

    // The rail comes after the page content, top to bottom in paint order, then the texts.
    // At 980 x 614 and 96 DPI the rail is 196 wide and its items span x 7 .. 189.
    const struct {
        const wchar_t* name;
        LONG role;
        int top;
    } rail[] = {
        {L"Tarnwell", ROLE_SYSTEM_PUSHBUTTON, 7},   {L"Clipboard", ROLE_SYSTEM_PAGETAB, 58},
        {L"Notebook", ROLE_SYSTEM_PAGETAB, 101},    {L"Capture", ROLE_SYSTEM_PAGETAB, 144},
        {L"Text tools", ROLE_SYSTEM_PAGETAB, 187},  {L"Setup", ROLE_SYSTEM_PAGETAB, 513},
        {L"Actions   F10", ROLE_SYSTEM_PUSHBUTTON, 465}, {L"Settings   F2", ROLE_SYSTEM_PUSHBUTTON, 560},
    };
    const auto titleAt = std::find_if(children.begin(), children.end(), isText);
    ASSERT_NE(titleAt, children.end());
    const auto titleIndex = static_cast<size_t>(titleAt - children.begin());
    ASSERT_GE(titleIndex, std::size(rail));
    const size_t first = titleIndex - std::size(rail);
    const POINT origin = clientOrigin(app.window);
    for (size_t i = 0; i < std::size(rail); ++i) {
        const AccessibleChild& child = children[first + i];
        SCOPED_TRACE(testing::PrintToString(std::wstring(rail[i].name)));
        EXPECT_EQ(child.name, rail[i].name);
        EXPECT_EQ(child.role, rail[i].role);
        EXPECT_TRUE(child.has(STATE_SYSTEM_FOCUSABLE));
        EXPECT_EQ(child.has(STATE_SYSTEM_SELECTED), i == 1);  // the Clipboard page is shown
        EXPECT_EQ(child.location.left, origin.x + 7);
        EXPECT_EQ(child.location.right, origin.x + 189);
        EXPECT_EQ(child.location.top, origin.y + rail[i].top);
        EXPECT_EQ(child.location.bottom, origin.y + rail[i].top + 40);
    }
    EXPECT_EQ(pageTitle(children), L"Clipboard");
    for (size_t i = 0; i < children.size(); ++i) EXPECT_EQ(isText(children[i]), i >= titleIndex) << i;
    EXPECT_EQ(app.close(), 0u);
}

TEST(AccessibleFrame, DefaultActionOfAPageTabShowsThePage) {
    TarnwellApp app;
    ASSERT_TRUE(app.start());
    for (const wchar_t* page : {L"Notebook", L"Setup", L"Clipboard"}) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(page)));
        ASSERT_TRUE(waitFor([&] { return doDefaultAction(app.window, page); }));
        std::vector<AccessibleChild> children;
        EXPECT_TRUE(waitFor([&] {
            children = readAccessibleChildren(app.window);
            const AccessibleChild* tab = childNamed(children, page, ROLE_SYSTEM_PAGETAB);
            return pageTitle(children) == page && tab && tab->has(STATE_SYSTEM_SELECTED);
        })) << testing::PrintToString(describeChildren(children));
        int selectedTabs = 0;
        for (const AccessibleChild& child : children) {
            if (child.role == ROLE_SYSTEM_PAGETAB && child.has(STATE_SYSTEM_SELECTED)) ++selectedTabs;
        }
        EXPECT_EQ(selectedTabs, 1);
        // The status line child reads the hint the page shows there.
        const std::wstring setupHint = L"History stays in memory. Pins expire when you quit.";
        const std::wstring clipboardHint = L"Ctrl + Shift + V   Smart Paste      \u2022      Ctrl + 1\u20139   Use clip";
        if (page == std::wstring(L"Setup")) {
            EXPECT_EQ(children.back().name, setupHint);
        } else if (page == std::wstring(L"Clipboard")) {
            EXPECT_EQ(children.back().name, clipboardHint);
        }
    }
    EXPECT_EQ(app.close(), 0u);
}

TEST(AccessibleFrame, DefaultActionOfTheRailTitleNarrowsTheRail) {
    TarnwellApp app;
    ASSERT_TRUE(app.start());
    ASSERT_EQ(readProgramValue(L"Narrow", 0), 0u);
    ASSERT_TRUE(waitFor([&] { return doDefaultAction(app.window, L"Tarnwell"); }));
    std::optional<AccessibleChild> expand;
    ASSERT_TRUE(waitFor([&] {
        expand = findAccessibleChild(app.window, L"Expand navigation");
        return expand.has_value();
    }));
    EXPECT_EQ(readProgramValue(L"Narrow", 0), 1u);
    // A narrow rail is 58 wide: items from 7 to 51.
    const POINT origin = clientOrigin(app.window);
    EXPECT_EQ(expand->location.left, origin.x + 7);
    EXPECT_EQ(expand->location.right, origin.x + 51);

    ASSERT_TRUE(doDefaultAction(app.window, L"Expand navigation"));
    EXPECT_TRUE(waitFor([&] { return findAccessibleChild(app.window, L"Tarnwell").has_value(); }));
    EXPECT_EQ(readProgramValue(L"Narrow", 0), 0u);
    EXPECT_EQ(app.close(), 0u);
}

TEST(AccessibleFrame, TabMovesTheFocusAndAnnouncesIt) {
    TarnwellApp app;
    ASSERT_TRUE(app.start());
    ClientEventRecorder recorder(app.window);
    ASSERT_TRUE(recorder.hooked());
    ASSERT_TRUE(bringToFront(app.window));

    // The first Tab selects the first region in paint order, the next one the second.
    for (LONG expected : {1L, 2L}) {
        SCOPED_TRACE(expected);
        pressKey(VK_TAB);
        std::vector<AccessibleChild> children;
        EXPECT_TRUE(waitFor([&] {
            children = readAccessibleChildren(app.window);
            return children.size() > static_cast<size_t>(expected) &&
                   children[static_cast<size_t>(expected) - 1].has(STATE_SYSTEM_FOCUSED);
        })) << testing::PrintToString(describeChildren(children));
        int focused = 0;
        for (const AccessibleChild& child : children) focused += child.has(STATE_SYSTEM_FOCUSED) ? 1 : 0;
        EXPECT_EQ(focused, 1);
        EXPECT_TRUE(waitFor([&] {
            for (const ClientEvent& e : recorder.events()) {
                if (e.event == EVENT_OBJECT_FOCUS && e.childId == expected) return true;
            }
            return false;
        }));
    }
    EXPECT_EQ(app.close(), 0u);
}

// A default action must not wait for what it starts: the Actions menu runs its own loop.
TEST(AccessibleFrame, DefaultActionReturnsBeforeTheActionsMenuCloses) {
    TarnwellApp app;
    ASSERT_TRUE(app.start());
    ASSERT_TRUE(bringToFront(app.window));
    ASSERT_TRUE(waitFor([&] { return doDefaultAction(app.window, L"Actions   F10"); }));
    HWND menu = nullptr;
    ASSERT_TRUE(waitFor([&] {
        menu = FindWindowW(L"#32768", nullptr);
        return menu != nullptr && IsWindowVisible(menu);
    }));
    // While the menu is open the program takes no second default action.
    EXPECT_FALSE(doDefaultAction(app.window, L"Notebook"));
    pressKey(VK_ESCAPE);
    EXPECT_TRUE(waitFor([&] { return !IsWindowVisible(menu) || !IsWindow(menu); }));
    EXPECT_TRUE(waitFor([&] { return doDefaultAction(app.window, L"Notebook"); }));
    EXPECT_TRUE(waitFor([&] { return pageTitle(readAccessibleChildren(app.window)) == L"Notebook"; }));
    EXPECT_EQ(app.close(), 0u);
}

// ---- Every text a sighted user reads ------------------------------------------------------------

TEST(AccessibleTexts, NotebookStateHintAndCounterAreReadInPaintOrder) {
    TarnwellApp app;
    ASSERT_TRUE(app.start());
    ASSERT_TRUE(bringToFront(app.window));
    ASSERT_TRUE(waitFor([&] { return doDefaultAction(app.window, L"Notebook"); }));
    const std::wstring hint = L"Save your note to keep it after closing.";
    const std::wstring pageHint = L"One saved note \u2022 encrypted with your Windows account";
    std::vector<std::wstring> last;
    EXPECT_TRUE(textsRead(app.window, {L"Notebook", L"Private note", hint, L"0 / 4096", kRailHint[0], kRailHint[1], pageHint},
                          &last))
        << testing::PrintToString(last);

    // Every text comes after every element, and each of the page's lies below the one before it or
    // beside it.
    const std::vector<AccessibleChild> children = readAccessibleChildren(app.window);
    const AccessibleChild* tab = childNamed(children, L"Notebook", ROLE_SYSTEM_PAGETAB);
    ASSERT_NE(tab, nullptr);
    bool inTexts = false;
    const AccessibleChild* previous = nullptr;
    for (const AccessibleChild& child : children) {
        if (isText(child)) {
            inTexts = true;
            if (child.location.left < tab->location.right) continue;  // the rail's, painted after the page
            if (previous) {
                EXPECT_LE(previous->location.top, child.location.top) << testing::PrintToString(child.name);
            }
            previous = &child;
        } else {
            EXPECT_FALSE(inTexts) << "an element after the texts: " << testing::PrintToString(child.name);
        }
    }

    // They follow the note: the counter counts, the state tells it changed.
    ASSERT_TRUE(waitFor([&] {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        return GetGUIThreadInfo(GetWindowThreadProcessId(app.window, nullptr), &info) && info.hwndFocus &&
               info.hwndFocus != app.window;
    }));
    typeText(L"abc");
    EXPECT_TRUE(textsRead(app.window,
                          {L"Notebook", L"Unsaved changes", hint, L"3 / 4096", kRailHint[0], kRailHint[1], L"Unsaved changes"},
                          &last))
        << testing::PrintToString(last);

    PostMessageW(app.window, WM_CLOSE, 0, 0);
    HWND box = waitForMessageBox();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(answerMessageBox(box, IDNO));
    EXPECT_EQ(app.process.waitExit(10000), 0u);
}

TEST(AccessibleTexts, ClipboardPageIsReadAsShownAndFollowsTheHistoryAndTheSearch) {
    TarnwellApp app;
    ASSERT_TRUE(app.start());
    const std::wstring pageHint = L"Ctrl + Shift + V   Smart Paste      \u2022      Ctrl + 1\u20139   Use clip";
    std::vector<std::wstring> last;
    // Paused and empty.
    EXPECT_TRUE(textsRead(app.window,
                          {L"Clipboard", L"History paused", L"New copies stay out of history", L"Type to search clips",
                           L"Start with a copy", L"Turn on history to collect clips until you quit.",
                           L"Smart Paste works even with history paused.", kRailHint[0], kRailHint[1], pageHint},
                          &last))
        << testing::PrintToString(last);

    // On, with two clips: the list's header and count instead of the empty page.
    ASSERT_TRUE(switchHistoryOn(app.window));
    ASSERT_TRUE(copyWithDriver(app.window, L"set-text \"apple pie\"", L"Use Text \u00B7 apple pie"));
    ASSERT_TRUE(copyWithDriver(app.window, L"set-text \"plain toast\"", L"Use Text \u00B7 plain toast"));
    EXPECT_TRUE(textsRead(app.window,
                          {L"Clipboard", L"History on", L"Pause before copying secrets", L"Type to search clips",
                           L"Recent clips", L"2 items", kRailHint[0], kRailHint[1], pageHint},
                          &last))
        << testing::PrintToString(last);

    // A search reads as typed, with its results; one that matches nothing reads the empty page's.
    ASSERT_TRUE(bringToFront(app.window));
    typeText(L"toa");
    EXPECT_TRUE(textsRead(app.window,
                          {L"Clipboard", L"History on", L"Pause before copying secrets", L"toa", L"Search results",
                           L"1 item", kRailHint[0], kRailHint[1], pageHint},
                          &last))
        << testing::PrintToString(last);
    typeText(L"z");
    EXPECT_TRUE(textsRead(app.window,
                          {L"Clipboard", L"History on", L"Pause before copying secrets", L"toaz", L"No matching clips",
                           L"Press Esc to clear your search.", L"Smart Paste works even with history paused.",
                           kRailHint[0], kRailHint[1], pageHint},
                          &last))
        << testing::PrintToString(last);
    EXPECT_EQ(app.close(), 0u);
}

TEST(AccessibleTexts, CaptureCardTitleIsReadAndBecomesThePickedColour) {
    // Another program's window of one colour, left of Tarnwell's centred window.
    ChildProcess sample;
    ASSERT_TRUE(sample.start(quoted(driverExePath()) + L" color-window GreenSample 1E9032 10 200 120 120"));
    ASSERT_TRUE(waitFor([] { return FindWindowW(L"TarnwellDriver.ColorWindow", L"GreenSample") != nullptr; }));
    TarnwellApp app;
    ASSERT_TRUE(app.start());
    ASSERT_TRUE(waitFor([&] { return doDefaultAction(app.window, L"Capture"); }));
    const std::wstring subtitle = L"Capture a region or copy a color.";
    const std::wstring hint = L"QR generation is local. Share only non-sensitive text.";
    std::vector<std::wstring> last;
    EXPECT_TRUE(textsRead(app.window, {L"Capture", L"Pick any pixel", subtitle, kRailHint[0], kRailHint[1], hint}, &last))
        << testing::PrintToString(last);

    ASSERT_TRUE(doDefaultAction(app.window, L"Color picker \u00B7 Pick"));
    SetCursorPos(70, 260);  // over the sample while the countdown runs
    // The countdown is read where it is shown, then the colour picked.
    EXPECT_TRUE(waitFor([&] {
        const auto texts = textsOf(readAccessibleChildren(app.window));
        return texts.size() > 1 && texts[1].rfind(L"Sampling in ", 0) == 0;
    }, 5000));
    EXPECT_TRUE(waitFor([&] {
        last = textsOf(readAccessibleChildren(app.window));
        return last == std::vector<std::wstring>{L"Capture", L"#1E9032", subtitle, kRailHint[0], kRailHint[1],
                                                 L"Copied to the clipboard."};
    }, 10000)) << testing::PrintToString(last);
    sample.terminate();
    EXPECT_EQ(app.close(), 0u);
}
