#pragma once
#include <windows.h>

// Draws the whole client area into an off-screen bitmap and copies it to the window in one blit.
void paintMainWindow(HWND window);

// Drops what painting keeps between frames (the off-screen bitmap, the label fonts, the kept
// drawings and the icons); the next paint makes them again. Called when the main window goes away.
void releasePaintResources();
