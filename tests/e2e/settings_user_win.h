#pragma once
// The settings window and welcome card seen from outside: their controls are ordinary child
// windows of the main window whose texts carry "title  value", clicked with BM_CLICK and keys.
#include "e2e/tarnwell_app.h"

#include <string>

namespace sid {
inline constexpr int primary = 1, leave = 2, personalize = 3, reset = 4, cancel = 5, search = 9;
inline constexpr int appearance = 10, accessibility = 11, startup = 12;
inline constexpr int theme = 101, accent = 102, textSize = 103, shortcut = 104, reduceMotion = 105,
                     simplified = 106, launch = 107, background = 108, glass = 109, layout = 110;
}  // namespace sid

HWND settingsControl(HWND mainWindow, int id);
std::wstring controlText(HWND mainWindow, int id);
bool controlVisible(HWND mainWindow, int id);
bool waitForControlText(HWND mainWindow, int id, const std::wstring& text, DWORD timeoutMs = 10000);
// The control's rectangle in the main window's client coordinates.
RECT controlBox(HWND mainWindow, int id);
// The control that has the keyboard focus in the program's thread.
HWND focusedControl(HWND mainWindow);

bool waitForSettings(HWND mainWindow);
bool waitForSettingsClosed(HWND mainWindow);
// Posted, so that a choice menu opened by the click does not block this thread.
void clickControl(HWND mainWindow, int id);
// Clicks the item, waits for its menu and takes its entry at the 0-based index with the keyboard.
bool chooseFromMenu(HWND mainWindow, int id, int index);
// F2 on the main window, once it is in front.
bool openSettingsWithF2(HWND mainWindow);

DWORD readPreferenceValue(const wchar_t* name, DWORD defaultValue);
bool preferenceExists(const wchar_t* name);
// The Run value "Tarnwell", or nothing.
bool readRunValue(std::wstring& value);
