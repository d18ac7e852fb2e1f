#pragma once
#include <windows.h>

// Clipboard capture: turns the main window's clipboard-update notifications into history entries.
// Its state lives in history/capture_state_win.h.

// Start-up: registers the two marker formats kept for the whole run, then adds the main window as
// clipboard format listener (listenerRegistered tells whether that worked).
void startClipboardCapture(HWND mainWindow);
// Exit: removes the listener if it was added, and empties the history, pinned entries too.
void stopClipboardCapture(HWND mainWindow);

// WM_CLIPBOARDUPDATE: takes the new sequence number as pending, with a fresh set of retries.
void onClipboardUpdate();
// Reads the pending clipboard change into the history; also each tick of CaptureRetryTimer.
void captureClipboard();
// Whether the item on the clipboard asks monitors to leave it alone. The clipboard must be open.
bool isProtectedClipboardItem();

// The routing step's share: WM_CLIPBOARDUPDATE and the capture retry timer. True when handled.
bool routeCaptureMessage(UINT message, WPARAM wParam);
