/*
 * Serves screen readers through an IAccessible object created for each client-area WM_GETOBJECT,
 * which reads the global hit list, page and interaction state at the time of each call. A child id
 * arrives in a VARIANT, is resolved to a part of the frame and is answered from that part's entry.
 * Actions run in two steps: the object only posts a message, and the handler of that message
 * checks the request again before the command runs. Events start either from a message posted at a
 * paint or from the notify functions, and both go through the same announce helpers.
 */
#include "ui/accessibility_win.h"

#include "base/pages.h"
#include "base/shell_win.h"
#include "base/utf16_win.h"
#include "ui/accessible_frame.h"
#include "ui/content_pixels.h"
#include "ui/hit_list.h"
#include "ui/interaction_state.h"
#include "ui/layout_scale.h"
#include "ui/widget_text.h"

#include <new>
#include <string_view>

namespace {

// Tested both when an action is requested and when its message arrives, so a null handler is never
// called.
AccessibleCommandHandler gCommandHandler = nullptr;
// Shared by the paint path and the notify functions, so a change announced through one is no
// longer a change for the other.
AnnouncedState gAnnounced;
// The window an announcement is already posted to; a window destroyed before it arrived must not
// keep every later window from announcing.
HWND gAnnouncePendingFor = nullptr;
// Counts objects, not references: a reader that calls AddRef twice on one object still adds
// nothing here.
LONG gObjectsAlive = 0;

// Owns one COM reference.
template <class T>
class ComRef {
public:
    ComRef() = default;
    // Two copies would each release the single reference held, so copying is ruled out.
    ComRef(const ComRef&) = delete;
    ComRef& operator=(const ComRef&) = delete;
    ~ComRef() {
        if (ptr_) ptr_->Release();
    }
    T* get() const { return ptr_; }
    // Gives creation functions the void** they write to. A pointer already held is not released
    // first, so this may be used only while the ComRef is empty.
    void** out() { return reinterpret_cast<void**>(&ptr_); }

private:
    T* ptr_ = nullptr;
};

// The caller owns the result and frees it with SysFreeString. An empty text gives a non-null BSTR
// of length 0, so null means only that the allocation failed.
BSTR allocString(std::u16string_view text) {
    const std::wstring wide = toWide(text);
    return SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
}

// PushButton leaves the switch and shares the final return. There is no default label, so a
// compiler can warn when a new role is not listed here.
LONG msaaRole(AccessibleRole role) {
    switch (role) {
    case AccessibleRole::PageTab:
        return ROLE_SYSTEM_PAGETAB;
    case AccessibleRole::ListItem:
        return ROLE_SYSTEM_LISTITEM;
    case AccessibleRole::StaticText:
        return ROLE_SYSTEM_STATICTEXT;
    case AccessibleRole::PushButton:
        break;
    }
    return ROLE_SYSTEM_PUSHBUTTON;
}

// The flags are independent bits and add up. The tab of the page shown, with no focus, hover,
// press or check, is focusable, selectable and selected: 0x100000 | 0x200000 | 0x2 = 0x300002.
LONG msaaState(const AccessibleStates& s) {
    LONG state = 0;
    if (s.focusable) state |= STATE_SYSTEM_FOCUSABLE;
    if (s.selectable) state |= STATE_SYSTEM_SELECTABLE;
    if (s.selected) state |= STATE_SYSTEM_SELECTED;
    if (s.focused) state |= STATE_SYSTEM_FOCUSED;
    if (s.checked) state |= STATE_SYSTEM_CHECKED;
    if (s.hotTracked) state |= STATE_SYSTEM_HOTTRACKED;
    if (s.pressed) state |= STATE_SYSTEM_PRESSED;
    if (s.readOnly) state |= STATE_SYSTEM_READONLY;
    return state;
}

// Overwrites the type without clearing the old content, so the VARIANT must own nothing. Each
// caller runs VariantInit first.
void setChildVariant(VARIANT* v, LONG childId) {
    v->vt = VT_I4;
    v->lVal = childId;
}

// A command can run only when a click could: not while a message box disables the window, and
// not while a menu or dialog of the program runs its own loop.
bool acceptsCommands(HWND window) { return IsWindowEnabled(window) && !gShell.modalActive; }

// Which part of the frame a VARIANT names. Self is the client area (CHILDID_SELF).
struct Target {
    // Stays false for a VARIANT that is not VT_I4 and for an id outside the current frame.
    bool valid = false;
    // When this is set, child keeps its default kind None, so it describes nothing.
    bool self = false;
    FrameChild child;
};

// The indexes in the result fit gHitList only as it is now. Each method therefore resolves its id
// again instead of storing a Target between calls.
Target resolve(const VARIANT& v) {
    Target t;
    if (v.vt != VT_I4) return t;
    if (v.lVal == CHILDID_SELF) {
        t.valid = t.self = true;
        return t;
    }
    // Negative ids and ids past the last child come back as None, which leaves the target invalid.
    t.child = frameChildAt(gHitList, static_cast<int32_t>(v.lVal));
    t.valid = t.child.kind != FrameChildKind::None;
    return t;
}

// Gives the box in content coordinates, which accLocation turns into pixels. The indexes are used
// without a range check, so the child must come from a valid resolve on the same hit list.
ContentRect childBox(const FrameChild& child) {
    switch (child.kind) {
    case FrameChildKind::Region:
        return gHitList.regions[child.regionIndex].rect;
    case FrameChildKind::PageTitle:
        return pageTitleBox(currentPage);
    case FrameChildKind::Text:
        return gHitList.texts[child.textIndex].rect;
    case FrameChildKind::StatusLine:
    case FrameChildKind::None:
        break;
    }
    return statusLineBox();
}

// The client area's IAccessible. It keeps no copy of the frame: every answer reads the HitList of
// the last paint, and ids beyond it are refused, because the list changes with every paint. What
// concerns the client area itself (its parent window, name, location) comes from the standard
// object of the client area.
class FrameAccessible final : public IAccessible {
public:
    explicit FrameAccessible(HWND window) : window_(window) {
        InterlockedIncrement(&gObjectsAlive);
        // If this leaves standard_ null, the object still works: the methods that forward to it
        // test the pointer and return S_FALSE or an error code instead.
        CreateStdAccessibleObject(window, OBJID_CLIENT, kAccessibleIid, standard_.out());
    }
    FrameAccessible(const FrameAccessible&) = delete;
    FrameAccessible& operator=(const FrameAccessible&) = delete;

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (!object) return E_POINTER;
        // IAccessible derives from IDispatch, which derives from IUnknown, so one pointer serves
        // all three and the object keeps a single COM identity.
        if (iid == IID_IUnknown || iid == IID_IDispatch || iid == kAccessibleIid) {
            *object = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&refs_)); }
    ULONG STDMETHODCALLTYPE Release() override {
        // The new count is kept in a local because refs_ no longer exists once the object has
        // deleted itself.
        const LONG left = InterlockedDecrement(&refs_);
        if (left == 0) delete this;
        return static_cast<ULONG>(left);
    }

    // IDispatch: readers use the IAccessible methods directly.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        // A count of zero tells callers that there is no type information, in line with the
        // E_NOTIMPL of GetTypeInfo.
        if (!count) return E_POINTER;
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override {
        if (info) *info = nullptr;
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return E_NOTIMPL;
    }

    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        if (!parent) return E_POINTER;
        *parent = nullptr;
        // A reader may hold this object longer than the window lives, so the handle is tested
        // before anything is asked of the window.
        if (!IsWindow(window_)) return E_FAIL;
        return standard_.get() ? standard_.get()->get_accParent(parent) : S_FALSE;
    }

    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
        if (!count) return E_POINTER;
        *count = 0;
        if (!IsWindow(window_)) return E_FAIL;
        *count = frameChildCount(gHitList);
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT id, IDispatch** child) override {
        if (!child) return E_POINTER;
        *child = nullptr;
        const Target t = resolve(id);
        // The client area is not its own child, so CHILDID_SELF is refused just like an id out of
        // range.
        if (!t.valid || t.self) return E_INVALIDARG;
        return S_FALSE;  // every child is a simple element of this object
    }

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT id, BSTR* name) override {
        if (!name) return E_POINTER;
        *name = nullptr;
        if (!IsWindow(window_)) return E_FAIL;
        const Target t = resolve(id);
        if (!t.valid) return E_INVALIDARG;
        if (t.self) return standard_.get() ? standard_.get()->get_accName(id, name) : S_FALSE;
        // Only a view is held here. The copy made by allocString is what the reader receives and
        // owns.
        std::u16string_view text;
        switch (t.child.kind) {
        case FrameChildKind::Region:
            text = gHitList.regions[t.child.regionIndex].label;
            break;
        case FrameChildKind::PageTitle:
            text = pageTitleText(currentPage);
            break;
        case FrameChildKind::Text:
            text = gHitList.texts[t.child.textIndex].text;
            break;
        case FrameChildKind::StatusLine:
            text = statusLineText(statusText, gHitList.statusLineHint);
            break;
        case FrameChildKind::None:
            break;
        }
        *name = allocString(text);
        return *name ? S_OK : E_OUTOFMEMORY;
    }

    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT id, BSTR* value) override {
        return selfOnly(id, value, &IAccessible::get_accValue);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT id, BSTR* description) override {
        return selfOnly(id, description, &IAccessible::get_accDescription);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT id, BSTR* help) override {
        return selfOnly(id, help, &IAccessible::get_accHelp);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT id, BSTR* shortcut) override {
        return selfOnly(id, shortcut, &IAccessible::get_accKeyboardShortcut);
    }

    // Both outputs are optional here, unlike in the text getters: a null pointer is skipped
    // instead of being answered with E_POINTER.
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT id, LONG* topic) override {
        if (file) *file = nullptr;
        if (topic) *topic = -1;
        return resolve(id).valid ? DISP_E_MEMBERNOTFOUND : E_INVALIDARG;
    }

    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT id, VARIANT* role) override {
        if (!role) return E_POINTER;
        // Makes the result VT_EMPTY before the first early return after it, so the caller can
        // clear the VARIANT even when the call fails.
        VariantInit(role);
        if (!IsWindow(window_)) return E_FAIL;
        const Target t = resolve(id);
        if (!t.valid) return E_INVALIDARG;
        // This role is fixed, so it is answered without the standard object and is available even
        // when that object is missing.
        if (t.self) {
            role->vt = VT_I4;
            role->lVal = ROLE_SYSTEM_CLIENT;
            return S_OK;
        }
        // Only a region has a command id from which a role can be derived. The page title, the
        // recorded texts and the status line are all static text.
        const AccessibleRole r = t.child.kind == FrameChildKind::Region
                                     ? accessibleRoleFor(gHitList.regions[t.child.regionIndex].id)
                                     : AccessibleRole::StaticText;
        role->vt = VT_I4;
        role->lVal = msaaRole(r);
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE get_accState(VARIANT id, VARIANT* state) override {
        if (!state) return E_POINTER;
        VariantInit(state);
        if (!IsWindow(window_)) return E_FAIL;
        const Target t = resolve(id);
        if (!t.valid) return E_INVALIDARG;
        if (t.self) return standard_.get() ? standard_.get()->get_accState(id, state) : E_FAIL;
        // Selection, hover and press come from gInteraction as it is now, so two calls can differ
        // although no paint came between them.
        const AccessibleStates s = t.child.kind == FrameChildKind::Region
                                       ? regionStates(gHitList, t.child.regionIndex, gInteraction, currentPage)
                                       : textStates();
        state->vt = VT_I4;
        state->lVal = msaaState(s);
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
        if (!focus) return E_POINTER;
        VariantInit(focus);
        if (!IsWindow(window_)) return E_FAIL;
        if (GetFocus() != window_) return S_FALSE;  // VT_EMPTY: the focus is elsewhere
        // A selected command first drawn as the third region gives child 3. With no selection, or
        // one that is not drawn, the client area itself has the focus.
        setChildVariant(focus, focusedChildId(gHitList, gInteraction.selectedId));  // 0: the client area
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
        if (!selection) return E_POINTER;
        VariantInit(selection);
        if (!IsWindow(window_)) return E_FAIL;
        // Selection here means the tab of the page shown, not the keyboard selection, which
        // get_accFocus reports. Zero means that no region in this frame carries the page's
        // command.
        const int32_t child = selectedPageChildId(gHitList, currentPage);
        if (child == 0) return S_FALSE;
        setChildVariant(selection, child);
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT id, BSTR* action) override {
        if (!action) return E_POINTER;
        *action = nullptr;
        const Target t = resolve(id);
        if (!t.valid) return E_INVALIDARG;
        // The same test stands in accDoDefaultAction, so the children that name an action are the
        // ones that can be asked to run it.
        if (t.self || t.child.kind != FrameChildKind::Region) return DISP_E_MEMBERNOTFOUND;
        *action = allocString(defaultActionName(accessibleRoleFor(gHitList.regions[t.child.regionIndex].id)));
        return *action ? S_OK : E_OUTOFMEMORY;
    }

    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT id) override {
        const Target t = resolve(id);
        if (!t.valid) return E_INVALIDARG;
        if (t.self) return standard_.get() ? standard_.get()->accSelect(flags, id) : DISP_E_MEMBERNOTFOUND;
        // A reader cannot select a child directly, whatever the flags. A region becomes the
        // keyboard selection when its default action runs.
        return DISP_E_MEMBERNOTFOUND;
    }

    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT id) override {
        if (!left || !top || !width || !height) return E_POINTER;
        *left = *top = *width = *height = 0;
        if (!IsWindow(window_)) return E_FAIL;
        const Target t = resolve(id);
        if (!t.valid) return E_INVALIDARG;
        if (t.self) return standard_.get() ? standard_.get()->accLocation(left, top, width, height, id) : E_FAIL;
        // Only the origin is moved to screen coordinates; the size comes from the client pixels. A
        // box from x 40 to 140 in a client area that starts at screen x 500 gives left 540 and
        // width 100.
        const PixelRect box = contentRectToPixels(gLayout, childBox(t.child));
        POINT origin{box.left, box.top};
        ClientToScreen(window_, &origin);
        *left = origin.x;
        *top = origin.y;
        *width = box.right - box.left;
        *height = box.bottom - box.top;
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
        if (!end) return E_POINTER;
        VariantInit(end);
        if (!IsWindow(window_)) return E_FAIL;
        const Target t = resolve(start);
        if (!t.valid) return E_INVALIDARG;
        const LONG count = frameChildCount(gHitList);
        if (t.self) {
            if (direction == NAVDIR_FIRSTCHILD || direction == NAVDIR_LASTCHILD) {
                // The count includes the page title and the status line, so a first and a last
                // child exist even when nothing is clickable.
                setChildVariant(end, direction == NAVDIR_FIRSTCHILD ? 1 : count);
                return S_OK;
            }
            // Siblings of the client area are the window's other parts.
            return standard_.get() ? standard_.get()->accNavigate(direction, start, end) : S_FALSE;
        }
        // Children are simple elements with nothing below them, so asking for their first or last
        // child is an invalid request.
        if (direction == NAVDIR_FIRSTCHILD || direction == NAVDIR_LASTCHILD) return E_INVALIDARG;
        if (direction != NAVDIR_NEXT && direction != NAVDIR_PREVIOUS) return DISP_E_MEMBERNOTFOUND;  // not spatial
        // start.lVal can be read because resolve accepted only VT_I4. With 7 children, going
        // forward from 7 gives 8 and going back from 1 gives 0; both end the walk with S_FALSE and
        // an empty result.
        const LONG next = start.lVal + (direction == NAVDIR_NEXT ? 1 : -1);
        if (next < 1 || next > count) return S_FALSE;
        setChildVariant(end, next);
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* child) override {
        if (!child) return E_POINTER;
        VariantInit(child);
        if (!IsWindow(window_)) return E_FAIL;
        POINT point{x, y};
        ScreenToClient(window_, &point);
        RECT client{};
        GetClientRect(window_, &client);
        // Outside the client area the result stays VT_EMPTY. That differs from child 0 below,
        // which means the point is inside the client area but over no child.
        if (!PtInRect(&client, point)) return S_FALSE;
        // Regions first, as a click there would be resolved.
        setChildVariant(child, frameChildUnder(gHitList, toContentPoint(gLayout, point.x, point.y), currentPage));
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT id) override {
        if (!IsWindow(window_)) return E_FAIL;
        const Target t = resolve(id);
        if (!t.valid) return E_INVALIDARG;
        if (t.self || t.child.kind != FrameChildKind::Region) return DISP_E_MEMBERNOTFOUND;
        // Checked here so that a reader hears of a refusal at once. S_OK means only that the
        // message was queued, since the command can still be dropped when the message is handled.
        if (!gCommandHandler || !acceptsCommands(window_)) return E_FAIL;
        const HitRegion& region = gHitList.regions[t.child.regionIndex];
        // The subject goes along: the frame may change before the message is handled.
        return PostMessageW(window_, WM_APP_ACCESSIBLE_ACTION, static_cast<WPARAM>(region.id),
                            static_cast<LPARAM>(region.subject))
                   ? S_OK
                   : E_FAIL;
    }

    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

