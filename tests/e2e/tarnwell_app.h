#pragma once
// Starts the real Tarnwell.exe and finds its window, as any other program on the desktop could.
#include "support/test_env_win.h"

#include <string>

constexpr wchar_t kTarnwellClass[] = L"Tarnwell.Storage.1";

HWND findTarnwellWindow();

struct TarnwellApp {
    ChildProcess process;
    HWND window = nullptr;

    // Starts the program with optional arguments and waits until its window is visible.
    bool start(const std::wstring& arguments = L"");
    // Asks the window to close (WM_CLOSE, as the title bar's close button does); the exit code.
    DWORD close(DWORD timeoutMs = 10000);
    RECT windowRect() const;
    SIZE clientSize() const;
};

// The Static text of a message box with the caption "Tarnwell", or empty when none is open.
HWND findMessageBox();
std::wstring messageBoxText(HWND box);
