#pragma once
#include <windows.h>

// Draws the whole client area into an off-screen bitmap and copies it to the window in one blit.
void paintMainWindow(HWND window);
