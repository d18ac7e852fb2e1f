#pragma once
#include <windows.h>

#include <cstdint>

// Clipboard capture state, owned by capture (history/clipboard_capture_win), which alone changes
// it; others read it. The one exception: every clipboard write of the program records
// ownWriteSequence and ownWriteMayBeCurrent through writeOwnClipboardBlock.
struct CaptureState {
    bool historyOn = false;           // capture runs only while the user has history switched on
    bool listenerRegistered = false;  // AddClipboardFormatListener succeeded for the main window
    DWORD pendingSequence = 0;        // sequence number of the change waiting to be captured; 0: none
    int captureRetriesLeft = 0;       // attempts left to open a busy clipboard
    // Sequence number right after the program's own last clipboard write, so capture skips it.
    DWORD ownWriteSequence = 0;
    // That write may still be on the clipboard: no other sequence number has been read since.
    // Capture reads the number only while this holds (or to keep a change for later).
    bool ownWriteMayBeCurrent = false;
    // Registered marker formats ("CanIgnoreClipboardHistory", "CanIncludeInClipboardHistory"); 0 until registered.
    UINT canIgnoreFormat = 0;
    UINT canIncludeFormat = 0;
    // The two markers looked up by name ("Clipboard Viewer Ignore", "ExcludeClipboardContent
    // FromMonitoringProcessing"), registered at their first test; 0 until then.
    UINT viewerIgnoreFormat = 0;
    UINT excludeFromMonitoringFormat = 0;
    bool retryTimerArmed = false;  // capture set CaptureRetryTimer and has not stopped it since
};

extern CaptureState gCapture;
