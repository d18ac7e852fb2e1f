#pragma once
// Starts the real Tarnwell.exe and finds its window, as any other program on the desktop could.
#include "support/test_env_win.h"

#include <string>

constexpr wchar_t kTarnwellClass[] = L"Tarnwell.Storage.1";

HWND findTarnwellWindow();

struct TarnwellApp {
    ChildProcess process;
    HWND window = nullptr;

    // Starts the program with optional arguments and waits until its window is visible. The welcome
    // card of a first start is marked as already seen, so the window comes up bare.
    bool start(const std::wstring& arguments = L"");
    // Starts the program as at the very first start of a Windows user: it greets with the welcome card.
    bool startFirstTime();
    // Starts the program with the registry exactly as it is.
    bool startAsIs();
    // Asks the window to close (WM_CLOSE, as the title bar's close button does); the exit code.
    DWORD close(DWORD timeoutMs = 10000);
    RECT windowRect() const;
    SIZE clientSize() const;
};

// The settings window (or welcome card) over the main window, or null when none is open.
HWND findSettingsWindow(HWND mainWindow);

// The Static text of a message box with the caption "Tarnwell", or empty when none is open.
HWND findMessageBox();
std::wstring messageBoxText(HWND box);
