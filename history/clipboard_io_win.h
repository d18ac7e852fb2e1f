#pragma once
#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Every clipboard write of the program goes through this: prepares the block, then replaces the
// whole clipboard with it in `format` and records the write as the program's own
// (ownWriteSequence), so capture skips it. With unlessChangedSince, nothing is written (and nothing
// recorded) when the clipboard no longer has that sequence number once it is open. No message: the
// caller reports the outcome.
enum class ClipboardWrite {
    NotPrepared,       // the block could not be allocated or locked; the clipboard was not touched
    NotOpened,         // another program holds the clipboard
    ChangedMeanwhile,  // unlessChangedSince did not match; the clipboard was left as it is
    Failed,            // opened, but it could not be emptied or the block was refused
    Written,
};
ClipboardWrite writeOwnClipboardBlock(UINT format, const void* bytes, size_t size,
                                      std::optional<DWORD> unlessChangedSince = std::nullopt);

// One format of an item written whole.
struct ClipboardBlock {
    UINT format;
    const void* bytes;
    size_t size;
};
// The same for an item of several formats, written together or not at all: when one block is
// refused, the clipboard is emptied again rather than left holding part of the item.
ClipboardWrite writeOwnClipboardBlocks(std::span<const ClipboardBlock> blocks,
                                       std::optional<DWORD> unlessChangedSince = std::nullopt);

// Right after the program closed the clipboard on a write of its own: records the write's sequence
// number as ownWriteSequence, so capture skips it and paste back can tell the clipboard still holds
// it; records none (0) when another program may already have copied since, so that copy is captured
// and no paste back of the program's write pastes it.
void recordOwnClipboardWrite();

// A write whose memory block could not be allocated or locked; the clipboard is left untouched.
inline constexpr std::u16string_view kNoClipboardMemoryMessage = u"Could not allocate clipboard memory.";

// The clipboard text, or empty when there is none the program can use (absent, busy, too long,
// malformed). Opens and closes the clipboard itself; no message.
std::u16string readClipboardText();

// Puts the text on the clipboard as CF_UNICODETEXT only and records the write as the program's
// own. Reports on the status line; the caller repaints.
// With unlessChangedSince, a copy made since that sequence number is kept and the text is not written.
void writeClipboardText(std::u16string_view text, std::optional<DWORD> unlessChangedSince = std::nullopt);

// writeClipboardText for a text that must stay on this device: the item also carries
// "CanIncludeInClipboardHistory" and "CanUploadToCloudClipboard", each the DWORD 0, so Windows
// keeps it out of its clipboard history and does not send it to the user's other devices.
void writePrivateClipboardText(std::u16string_view text);

// Puts the history entry at `position` back on the clipboard in its own format and, with Paste
// back chosen and the previous window still a fit destination, pastes it there. Reports on the
// status line; a position outside the history does nothing.
void useClip(int32_t position);
