/*
 * Runs the settings page as a child window over its parent, inside a nested message loop that
 * returns when the user leaves. The window procedure and the subclasses reach the caller's
 * SettingsState through raw pointers, so it must stay in place for the whole call. The loop offers
 * key presses to handleKey before dispatching them, while button clicks and search edits arrive as
 * WM_COMMAND. Leaving is signalled by the done flag alone; the rollback of unsaved choices and the
 * teardown happen after the loop, in runSettingsWindow.
 */
#include "settings/settings_window_win.h"

#include "base/key_state_win.h"
#include "base/utf16_win.h"
#include "settings/palette_win.h"
#include "settings/preference_store_win.h"
#include "settings/preferences.h"
#include "settings/settings_choices_win.h"
#include "settings/settings_layout_win.h"
#include "settings/settings_paint_win.h"
#include "settings/settings_registry_win.h"

#include <commctrl.h>
#include <cwctype>

namespace {

constexpr UINT_PTR kParentSubclassId = 791;
constexpr UINT_PTR kGlassSubclassId = 78;
constexpr int kSearchLimit = 80;

// Null until WM_NCCREATE has stored the pointer, so callers have to check it.
SettingsState* stateOf(HWND window) { return reinterpret_cast<SettingsState*>(GetWindowLongPtrW(window, GWLP_USERDATA)); }

// Creates the button hidden and one pixel in size; a layout pass has to place and show it. For a
// child window the menu argument carries the control id, which WM_COMMAND later reports.
void createButton(SettingsState& state, int32_t id, const wchar_t* text) {
    HWND button = CreateWindowExW(0, L"BUTTON", text, WS_CHILD | WS_TABSTOP | BS_OWNERDRAW, 0, 0, 1, 1, state.window,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    // The remaining fields keep their defaults, an empty rect and shown false, which matches a
    // window created without WS_VISIBLE.
    if (button) state.controls.push_back({id, button});
}

void createSettingsControls(SettingsState& state) {
    prepareLaunchFields(state);
    const bool welcome = state.welcomeMode;
    createButton(state, settings_id::leave, welcome ? L"Skip" : L"Back");
    createButton(state, settings_id::primary, welcome ? L"Get started" : L"Save changes");
    createButton(state, settings_id::personalize, L"Personalize");
    createButton(state, settings_id::resetSection, L"Reset section");
    createButton(state, settings_id::cancel, L"Cancel");
    for (int32_t i = 0; i < kSectionCount; ++i) {
        const std::wstring name = toWide(kSectionNames[static_cast<size_t>(i)]);
        createButton(state, settings_id::firstSection + i, name.c_str());
    }
    HWND field = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_TABSTOP | ES_AUTOHSCROLL, 0, 0, 1, 1, state.window,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(settings_id::search)),
                                 GetModuleHandleW(nullptr), nullptr);
    if (field) {
        state.controls.push_back({settings_id::search, field});
        SendMessageW(field, EM_SETCUEBANNER, TRUE, reinterpret_cast<LPARAM>(L"Find a setting"));
        SendMessageW(field, EM_LIMITTEXT, kSearchLimit, 0);
    }
    // Not painted: it names the window for assistive technology.
    const std::wstring title = toWide(gPreferences.productName) + L" settings";
    SetWindowTextW(state.window, title.c_str());
    for (const SettingItem& item : kSettingItems) createButton(state, item.id, toWide(item.title).c_str());
    if (HWND glass = settingsControl(state, settings_id::glass))
        SetWindowSubclass(glass, glassSliderProc, kGlassSubclassId, reinterpret_cast<DWORD_PTR>(&state));
    // Set last: until then the parent's WM_SETFOCUS takes its default course instead of looking
    // for a primary button.
    state.controlsReady = true;
}

void onSearchChanged(SettingsState& state, HWND field) {
    // One unit more than the limit set on the field, so 80 typed characters and the terminator
    // fit.
    wchar_t text[kSearchLimit + 1] = {};
    GetWindowTextW(field, text, kSearchLimit + 1);
    state.query = searchQuery(std::u16string_view(toU16(text)), [](char16_t unit) {
        return static_cast<char16_t>(std::towlower(static_cast<wint_t>(unit)));
    });
    // The old offset belonged to another list of rows, so the new results start at the top.
    state.scroll = 0;
    layoutSettings(state);
}

