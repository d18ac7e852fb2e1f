/*
 * Minimises the main window, has the shell open a capture target, and restores the window if that
 * fails.
 */
#include "tools/capture_launch_win.h"

#include "base/shell_win.h"
#include "ui/widget_text.h"

#include <windows.h>
#include <shellapi.h>

namespace {

void launch(const wchar_t* target) {
    ShowWindow(gShell.mainWindow, SW_MINIMIZE);
    // ShellExecuteW signals success by a value above 32, so the result is compared as a number.
    const auto result = reinterpret_cast<INT_PTR>(ShellExecuteW(nullptr, L"open", target, nullptr, nullptr, SW_SHOW));
    // No fallback from one target to the other.
    if (result > 32) return;
    showMainWindow();
    statusText = u"Snipping Tool unavailable. Check Windows apps.";
}

}  // namespace

void launchScreenSnip() { launch(L"ms-screenclip:"); }
void launchSnippingTool() { launch(L"SnippingTool.exe"); }
