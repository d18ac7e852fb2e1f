#pragma once
#include <windows.h>

#include "history/paste_guard.h"

// A window handle as the number the paste and previous-window checks compare; 0 for none.
inline WindowId idOf(HWND window) { return reinterpret_cast<WindowId>(window); }
