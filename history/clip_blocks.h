#pragma once
#include "history/capture_services.h"
#include "history/clip_entry.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// Limits of a clipboard block that capture accepts (GlobalSize of the data handle).
inline constexpr size_t kMaxClipBlockBytes = 8'388'608;   // 8 MiB, any format
inline constexpr size_t kMaxTextBlockBytes = 262'144;     // 131,071 code units and the NUL

// True for 1..kMaxClipBlockBytes. Checked before the block is copied out of the clipboard.
bool isAcceptedBlockSize(size_t size);

// The parsers take the whole block as copied from the clipboard (its size is the vector's size)
// and return the entry with format, payload, preview and kindLabel set, pinned false and
// capturedAt 0; or nothing when the block is malformed, unsupported or (text) sensitive. Every
// rejection is silent.

// CF_UNICODETEXT: the text up to its first NUL; the payload is cut to the text and one NUL.
std::optional<ClipEntry> parseTextBlock(std::vector<uint8_t> block, const CaptureServices& services);
// CF_HDROP: a DROPFILES header and a double-NUL-terminated list of drive-letter paths.
std::optional<ClipEntry> parseFileDropBlock(std::vector<uint8_t> block, const CaptureServices& services);
// CF_DIB: a packed bitmap whose header, colour table or masks and pixel rows fit in the block.
std::optional<ClipEntry> parseDibBlock(std::vector<uint8_t> block);

// Capture steps 8 to 10 after the block has been copied: checks the size, runs the parser of the
// format and stamps the capture time. Any other format is refused.
std::optional<ClipEntry> buildClipEntry(uint32_t format, std::vector<uint8_t> block, uint64_t capturedAt,
                                        const CaptureServices& services);
