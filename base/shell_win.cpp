#include "base/shell_win.h"

ShellState gShell;

void invalidateMain() {
    if (gShell.mainWindow) InvalidateRect(gShell.mainWindow, nullptr, FALSE);
}

void startRepaintBurst() {
    gShell.repaintStart = GetTickCount64();
    SetTimer(gShell.mainWindow, RepaintTimer, kRepaintPeriodMs, nullptr);
}

void showMainWindow() {
    ShowWindow(gShell.mainWindow, SW_RESTORE);
    SetForegroundWindow(gShell.mainWindow);
    startRepaintBurst();
    invalidateMain();
}

void restoreIfMinimised() {
    if (!gShell.mainWindow || !IsIconic(gShell.mainWindow)) return;
    showMainWindow();
    UpdateWindow(gShell.mainWindow);
}

bool modalScreenOpen() {
    return gShell.modalActive || (gShell.mainWindow && !IsWindowEnabled(gShell.mainWindow));
}

bool confirmBox(const wchar_t* text) {
    return MessageBoxW(gShell.mainWindow, text, L"Tarnwell", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

void infoBox(const wchar_t* text) { MessageBoxW(gShell.mainWindow, text, L"Tarnwell", MB_ICONINFORMATION); }
