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
