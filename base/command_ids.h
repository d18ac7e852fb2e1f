#pragma once
#include <cstdint>

// Every action of the main window is one of these; the same number means the same action on every
// frame. -1 means no command wherever an id is stored.
using CommandId = int32_t;

inline constexpr CommandId kNoCommand = -1;

namespace cmd {
// Clipboard page
inline constexpr CommandId toggleHistory = 1;      // "Pause" / "Enable"
inline constexpr CommandId togglePasteBack = 2;    // "Paste back" / "Copy only"
inline constexpr CommandId historyOptions = 3;     // "Options  ..."
inline constexpr CommandId clearHistory = 4;       // from the options menu only
inline constexpr CommandId previousListPage = 5;
inline constexpr CommandId nextListPage = 6;
inline constexpr CommandId smartPaste = 7;         // also Ctrl + Shift + V
inline constexpr CommandId useClipRow = 10;        // + row 0..4
inline constexpr CommandId pinRow = 20;            // + row 0..4
inline constexpr CommandId removeRow = 30;         // + row 0..4
inline constexpr int32_t listRows = 5;

// Notebook page
inline constexpr CommandId saveNote = 50;
inline constexpr CommandId copyNote = 51;
inline constexpr CommandId pasteIntoNote = 52;
inline constexpr CommandId clearNote = 53;

// Capture page
inline constexpr CommandId captureRegion = 54;     // "Snip"
inline constexpr CommandId readTextInImage = 55;   // "Open"
inline constexpr CommandId colorPicker = 56;       // "Pick"
inline constexpr CommandId generateQr = 57;
inline constexpr CommandId closeQr = 58;

// Text tools page
inline constexpr CommandId cleanSpacing = 60;
inline constexpr CommandId removeDuplicateLines = 61;
inline constexpr CommandId plainText = 62;
inline constexpr CommandId upperCase = 63;
inline constexpr CommandId lowerCase = 64;

// Setup page: shortcuts to 1, 3, 2 and 800
inline constexpr CommandId setupClipboardAccess = 70;
inline constexpr CommandId setupExpiryAndTopEdge = 71;
inline constexpr CommandId setupPasteBehavior = 72;
inline constexpr CommandId setupOpenClipboard = 73;

// Rail and window
inline constexpr CommandId firstPage = 800;        // + page index
inline constexpr CommandId actionsMenu = 880;      // also F10
inline constexpr CommandId openSettings = 881;     // also F2
inline constexpr CommandId toggleRail = 882;
}  // namespace cmd
