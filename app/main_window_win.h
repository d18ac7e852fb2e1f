#pragma once
#include <windows.h>

constexpr wchar_t kMainWindowClass[] = L"Tarnwell.Storage.1";
constexpr wchar_t kMainWindowTitle[] = L"Tarnwell";
constexpr DWORD kMainWindowStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr DWORD kMainWindowExStyle = WS_EX_APPWINDOW;
// The window never gets smaller than this, in pixels, at any DPI.
constexpr LONG kMinTrackWidth = 680;
constexpr LONG kMinTrackHeight = 530;

LRESULT CALLBACK mainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The routing step: hands a message to the subsystem that owns it. True when it was handled.
bool preRouteMessage(UINT message, WPARAM wParam, LPARAM lParam);

// Restores the window, brings it to the front and starts a repaint burst.
void showMainWindow();

// Repaints the whole main window on the next WM_PAINT.
void invalidateMain();

// Message boxes owned by the main window with the caption "Tarnwell". confirmBox defaults to No
// and is true only for Yes.
bool confirmBox(const wchar_t* text);
void infoBox(const wchar_t* text);
