/*
 * Computes the row height from the current preferences on each call.
 */
#include "settings/settings_state_win.h"

#include "settings/preferences.h"

int32_t SettingsState::rowHeight() const { return settingsRowHeight(gPreferences.compact, gPreferences.textSize); }
