#pragma once
// Painting of the settings window: the page (settings or welcome) double-buffered, and the
// owner-drawn controls. GDI only, in the window's own colours and scale.
#include "settings/settings_state_win.h"

void paintSettingsWindow(SettingsState& state);
void paintSettingsControl(const SettingsState& state, const DRAWITEMSTRUCT& item);
