#pragma once
// The system side of the appearance: reads the Windows appearance state, fills gPalette through the
// portable palette functions and applies the window effects of a top-level window.
#include <windows.h>

#include "settings/palette.h"

bool isHighContrast();
// "AppsUseLightTheme" (default 1, light) through isDarkAppearance with the theme preference.
bool systemPrefersDark();
// Recomputes gPalette and sets the window's dark-title-bar attribute. The caller repaints.
void computePalette(HWND window);
// The settings window's colours for the current preferences and Windows appearance.
SettingsPalette currentSettingsPalette();
// Title bar, backdrop, corners and glass translucency of one window; nothing for a null window.
void applyWindowEffects(HWND window);
bool animationsAllowed();
