#pragma once
#include <windows.h>

#include <cstdint>

// Clipboard capture state, owned by capture; others read it or record their own writes in it.
extern bool historyOn;            // capture runs only while the user has history switched on
extern bool listenerRegistered;   // AddClipboardFormatListener succeeded for the main window
extern DWORD pendingSequence;     // sequence number of the change waiting to be captured; 0: none
extern int captureRetriesLeft;    // attempts left to open a busy clipboard
// Sequence number right after the program's own last clipboard write, so capture skips it.
extern DWORD ownWriteSequence;
// Registered marker formats ("CanIgnoreClipboardHistory", "CanIncludeInClipboardHistory"); 0 until registered.
extern UINT canIgnoreFormat;
extern UINT canIncludeFormat;