private:
    ~FrameAccessible() { InterlockedDecrement(&gObjectsAlive); }  // through Release only

    // Texts the children do not have; the client area's own come from the standard object.
    HRESULT selfOnly(VARIANT id, BSTR* text, HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*)) {
        // Shared by the four text getters. A child with a valid id gets DISP_E_MEMBERNOTFOUND, and
        // so does the client area when there is no standard object.
        if (!text) return E_POINTER;
        *text = nullptr;
        if (!IsWindow(window_)) return E_FAIL;
        const Target t = resolve(id);
        if (!t.valid) return E_INVALIDARG;
        // The member pointer names a virtual method and is called on the standard object, so it
        // reaches that object's version and does not come back to the getter of this class.
        if (t.self && standard_.get()) return (standard_.get()->*get)(id, text);
        return DISP_E_MEMBERNOTFOUND;
    }

    // Starts at 1 for the code that creates the object, which must call Release once it is done.
    LONG refs_ = 1;
    HWND window_;
    // Released by its own destructor when the last reference to this object goes.
    ComRef<IAccessible> standard_;
};

// Runs from the posted message, after accDoDefaultAction has returned. A request that fails the
// checks ends without a report, because the reader already has its answer.
void runAccessibleAction(HWND window, int32_t command, uint64_t subject) {
    // Re-checked here: the frame may have changed between the request and now. Only a command
    // drawn on the current frame, still showing what it showed when it was asked for, runs.
    if (!gCommandHandler || !acceptsCommands(window) || !hitListContains(gHitList, command, subject)) return;
    gInteraction.selectedId = command;  // as a click selects what it presses
    gCommandHandler(command);
    invalidateMain();
}

