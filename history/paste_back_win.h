#pragma once
#include <windows.h>

#include "history/paste_guard.h"

#include <cstdint>
#include <string>

// A destination for paste back, captured just before it is used and checked again before the
// keys are sent. An empty target (null handles, process 0) is never valid.
struct PasteTarget {
    HWND topWindow = nullptr;
    HWND focusWindow = nullptr;  // the control with the keyboard focus in topWindow's thread
    DWORD processId = 0;
    std::u16string title;        // topWindow's text at capture, at most 511 units
};

// The armed paste: pending while PasteBackTimer runs, emptied by the tick that sends or refuses
// (so a stray tick finds nothing armed); a later arming overwrites it.
struct PendingPasteBack {
    HWND window = nullptr;       // must be in front when the keys are sent
    DWORD processId = 0;         // must still own `window`
    DWORD expectedSequence = 0;  // the clipboard must still hold the program's own write
    uint64_t deadline = 0;       // GetTickCount64 after which nothing is sent
};

// Process-wide paste-back state, owned here.
struct PasteBackState {
    PasteTarget target;        // the remembered destination, checked again before the keys go
    PendingPasteBack pending;
    bool pasteBackOn = false;  // "Paste back" (true) or "Copy only"; false at start, never stored
};

extern PasteBackState gPasteBack;

// The window as a destination, or an empty target when it is not a suitable one.
PasteTarget capturePasteTarget(HWND window, DWORD processId);
bool isPasteTargetValid(const PasteTarget& target);

// Arms a paste of the program's last clipboard write into `window`: records PendingPasteBack,
// minimises the main window, asks for `window` in front and starts PasteBackTimer.
void armPasteBack(HWND window, DWORD processId, UINT delayMs);

// PasteBackTimer's tick: sends Ctrl + V when every guard still holds, waits while a modifier key
// is held, and otherwise drops the paste silently.
void sendPasteKeys();

// What the guards see, read from the system; exposed so tests can compare the two sides.
TargetProbe readTargetProbe(HWND window, DWORD processId);
ValidityProbe readValidityProbe(const PasteTarget& target);
SendProbe readSendProbe();
