#pragma once
// A stand-in for the program's main window inside the test process: the clipboard is opened with
// it as owner and its messages go through the real routing step, so PasteBackTimer reaches
// sendPasteKeys exactly as in the program.
#include <windows.h>

#include "app/main_window_win.h"
#include "base/shell_win.h"

#include <cstdint>

inline int gPasteTimerTicks = 0;
inline uint64_t gLastPasteTickAt = 0;

inline LRESULT CALLBACK testMainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER && wParam == PasteBackTimer) {
        ++gPasteTimerTicks;
        gLastPasteTickAt = GetTickCount64();
    }
    if (preRouteMessage(message, wParam, lParam)) return 0;
    return DefWindowProcW(window, message, wParam, lParam);
}

// Creates the hidden window and makes it gShell.mainWindow; destroys it again at the end of the test.
struct TestMainWindow {
    TestMainWindow() {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = testMainWindowProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"TarnwellTest.Main";
        RegisterClassExW(&windowClass);  // fails harmlessly when already registered
        gShell.mainWindow = CreateWindowExW(0, windowClass.lpszClassName, L"Tarnwell test", WS_OVERLAPPEDWINDOW, 0, 0, 200,
                                      100, nullptr, nullptr, windowClass.hInstance, nullptr);
        gPasteTimerTicks = 0;
        gLastPasteTickAt = 0;
    }
    ~TestMainWindow() {
        KillTimer(gShell.mainWindow, PasteBackTimer);
        DestroyWindow(gShell.mainWindow);
        gShell.mainWindow = nullptr;
    }
    TestMainWindow(const TestMainWindow&) = delete;
    TestMainWindow& operator=(const TestMainWindow&) = delete;
};
