#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Standard clipboard format numbers, spelled out so the portable core needs no Windows header.
inline constexpr uint32_t kClipFormatDib = 8;           // CF_DIB
inline constexpr uint32_t kClipFormatUnicodeText = 13;  // CF_UNICODETEXT
inline constexpr uint32_t kClipFormatHdrop = 15;        // CF_HDROP

// One stored clipboard item. The history addresses it by position; `serial` names it for commands
// that must act on the very clip a row showed, whatever moved in between.
struct ClipEntry {
    uint32_t format = 0;             // kClipFormatUnicodeText, kClipFormatHdrop or kClipFormatDib
    std::vector<uint8_t> payload;    // the exact bytes put back on the clipboard
    // One line, shown in the row and searched. A text's preview is its payload with every unit
    // below 32 shown as a space; of a long text only the head is kept here (clip_preview.h), the
    // rest is read from the payload, so a text is held once.
    std::u16string preview;
    std::u16string kindLabel;        // "Text", "Link", "Color", "Files" or "Image"
    bool pinned = false;             // never evicted, never expires
    uint64_t capturedAt = 0;         // GetTickCount64 at capture
    uint64_t serial = 0;             // set by addClip, unique for the run; 0: not in a history
};
