#pragma once
#include <windows.h>

#include <cstdint>
#include <string>
#include <string_view>

// The clipboard text, or empty when there is none the program can use (absent, busy, too long,
// malformed). Opens and closes the clipboard itself; no message.
std::u16string readClipboardText();

// Puts the text on the clipboard as CF_UNICODETEXT only and records the write as the program's
// own. Reports on the status line; the caller repaints.
void writeClipboardText(std::u16string_view text);

// Puts the history entry at `position` back on the clipboard in its own format and, with Paste
// back chosen and the previous window still a fit destination, pastes it there. Reports on the
// status line; a position outside the history does nothing.
void useClip(int32_t position);
