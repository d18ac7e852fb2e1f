#pragma once
// The shell's services and state that every subsystem may use: the main window and instance, the
// modal flag, the repaint burst, the timers table and the message boxes. A leaf: it includes nothing
// of the program but base/.
#include <windows.h>

#include <cstdint>

struct ShellState {
    HINSTANCE instance = nullptr;
    HWND mainWindow = nullptr;  // null until CreateWindowExW returns
    HICON appIcon = nullptr;
    // True while a modal piece of the program's interface runs its own message loop (menus, dialogs,
    // the settings window): F2, F10, the hot key, the top-edge poll and capture hold off meanwhile.
    bool modalActive = false;
    // Whether the repaint burst after showing the window or switching pages may run.
    bool animationsEnabled = true;
    // GetTickCount64 when the current repaint burst started.
    uint64_t repaintStart = 0;
};

// Owned by the shell; other subsystems read it and set modalActive only through ModalScope.
extern ShellState gShell;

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

// Repaints the whole main window on the next WM_PAINT.
void invalidateMain();

// Restores the window, brings it to the front and starts a repaint burst.
void showMainWindow();

// Before a key opens a menu or a window over the main window: a minimised window is restored and
// painted first, so what opens sits on it (placed from its client area, a menu would land at the
// screen's corner, and a window over it would stay hidden while it holds the input).
void restoreIfMinimised();

// Starts the repaint burst (timer 2) from now.
void startRepaintBurst();

// A modal screen of the program is open: one of its menus or dialogs runs its own loop
// (modalActive), or a message box or owned window has disabled the main window. Things that must
// wait for it to close (capture, a second modal screen) test this.
bool modalScreenOpen();

// Message boxes owned by the main window with the caption "Tarnwell". confirmBox defaults to No
// and is true only for Yes.
bool confirmBox(const wchar_t* text);
void infoBox(const wchar_t* text);

// Marks a modal piece of the interface for as long as it lives: sets modalActive and puts back the
// value it found, so nested modal screens leave the outer one's mark in place.
class ModalScope {
public:
    ModalScope() : previous_(gShell.modalActive) { gShell.modalActive = true; }
    ~ModalScope() { gShell.modalActive = previous_; }
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;

private:
    bool previous_;
};