LRESULT CALLBACK settingsWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* state = static_cast<SettingsState*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        // The last argument of CreateWindowExW arrives here. Storing it and the handle now lets
        // messages sent later during creation find a usable state, before CreateWindowExW has
        // returned.
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state));
        if (state) state->window = window;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    SettingsState* state = stateOf(window);
    if (!state) return DefWindowProcW(window, message, wParam, lParam);
    switch (message) {
    case WM_DESTROY:
        // Ends the modal loop also when the window is destroyed from outside, for example together
        // with its parent.
        state->done = true;
        return DefWindowProcW(window, message, wParam, lParam);
    case WM_PAINT:
        paintSettingsWindow(*state);
        return 0;
    case WM_ERASEBKGND:
        // Reports the background as erased: painting is double-buffered, and a separate erase
        // would flicker.
        return 1;
    case WM_DRAWITEM:
        paintSettingsControl(*state, *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return 1;
    case WM_COMMAND: {
        const int32_t id = LOWORD(wParam);
        const UINT code = HIWORD(wParam);
        if (id == settings_id::search) {
            if (code == EN_CHANGE) onSearchChanged(*state, reinterpret_cast<HWND>(lParam));
            if (code == EN_SETFOCUS || code == EN_KILLFOCUS) InvalidateRect(window, nullptr, FALSE);
        } else if (code == BN_CLICKED) {
            onSettingsCommand(*state, id);
        }
        return 0;
    }
    case WM_SIZE:
        layoutSettings(*state);
        return 0;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC: {
        HDC dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, state->colours.text);
        SetBkColor(dc, state->colours.surface);
        // The brush still belongs to the state; the system does not delete it, so it must live as
        // long as the field can paint.
        return reinterpret_cast<LRESULT>(state->surfaceBrush.get());
    }
    case WM_MOUSEWHEEL:
        state->scroll = wheelScroll(state->scroll, state->rowHeight(), GET_WHEEL_DELTA_WPARAM(wParam));
        layoutSettings(*state);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

// Sits on the parent while the page is open, keeping the page as large as the client area and
// intercepting close and focus. What it does not answer itself goes on to DefSubclassProc.
LRESULT CALLBACK settingsParentSubclass(HWND parent, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR /*id*/,
                                        DWORD_PTR reference) {
    auto* state = reinterpret_cast<SettingsState*>(reference);
    switch (message) {
    case WM_SIZE:
        // Minimising reports an empty client area, and following it would lay the page out at size
        // zero.
        if (wParam != SIZE_MINIMIZED && state->window)
            SetWindowPos(state->window, nullptr, 0, 0, LOWORD(lParam), HIWORD(lParam), SWP_NOACTIVATE | SWP_NOZORDER);
        break;
    case WM_CLOSE:
        // Closing the main window closes only the settings window, without saving.
        state->done = true;
        // The loop tests done only between messages and may be waiting in GetMessageW; this empty
        // message wakes it.
        if (state->window) PostMessageW(state->window, WM_NULL, 0, 0);
        return 0;
    case WM_SETFOCUS:
        // Focus given to the parent, as on reactivation, moves on to the primary button so that
        // the keyboard stays with the page.
        if (state->controlsReady) {
            if (HWND primary = settingsControl(*state, settings_id::primary)) SetFocus(primary);
            return 0;
        }
        break;
    default:
        break;
    }
    return DefSubclassProc(parent, message, wParam, lParam);
}

// The parent counts too, since it can hold the focus while the page is open. Keys for other
// windows of the thread are dispatched normally.
bool isInside(const SettingsState& state, HWND target) {
    return target == state.parent || target == state.window || (state.window && IsChild(state.window, target));
}

// The modal loop's keys. True when the key was handled (neither translated nor dispatched).
bool handleKey(SettingsState& state, const MSG& message) {
    HWND focus = GetFocus();
    HWND field = settingsControl(state, settings_id::search);
    const bool ctrl = keyDown(VK_CONTROL);
    switch (message.wParam) {
    case VK_TAB: {
        // With the focus outside the page the search starts from null, which makes
        // GetNextDlgTabItem begin at an end of the tab order.
        HWND from = focus && IsChild(state.window, focus) ? focus : nullptr;
        if (HWND next = GetNextDlgTabItem(state.window, from, keyDown(VK_SHIFT))) SetFocus(next);
        return true;
    }
    case VK_RETURN:
        // Enter in the search field moves to the first matching row without activating it. With no
        // match the key is still consumed.
        if (focus && focus == field) {
            if (!state.visibleRows.empty())
                if (HWND first = settingsControl(state, state.visibleRows.front().id)) SetFocus(first);
        } else if (focus && GetDlgCtrlID(focus) == settings_id::glass && GetParent(focus) == state.window) {
            // A synthesised click lands at the control's left edge, on the slider track, and would
            // drag the glass to 0 %; Enter opens the Glass menu like a press on its value.
            onSettingsCommand(state, settings_id::glass);
        } else if (focus) {
            // BM_CLICK makes the button send BN_CLICKED, so Enter follows the same path as a mouse
            // click.
            SendMessageW(focus, BM_CLICK, 0, 0);
        }
        return true;
    case VK_ESCAPE:
    case VK_F2:
        state.done = true;
        return true;
    case VK_PRIOR:
    case VK_NEXT:
        state.scroll = pagedScroll(state.scroll, state.rowHeight(), message.wParam == VK_NEXT ? 1 : -1);
        layoutSettings(state);
        return true;
    case 'F':
        // False lets a plain F reach the search field as text.
        if (!ctrl || state.welcomeMode) return false;
        if (field) SetFocus(field);
        return true;
    case 'S':
        // Alt+S arrives as WM_SYSKEYDOWN, which is why the loop passes that message here as well.
        if (!ctrl && !keyDown(VK_MENU)) return false;
        saveSettings(state);
        return true;
    case VK_LEFT:
    case VK_RIGHT:
        // Elsewhere the arrows keep their normal meaning, such as moving the caret in the search
        // field.
        if (!focus || focus != settingsControl(state, settings_id::glass)) return false;
        // Changes the live preference at once, as a preview; leaving without saving brings the old
        // value back from the snapshot.
        gPreferences.glass = steppedGlass(gPreferences.glass, message.wParam == VK_RIGHT ? 1 : -1);
        applyWindowEffects(state.parent);
        layoutSettings(state);
        return true;
    default:
        return false;
    }
}

void runModalLoop(SettingsState& state) {
    // GetMessageW is called without a window filter, so the thread's other windows are still
    // served while this loop runs.
    while (!state.done && state.window && IsWindow(state.window)) {
        MSG message;
        const BOOL result = GetMessageW(&message, nullptr, 0, 0);
        if (result == 0) {
            // Hand the quit on to the program's own loop.
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        if (result == -1) return;
        // A wheel message addressed to any child is sent to the page instead, so the rows scroll
        // whichever control it was meant for.
        if (message.message == WM_MOUSEWHEEL &&
            (message.hwnd == state.window || IsChild(state.window, message.hwnd))) {
            SendMessageW(state.window, WM_MOUSEWHEEL, message.wParam, message.lParam);
            continue;
        }
        // A handled key skips TranslateMessage, so no WM_CHAR follows and Ctrl+F, for one, puts no
        // character in the field.
        if ((message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN) && isInside(state, message.hwnd) &&
            handleKey(state, message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void registerSettingsClass() {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = settingsWindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kSettingsWindowClass;
    RegisterClassW(&windowClass);  // already registered on later openings: ignored
}

}  // namespace

bool runSettingsWindow(SettingsState& state, HWND parent, bool welcome) {
    state.welcomeMode = welcome;
    state.parent = parent;
    registerSettingsClass();

    RECT client{};
    GetClientRect(parent, &client);
    // WS_CLIPCHILDREN keeps the parent from painting over the page. The earlier style is
    // remembered so that the bit is removed at the end only if it was added here.
    const LONG_PTR parentStyle = GetWindowLongPtrW(parent, GWL_STYLE);
    SetWindowLongPtrW(parent, GWL_STYLE, parentStyle | WS_CLIPCHILDREN);
    HWND window = CreateWindowExW(WS_EX_CONTROLPARENT, kSettingsWindowClass, L"", WS_CHILD | WS_CLIPCHILDREN | WS_TABSTOP,
                                  0, 0, client.right, client.bottom, parent, nullptr, GetModuleHandleW(nullptr), &state);
    if (!window) {
        SetWindowLongPtrW(parent, GWL_STYLE, parentStyle);
        return false;
    }
    // Installed only once the window exists, so the failure path above has just the style to undo.
    SetWindowSubclass(parent, settingsParentSubclass, kParentSubclassId, reinterpret_cast<DWORD_PTR>(&state));
    createSettingsControls(state);
    layoutSettings(state);
    // Shown only after the controls exist and are laid out, so no half-built page appears.
    SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
    if (HWND first = settingsControl(state, welcome ? settings_id::primary : settings_id::search)) SetFocus(first);

    runModalLoop(state);

    // The choices go back before applyWindowEffects runs below, so a previewed glass value does
    // not outlast the page.
    if (!state.saved) {
        restoreSnapshot(gPreferences, state.snapshot);
        // A Save changes that failed part-way may have written some of the nine values, and the Run
        // value before them. The Run value goes back only while it is still what the save left.
        if (state.preferencesWritten) restoreStoredPreferences(state.storedAtOpening);
        if (state.runWritten && readRunEntry() == state.runEntry) restoreStoredRunEntry(state.runAtOpening);
    }
    // The parent may have been destroyed during the loop, taking the page with it; then only the
    // state is left to clear.
    if (IsWindow(parent)) {
        // Left in place, the subclass would keep a pointer to the caller's state after this call,
        // and would still intercept WM_CLOSE.
        RemoveWindowSubclass(parent, settingsParentSubclass, kParentSubclassId);
        if (IsWindow(window)) DestroyWindow(window);
        // The style is read again and one bit cleared, so other changes made meanwhile, such as
        // maximising, survive.
        if (!(parentStyle & WS_CLIPCHILDREN))
            SetWindowLongPtrW(parent, GWL_STYLE, GetWindowLongPtrW(parent, GWL_STYLE) & ~static_cast<LONG_PTR>(WS_CLIPCHILDREN));
        applyWindowEffects(parent);
        InvalidateRect(parent, nullptr, TRUE);
        SetFocus(parent);
    }
    state.window = nullptr;
    state.controls.clear();
    state.controlsReady = false;
    // The font and brush are released only now, after the controls that use them are gone.
    state.fieldFont.reset();
    state.surfaceBrush.reset();
    // Written however the welcome page was left, by Skip as well as after a save.
    if (welcome) writePreference(L"Welcomed", 1);
    return state.saved;
}
