#pragma once
// The settings window's layout pass: scale, colours, font, where every control goes and what the
// item controls say. Runs after every change the user makes, and on resizing and scrolling.
#include "settings/settings_state_win.h"

void layoutSettings(SettingsState& state);
HWND settingsControl(const SettingsState& state, int32_t id);
