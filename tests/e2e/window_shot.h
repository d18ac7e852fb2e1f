#pragma once
// Screenshots for people to look at: what the screen shows inside a window's client area, saved as a
// 24-bit BMP under build/mingw/screenshots (beside the tested program).
#include <windows.h>

#include <string>

// The folder the screenshots go to, created on demand; empty when the program path is unknown.
std::wstring screenshotFolder();
bool saveWindowShot(HWND window, const std::wstring& fileName);
