/*
 * Carries out what the user does in the settings window. Clicks, menus and the slider change
 * gPreferences directly, and the parent window's effects are reapplied at once, so choices show
 * before they are saved. The launch toggle is different: it lives in SettingsState and reaches the
 * registry only on saving. Saving runs in steps that can each fail, and a failure leaves the
 * window open for another try. Ending the window is only requested here, by setting done.
 */
#include "settings/settings_choices_win.h"

#include "base/utf16_win.h"
#include "settings/palette_win.h"
#include "settings/preference_store_win.h"
#include "settings/preferences.h"
#include "settings/settings_layout_win.h"
#include "settings/settings_registry_win.h"
#include "ui/menu_handle_win.h"

#include <commctrl.h>
#include <windowsx.h>

namespace {

constexpr int kHotKeyTestId = 777;
constexpr wchar_t kShortcutInUse[] = L"Shortcut in use. Choose another letter.";
constexpr wchar_t kSaveFailed[] = L"Some settings could not be saved. Check your choices and try again.";

void warn(const SettingsState& state, const wchar_t* text) {
    const std::wstring caption = toWide(gPreferences.productName);
    MessageBoxW(state.window, text, caption.c_str(), MB_ICONWARNING | MB_OK);
}

// The comparison is exact, so the same path in different letter case does not count as this
// program's entry.
bool launchInRegistry(const SettingsState& state) { return state.runEntry == state.runCommand; }

// The menu opens left of and above the item control's bottom-right corner.
void showChoiceMenu(SettingsState& state, int32_t id) {
    HWND control = settingsControl(state, id);
    if (!control) return;
    OwnedMenu menu;
    if (!menu.get()) return;
    for (const ChoiceEntry& entry : choiceMenu(id, gPreferences)) {
        const std::wstring text = toWide(entry.text);
        AppendMenuW(menu.get(), MF_STRING | (entry.checked ? MF_CHECKED : MF_UNCHECKED), entry.command, text.c_str());
    }
    RECT rect{};
    GetWindowRect(control, &rect);
    // With TPM_RETURNCMD the chosen command comes back as the result instead of being sent to the
    // window. A dismissed menu gives 0, which applyChoice ignores.
    const auto command = static_cast<uint32_t>(TrackPopupMenu(menu.get(), TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTALIGN,
                                                              rect.right, rect.bottom, 0, state.window, nullptr));
    applyChoice(id, command, gPreferences);
}

void chooseSection(SettingsState& state, int32_t section) {
    // Section, scroll and query are set before the field is emptied, because that lays the page
    // out at once and must already see the new section.
    state.section = section;
    state.scroll = 0;
    state.query.clear();
    // Emptying the field lays the page out as its text changes; an empty field needs nothing.
    HWND field = settingsControl(state, settings_id::search);
    if (field && GetWindowTextLengthW(field) > 0) SetWindowTextW(field, L"");
}

// Step 3 of Save changes: the Run value, only when the toggle differs from what the registry said.
bool saveLaunchAtSignIn(SettingsState& state) {
    // An entry managed elsewhere is never touched, and a toggle that already agrees needs no
    // write; both count as success.
    if (state.launchManaged || state.launchWanted == launchInRegistry(state)) return true;
    if (readRunEntry() != state.runEntry) return false;  // changed outside the program meanwhile
    const bool ok = state.launchWanted ? writeRunEntry(state.runCommand) : deleteRunEntry();
    if (!ok) return false;
    state.runWritten = true;
    // Recording the new entry makes a retry work: if the preferences then fail to save, the next
    // attempt finds toggle and registry in agreement and skips this step.
    state.runEntry = state.launchWanted ? state.runCommand : L"";
    return true;
}

}  // namespace

void prepareLaunchFields(SettingsState& state) {
    state.runCommand = toWide(gPreferences.quotedProgramPath);
    state.runEntry = readRunEntry();
    state.launchWanted = launchInRegistry(state);
    // Three cases follow: no entry means off, this program's own command means on, and any other
    // text, including the unreadable "?", means off and managed. The Run value must be read before
    // this is decided.
    state.launchManaged = !state.runEntry.empty() && !state.launchWanted;
}

