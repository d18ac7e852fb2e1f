/*
 * Rejects null, hidden and excluded windows first, then those with an unknown or own process.
 */
#include "history/previous_window.h"

bool isPreviousWindowCandidate(const PreviousWindowCandidate& c) {
    if (c.window == 0 || c.window == c.mainWindow || c.window == c.desktopWindow || c.window == c.shellWindow ||
        !c.visible)
        return false;
    return c.processId != 0 && c.processId != c.ownProcessId;
}
