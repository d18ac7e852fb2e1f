#pragma once
// Keys and mouse of the main window: each message is turned into interaction state or a
// command id for dispatchCommand, resolved against the hit list of the last paint.
#include <windows.h>

// F2 and F10, before the routing step; true when the message was one of them (handled, result 0).
bool routeFunctionKey(UINT message, WPARAM wParam, LPARAM lParam);

void onMouseMove(LPARAM lParam);
void onLeftButtonDown(HWND window, LPARAM lParam);
void onLeftButtonUp(LPARAM lParam);
void onCaptureChanged();
// Tab, Shift + Tab, Enter, Space, Page Up, Page Down; every other key is ignored.
void onKeyDown(WPARAM wParam, LPARAM lParam);
// The space character of a Space key press that ran a command: true for that one WM_CHAR, which
// must not go on into the search text of the page the command may have shown.
bool takeSpaceOfRunCommand(UINT message, WPARAM wParam);
// Pages other than Clipboard: Esc goes back to the Clipboard page, typed characters do nothing.
bool routeOtherPageKey(UINT message, WPARAM wParam);
// The hand over clickable regions; true when the cursor was set (client area).
bool onSetCursor(LPARAM lParam);
