#pragma once
// The decisions of paste back, free of the platform: the Win32 side reads the windows, the
// clipboard and the keyboard into these snapshots, and these functions decide. Each test is made
// in a fixed order and the verdict names the first one that failed, so a refusal can be told apart
// from another in tests.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// A window handle as a number; 0 is none.
using WindowId = uintptr_t;

inline constexpr uint64_t kPasteBackDeadlineMs = 950;  // after arming, nothing is sent any more
inline constexpr uint32_t kPasteBackDelayMs = 160;     // first tick after using a clip
inline constexpr uint32_t kPasteBackRearmMs = 60;      // next tick while a modifier key is held
inline constexpr uint32_t kEditPasswordStyle = 0x20;   // ES_PASSWORD

// Window texts and class names are read into buffers of these many code units (with the NUL).
inline constexpr int kTitleBufferUnits = 512;
inline constexpr int kClassBufferUnits = 256;

// What capturePasteTarget read about a candidate window.
struct TargetProbe {
    WindowId window = 0;
    uint32_t processId = 0;        // the process id the caller names for the window
    WindowId mainWindow = 0;
    uint32_t ownProcessId = 0;
    uint32_t threadId = 0;         // 0 when it could not be obtained
    uint32_t windowProcessId = 0;  // the process that owns the window now
    bool guiInfoRead = false;      // the GUI thread information of that thread could be read
    WindowId focusWindow = 0;      // its focus window
    std::u16string title;          // the window text
    std::u16string className;      // the window's class name
    std::u16string focusClassName;
    uint32_t focusStyle = 0;       // the focus window's style bits
};

enum class TargetVerdict {
    Suitable,
    NoWindow,         // null window, process id 0, or the program's own main window
    ProcessMismatch,  // no thread, or the window belongs to another process than named
    OwnProcess,
    NoFocus,          // no thread information, or no focus window in it
    EmptyTitle,
    ConsoleWindow,    // a console or terminal window
    PasswordBox,      // the focus is an edit box that hides what is typed
};

TargetVerdict judgePasteTarget(const TargetProbe& probe);

// The remembered target as numbers.
struct TargetSnapshot {
    WindowId topWindow = 0;
    WindowId focusWindow = 0;
    uint32_t processId = 0;
    std::u16string title;
};

// What isPasteTargetValid read about the windows of a remembered target, now.
struct ValidityProbe {
    bool topVisible = false;
    bool topMinimised = false;
    bool topEnabled = false;
    bool focusIsWindow = false;    // the focus window still exists
    uint32_t threadId = 0;         // thread of topWindow; 0 when it could not be obtained
    uint32_t windowProcessId = 0;  // the process that owns topWindow now
    uint32_t ownProcessId = 0;
    bool guiInfoRead = false;
    WindowId currentFocus = 0;     // the focus window of topWindow's thread now
    WindowId focusRoot = 0;        // root ancestor of the remembered focus window
    std::u16string currentTitle;
};

enum class ValidityVerdict {
    Valid,
    Empty,          // a handle or the process id is zero
    NotUsable,      // hidden, minimised or disabled, or the focus window is gone
    ProcessChanged, // no thread, another process owns the window, or it is the program's own
    FocusMoved,     // no thread information, or the focus is now another window
    FocusElsewhere, // the focus window no longer lies inside topWindow
    TitleChanged,
};

ValidityVerdict judgeTargetValidity(const TargetSnapshot& target, const ValidityProbe& probe);

// What sendPasteKeys read at its tick.
struct SendProbe {
    WindowId pendingWindow = 0;
    uint32_t pendingProcessId = 0;
    uint32_t windowProcessId = 0;  // the process that owns pendingWindow now; 0 when gone
    bool targetValid = false;      // isPasteTargetValid for the remembered target
    WindowId foreground = 0;
    uint32_t sequence = 0;         // the clipboard sequence number now
    uint32_t expectedSequence = 0;
    uint64_t now = 0;
    uint64_t deadline = 0;
    bool modifierHeld = false;     // Ctrl, Alt, Shift or a Windows key is down
};

enum class PasteStep {
    Send,
    WaitForModifiers,  // arm the timer again at kPasteBackRearmMs
    WindowGone,
    TargetInvalid,
    NotInFront,
    ClipboardChanged,
    DeadlinePassed,
};

PasteStep decidePasteStep(const SendProbe& probe);

// The tick count after which an armed paste sends nothing.
uint64_t pasteDeadline(uint64_t armedAt);

// Keys whose being held postpones the paste: Ctrl, Alt, Shift, left and right Windows key.
inline constexpr std::array<uint16_t, 5> kPasteModifierKeys = {0x11, 0x12, 0x10, 0x5B, 0x5C};

// The keystrokes of one paste, sent in this order in one call.
struct PasteKey {
    uint16_t virtualKey;
    bool keyUp;
};
inline constexpr std::array<PasteKey, 4> kPasteKeys = {{{0x11, false}, {0x56, false}, {0x56, true}, {0x11, true}}};

// useClip's test of the recorded previous window before it captures a target from it.
struct PreviousWindowCheck {
    WindowId window = 0;
    uint32_t recordedProcessId = 0;
    uint32_t ownerProcessId = 0;  // the process that owns the window now; 0 when gone
    bool isWindow = false;
    WindowId mainWindow = 0;
};

bool isPreviousWindowUsable(const PreviousWindowCheck& check);

// Class names compared without regard to ASCII case, as the system treats them.
bool equalsIgnoringCase(std::u16string_view a, std::u16string_view b);
bool containsIgnoringCase(std::u16string_view text, std::u16string_view part);
