#pragma once
// The one way into the settings window and the welcome screen.
#include <windows.h>

// Opens the settings window over the parent (the welcome card when asked) and runs it until the
// user leaves; true only when the user saved. A second opening while one runs returns false at once.
bool openSettings(HWND parent, bool welcome);
// Whether the welcome card is still to be shown ("Welcomed" is 0 or missing).
bool welcomeDue();
