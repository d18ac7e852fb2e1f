#pragma once
#include <windows.h>

// The last window of another program that was in front before this one; the place a used clip
// is pasted back into. Not cleared when that window closes: its readers check it again.
struct PreviousWindow {
    HWND window = nullptr;
    DWORD processId = 0;  // the owner when it was recorded
};

extern PreviousWindow gPreviousWindow;

// Records `window` when it is a visible window of another process (not the desktop); otherwise
// leaves the record as it was.
void rememberPreviousWindow(HWND window);
