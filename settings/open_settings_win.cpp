/*
 * Copies the live choices and the stored values before the settings window runs, and holds a
 * process-wide flag for the length of that run so a second opening is turned away.
 */
#include "settings/open_settings_win.h"

#include "settings/preference_store_win.h"
#include "settings/preferences.h"
#include "settings/settings_registry_win.h"
#include "settings/settings_window_win.h"

namespace {
bool gSettingsOpen = false;
}

bool openSettings(HWND parent, bool welcome) {
    if (gSettingsOpen || !parent) return false;
    SettingsState state;
    state.snapshot = takeSnapshot(gPreferences);
    state.storedAtOpening = readStoredPreferences();
    state.runAtOpening = readStoredRunEntry();
    gSettingsOpen = true;
    const bool saved = runSettingsWindow(state, parent, welcome);
    gSettingsOpen = false;
    return saved;
}

bool welcomeDue() { return readPreference(L"Welcomed", 0) == 0; }