// Cases that return skip the refresh at the end; those that break get the effects and layout
// redone, even when a menu was dismissed without a choice.
void onSettingsCommand(SettingsState& state, int32_t id) {
    switch (id) {
    case settings_id::primary:
        saveSettings(state);
        return;
    case settings_id::leave:
    case settings_id::cancel:
        state.done = true;
        return;
    case settings_id::personalize:
        state.welcomeMode = false;
        layoutSettings(state);
        if (HWND field = settingsControl(state, settings_id::search)) SetFocus(field);
        return;
    case settings_id::resetSection:
        resetSection(state.section, gPreferences, state.launchWanted, launchInRegistry(state));
        break;
    // The section ids are consecutive, so the distance from the first one is the section number:
    // firstSection + 2 opens section 2.
    case settings_id::firstSection:
    case settings_id::firstSection + 1:
    case settings_id::firstSection + 2:
        chooseSection(state, id - settings_id::firstSection);
        break;
    case settings_id::reduceMotion:
        gPreferences.reduceMotion = !gPreferences.reduceMotion;
        break;
    case settings_id::simplified:
        gPreferences.simplified = !gPreferences.simplified;
        break;
    case settings_id::launch:
        if (!state.launchManaged) state.launchWanted = !state.launchWanted;
        break;
    case settings_id::layout:
        gPreferences.compact = !gPreferences.compact;
        break;
    case settings_id::theme:
    case settings_id::accent:
    case settings_id::textSize:
    case settings_id::shortcut:
    case settings_id::background:
    case settings_id::glass:
        showChoiceMenu(state, id);
        break;
    default:
        return;
    }
    applyWindowEffects(state.parent);
    layoutSettings(state);
}

// The order is hot key test, Run value, then preferences, so a letter that is taken stops the save
// before anything is written.
void saveSettings(SettingsState& state) {
    if (state.welcomeMode) {
        state.done = true;
        return;
    }
    // An unchanged letter is not tested, since a combination that is already registered would fail
    // the test even if this program holds it.
    if (gPreferences.hotKeyLetter != state.snapshot.hotKeyLetter) {
        const auto letter = static_cast<UINT>(gPreferences.hotKeyLetter);
        if (!RegisterHotKey(state.window, kHotKeyTestId, MOD_CONTROL | MOD_ALT, letter)) {
            warn(state, kShortcutInUse);
            return;
        }
        // Only a test: the main window registers the letter for real once the window has closed.
        UnregisterHotKey(state.window, kHotKeyTestId);
    }
    if (!saveLaunchAtSignIn(state)) {
        warn(state, kSaveFailed);
        return;
    }
    const size_t written = writeChoicePreferences(gPreferences, writePreference);
    // A partial save still counts as written: if 4 of the 9 values went in, preferencesWritten is
    // set while saved stays false.
    if (written > 0) state.preferencesWritten = true;
    if (written < 9) {
        warn(state, kSaveFailed);
        return;
    }
    state.saved = true;
    state.done = true;
}

LRESULT CALLBACK glassSliderProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR /*subclassId*/,
                                 DWORD_PTR reference) {
    auto* state = reinterpret_cast<SettingsState*>(reference);
    // The coordinate is signed because a captured drag can leave the control on the left; -5 must
    // not turn into 65531.
    const int32_t x = GET_X_LPARAM(lParam);
    const bool captured = GetCapture() == control;
    if (message == WM_LBUTTONDOWN && !captured && pressGrabsGlassThumb(x, state->scale)) {
        SetFocus(control);
        SetCapture(control);
    }
    // Capture is asked for again here instead of using the value from above, so the press that has
    // just taken it also moves the thumb.
    if ((message == WM_LBUTTONDOWN || message == WM_MOUSEMOVE) && GetCapture() == control) {
        gPreferences.glass = glassFromSliderX(x, state->scale);
        applyWindowEffects(state->parent);
        InvalidateRect(control, nullptr, FALSE);
        return 0;
    }
    if (message == WM_LBUTTONUP && captured) {
        ReleaseCapture();
        return 0;
    }
    return DefSubclassProc(control, message, wParam, lParam);
}
