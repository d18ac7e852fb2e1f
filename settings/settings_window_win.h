#pragma once
// The settings window: a child of the main window covering its client area, with real controls and
// a modal loop of its own. Opened in welcome mode it is the welcome card.
#include "settings/settings_state_win.h"

inline constexpr wchar_t kSettingsWindowClass[] = L"FM.InlineSettings";

// Creates the window over the parent, runs it until the user leaves, tears it down; whether
// Save changes succeeded. Without a save the nine choices (and any of them a failed save wrote to
// the registry) are as they were at opening.
bool runSettingsWindow(SettingsState& state, HWND parent, bool welcome);
