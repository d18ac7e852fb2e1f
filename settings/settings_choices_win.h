#pragma once
// What the settings window's controls do: clicks, choice menus, the glass slider, the Launch at
// sign-in state and Save changes.
#include "settings/settings_state_win.h"

// Reads the Run value and decides the Launch at sign-in toggle and whether another copy owns it.
void prepareLaunchFields(SettingsState& state);
void onSettingsCommand(SettingsState& state, int32_t id);
void saveSettings(SettingsState& state);
// Subclass of the Glass control (id 78, reference data the state): drag the thumb.
LRESULT CALLBACK glassSliderProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR subclassId,
                                 DWORD_PTR reference);
