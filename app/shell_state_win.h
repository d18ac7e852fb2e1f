#pragma once
#include <windows.h>

#include <cstdint>

// Process-wide state of the application shell; the shell owns it, other subsystems read it.
extern HINSTANCE gInstance;
extern HWND gMainWindow;  // null until CreateWindowExW returns
extern HICON gAppIcon;

// True while a modal piece of the program's interface runs its own message loop (menus, dialogs,
// the settings window): F2, F10, the hot key, the top-edge poll and capture hold off meanwhile.
extern bool modalActive;
// Whether the repaint burst after showing the window or switching pages may run.
extern bool animationsEnabled;
// GetTickCount64 when the current repaint burst started.
extern uint64_t repaintStart;

// Main window timers (SetTimer ids).
enum TimerId : UINT_PTR {
    EdgePollTimer = 1,
    RepaintTimer = 2,
    PasteBackTimer = 3,
    PickerCountdownTimer = 14,
    CaptureRetryTimer = 42,
};
constexpr UINT kEdgePollPeriodMs = 170;
constexpr UINT kRepaintPeriodMs = 16;
constexpr uint64_t kRepaintBurstMs = 180;

// Asks the notebook to place its editor again and renew its font and brush.
constexpr UINT WM_APP_EDITOR_REFRESH = WM_APP + 301;
