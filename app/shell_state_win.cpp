/*
 * Defines the shell's shared state with its values before start-up.
 */
#include "app/shell_state_win.h"

HINSTANCE gInstance = nullptr;
HWND gMainWindow = nullptr;
HICON gAppIcon = nullptr;
bool modalActive = false;
bool animationsEnabled = true;
uint64_t repaintStart = 0;
