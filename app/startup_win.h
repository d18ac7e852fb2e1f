#pragma once
#include <windows.h>

// Set-up that needs the main window; called once by the entry point after creation.
void initAfterCreate();
// Called on WM_DESTROY before the hot key is unregistered and the loop is told to quit.
void releaseOnDestroy();
