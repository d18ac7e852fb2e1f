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
// The hand over clickable regions; true when the cursor was set (client area).
bool onSetCursor(LPARAM lParam);
