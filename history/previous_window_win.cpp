/*
 * Collects what Win32 tells about a window into plain values, and replaces the shared record only
 * if isPreviousWindowCandidate accepts them.
 */
#include "history/previous_window_win.h"

#include "base/shell_win.h"
#include "history/previous_window.h"
#include "history/window_id_win.h"

PreviousWindow gPreviousWindow;

void rememberPreviousWindow(HWND window) {
    PreviousWindowCandidate candidate;
    candidate.window = idOf(window);
    candidate.mainWindow = idOf(gShell.mainWindow);
    candidate.desktopWindow = idOf(GetDesktopWindow());
    candidate.shellWindow = idOf(GetShellWindow());
    candidate.ownProcessId = GetCurrentProcessId();
    if (window) {
        candidate.visible = IsWindowVisible(window) != FALSE;
        // Stays 0, meaning unknown, if the window is already gone when the call below runs.
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        candidate.processId = owner;
    }
    // Windows can reuse a closed window's handle, so its owner is kept beside it.
    if (isPreviousWindowCandidate(candidate)) gPreviousWindow = {window, candidate.processId};
}
