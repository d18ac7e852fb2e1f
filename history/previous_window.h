#pragma once
#include "history/paste_guard.h"

#include <cstdint>

// What rememberPreviousWindow read about a candidate for the previous window.
struct PreviousWindowCandidate {
    WindowId window = 0;
    WindowId mainWindow = 0;
    WindowId desktopWindow = 0;
    WindowId shellWindow = 0;
    bool visible = false;
    uint32_t processId = 0;  // the process that owns the window; 0 when unknown
    uint32_t ownProcessId = 0;
};

// Only a visible window of another program, not the desktop, is worth remembering as the place
// the user came from.
bool isPreviousWindowCandidate(const PreviousWindowCandidate& candidate);