void announceFocus(HWND window) {
    if (const int32_t child = takeFocusChange(gAnnounced, gHitList, gInteraction.selectedId)) {
        // The event carries only a number, and the reader calls back for the name and state. The
        // child id must therefore follow the numbering of gHitList at this moment.
        NotifyWinEvent(EVENT_OBJECT_FOCUS, window, OBJID_CLIENT, child);
    }
}

void announceStatusText(HWND window) {
    // Comparing and remembering are one call, so the text counts as announced before the event
    // goes out and a second call with the same text stays silent.
    if (takeStatusTextChange(gAnnounced, statusLineText(statusText, gHitList.statusLineHint))) {
        // The status line is the last child, so its id shifts with the number of regions and texts
        // and is worked out for each event.
        NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, window, OBJID_CLIENT, statusLineChildId(gHitList));
    }
}

}  // namespace

// Writes result only when it returns true. On false the message still belongs to the caller, which
// has to go on with its own handling.
bool routeAccessibilityMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
    case WM_GETOBJECT: {
        // The object id is a 32-bit value; on 64-bit Windows it may arrive without sign extension.
        if (static_cast<DWORD>(lParam) != static_cast<DWORD>(OBJID_CLIENT)) return false;
        FrameAccessible* object = new (std::nothrow) FrameAccessible(window);
        if (!object) return false;
        // LresultFromObject takes its own reference; ours ends here.
        result = LresultFromObject(kAccessibleIid, wParam, object);
        // If LresultFromObject failed without taking a reference, this was the only one and the
        // object is deleted here; result then carries the error code.
        object->Release();
        return true;
    }
    // Several paints before the message is handled lead to one announcement for that window. The
    // handle is remembered only when the post succeeded, so after a failed post the next paint
    // tries again.
    case WM_PAINT:
        // Not handled: the paint goes on, and the announcement follows once it is done.
        if (gAnnouncePendingFor != window && PostMessageW(window, WM_APP_ACCESSIBLE_ANNOUNCE, 0, 0))
            gAnnouncePendingFor = window;
        return false;
    case WM_APP_ACCESSIBLE_ANNOUNCE:
        // Cleared before announcing, so that a paint from here on can post the next announcement.
        gAnnouncePendingFor = nullptr;
        announceFocus(window);
        announceStatusText(window);
        result = 0;
        return true;
    case WM_APP_ACCESSIBLE_ACTION:
        runAccessibleAction(window, static_cast<int32_t>(wParam), static_cast<uint64_t>(lParam));
        result = 0;
        return true;
    default:
        return false;
    }
}

int accessibleObjectsAlive() { return static_cast<int>(gObjectsAlive); }

// Replaces any earlier handler. Passing null makes default actions fail again.
void setAccessibleCommandHandler(AccessibleCommandHandler handler) { gCommandHandler = handler; }

void notifyAccessibleFocus() {
    // Without a main window nothing is compared or remembered, so the change stays pending for a
    // later call.
    if (gShell.mainWindow) announceFocus(gShell.mainWindow);
}

void notifyStatusTextChanged() {
    // Once announced here, the same text is not announced again by the message that follows the
    // next paint.
    if (gShell.mainWindow) announceStatusText(gShell.mainWindow);
}
