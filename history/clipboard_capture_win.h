#pragma once
#include <windows.h>

// Clipboard capture: turns the main window's clipboard-update notifications into history entries.
// Its state lives in history/capture_state_win.h.

// Start-up: registers the two marker formats kept for the whole run, then adds the main window as
// clipboard format listener (gCapture.listenerRegistered tells whether that worked).
void startClipboardCapture(HWND mainWindow);
// Exit: removes the listener if it was added, and empties the history, pinned entries too.
void stopClipboardCapture(HWND mainWindow);

// Registers the main window as clipboard format listener if that has not worked yet (start-up
// may have failed); true when it is registered.
bool ensureClipboardListener();
// Enable and Pause. Either way a change still waiting is dropped: nothing copied before the switch
// is captured after it.
void enableCapture();
void disableCapture();
// Drops the change waiting to be captured and its retries (Clear history, and the switch above).
void dropPendingCapture();

// WM_CLIPBOARDUPDATE: a fresh set of retries for the change. Its sequence number is taken as
// pending when the program's own write may be on the clipboard, history is paused or the change
// must wait; otherwise the clipboard is read at once without it.
void onClipboardUpdate();
// Reads the pending clipboard change into the history; also each tick of CaptureRetryTimer.
void captureClipboard();
// Whether the item on the clipboard asks monitors to leave it alone. The clipboard must be open.
bool isProtectedClipboardItem();

// The routing step's share: WM_CLIPBOARDUPDATE and the capture retry timer. True when handled.
bool routeCaptureMessage(UINT message, WPARAM wParam);
