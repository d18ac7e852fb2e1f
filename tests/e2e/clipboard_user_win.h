#pragma once
// What a user (or another program) does with the Clipboard page, from outside the process: click
// what the page shows, answer its questions, press keys, copy from other programs, read what the
// page lists through MSAA and what lies on the clipboard.
#include "e2e/accessible_reader_win.h"
#include "e2e/screen_win.h"
#include "e2e/tarnwell_app.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

inline constexpr wchar_t kHistoryConsentText[] =
    L"Save future clipboard copies in memory until expiry or exit? Passwords and other sensitive data can be "
    L"included. Pause before copying secrets. Pins expire on exit. No cloud sync.";


// Moves the pointer to the middle of the named element and clicks it with the left button.
bool clickElement(HWND window, const std::wstring& name);
// A left click at a screen point.
void clickAt(POINT point);
bool hasElement(HWND window, const std::wstring& name);
bool waitForElement(HWND window, const std::wstring& name, DWORD timeoutMs = 10000);

// The question box "Tarnwell" once it is open, answered with IDYES or IDNO.
HWND waitForMessageBox(DWORD timeoutMs = 10000);
bool answerMessageBox(HWND box, int buttonId);

// Clicks "Enable" and answers the consent question with Yes; true once the page offers "Pause".
bool switchHistoryOn(HWND window);

// The rows' use elements of the shown list page, top to bottom ("Use Text \u00B7 hello").
std::vector<std::wstring> rowLabels(HWND window);
// Waits until the rows read exactly `expected`.
bool waitForRows(HWND window, const std::vector<std::wstring>& expected, DWORD timeoutMs = 10000);
// The status line's text (the last accessible child).
std::wstring statusLine(HWND window);

// Keys into the foreground window: modifiers held down around one key.
void pressChord(std::initializer_list<WORD> modifiers, WORD key);
void typeText(const std::wstring& text);

// One clipboard format's bytes as they lie on the clipboard (GlobalSize of the block).
std::optional<std::vector<uint8_t>> clipboardBytes(UINT format);
// Runs the driver and waits until the program has taken the copy into its list as the newest row.
bool copyWithDriver(HWND window, const std::wstring& driverArguments, const std::wstring& expectedRow);

// The window's client area as screenshots/<name>.png in the build folder, for people to look at.
bool saveScreenshot(HWND window, const std::wstring& name);

// The Static text of the open message box.
std::wstring openMessageBoxText();
