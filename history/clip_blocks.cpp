#include "history/clip_blocks.h"

#include "base/decimal.h"
#include "history/clip_preview.h"
#include "history/sensitive_text.h"
#include "history/text_units.h"

#include <cstdint>
#include <string>
#include <utility>

namespace {

// Blocks come from other programs: every read goes through these, after a bounds check.
uint16_t readU16(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

uint32_t readU32(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint32_t>(b[at]) | (static_cast<uint32_t>(b[at + 1]) << 8) |
           (static_cast<uint32_t>(b[at + 2]) << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

int32_t readI32(const std::vector<uint8_t>& b, size_t at) { return static_cast<int32_t>(readU32(b, at)); }

char16_t unitAt(const std::vector<uint8_t>& b, size_t byteOffset) {
    return static_cast<char16_t>(readU16(b, byteOffset));
}

ClipEntry makeEntry(uint32_t format, std::vector<uint8_t>&& payload, std::u16string&& preview,
                    std::u16string_view kindLabel) {
    ClipEntry e;
    e.format = format;
    e.payload = std::move(payload);
    e.preview = std::move(preview);
    e.kindLabel = std::u16string(kindLabel);
    return e;
}

}  // namespace

bool isAcceptedBlockSize(size_t size) { return size >= 1 && size <= kMaxClipBlockBytes; }

std::optional<ClipEntry> parseTextBlock(std::vector<uint8_t> block, const CaptureServices& services) {
    const size_t size = block.size();
    if (size > kMaxTextBlockBytes || size % 2 != 0) return std::nullopt;

    // One pass finds the end of the text and tests it, reading it in place through the lower-case
    // table: it is lowered once, as it is read, and never copied for the test. Other programs put
    // blocks without a terminator on the clipboard: the NUL must be inside.
    const size_t units = size / 2;
    const LowerCaseTable& lower = *services.lowerCase;
    const TextBlockScan scan = scanTextBlock(block.data(), units, lower);
    if (scan.sensitive) return std::nullopt;
    const size_t n = scan.length;
    if (n == 0 || n == units) return std::nullopt;
    block.resize((n + 1) * 2);
    const TextUnits text{block.data(), n};

    auto lowerStartsWith = [&](std::u16string_view prefix) {
        if (n < prefix.size()) return false;
        for (size_t i = 0; i < prefix.size(); ++i)
            if (lower[text[i]] != prefix[i]) return false;
        return true;
    };
    std::u16string_view label = u"Text";
    if (lowerStartsWith(u"https://") || lowerStartsWith(u"http://")) {
        label = u"Link";
    } else if (text[0] == u'#' && (n == 4 || n == 7 || n == 9)) {
        label = u"Color";  // only the length is looked at, not the digits
    }

    std::u16string preview = previewHead(text);  // the rest of a long text is read from the payload
    return makeEntry(kClipFormatUnicodeText, std::move(block), std::move(preview), label);
}

std::optional<ClipEntry> parseFileDropBlock(std::vector<uint8_t> block, const CaptureServices& services) {
    // DROPFILES: list offset, drop point x and y, non-client flag, wide flag; 32 bits each.
    constexpr size_t kHeaderBytes = 20;
    const size_t size = block.size();
    if (size < kHeaderBytes || size % 2 != 0) return std::nullopt;
    const uint32_t listOffset = readU32(block, 0);
    const uint32_t wide = readU32(block, 16);
    if (listOffset < kHeaderBytes || listOffset > size - 4 || listOffset % 2 != 0 || wide == 0) {
        return std::nullopt;
    }
    if (unitAt(block, listOffset) == 0) return std::nullopt;
    // The last two code units are NULs, so every path walked below ends inside the block.
    if (unitAt(block, size - 4) != 0 || unitAt(block, size - 2) != 0) return std::nullopt;

    std::u16string preview;
    size_t pos = listOffset;
    while (pos < size && unitAt(block, pos) != 0) {
        std::u16string path;
        while (unitAt(block, pos) != 0) {
            path.push_back(unitAt(block, pos));
            pos += 2;
        }
        pos += 2;
        // Only drive-letter paths: network, device and extended-length paths are refused.
        if (path.size() <= 2 || path[1] != u':' || path[2] != u'\\') return std::nullopt;
        if (!preview.empty()) preview += u", ";
        preview += services.fileName(path);
    }
    return makeEntry(kClipFormatHdrop, std::move(block), std::move(preview), u"Files");
}

std::optional<ClipEntry> parseDibBlock(std::vector<uint8_t> block) {
    constexpr uint32_t kInfoHeaderBytes = 40;
    constexpr uint32_t kRgb = 0;
    constexpr uint32_t kBitFields = 3;
    const size_t size = block.size();
    if (size < kInfoHeaderBytes) return std::nullopt;

    const uint32_t headerSize = readU32(block, 0);
    const int32_t width = readI32(block, 4);
    const int32_t height = readI32(block, 8);
    const uint16_t planes = readU16(block, 12);
    const uint16_t bits = readU16(block, 14);
    const uint32_t compression = readU32(block, 16);
    const uint32_t coloursUsed = readU32(block, 32);

    if (headerSize < kInfoHeaderBytes || size < headerSize) return std::nullopt;
    if (width <= 0 || height == 0 || height == INT32_MIN || planes != 1) return std::nullopt;
    if (compression != kRgb && compression != kBitFields) return std::nullopt;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return std::nullopt;
    if (compression == kBitFields && bits != 16 && bits != 32) return std::nullopt;

    // 64-bit arithmetic throughout: every factor is below 2^32, so no product can wrap.
    uint64_t colourTableBytes = 0;
    if (coloursUsed != 0) {
        colourTableBytes = uint64_t{coloursUsed} * 4;
    } else if (bits <= 8) {
        colourTableBytes = (uint64_t{1} << bits) * 4;
    }
    uint64_t pixelOffset = colourTableBytes + headerSize;
    if (headerSize == kInfoHeaderBytes && compression == kBitFields) pixelOffset += 12;  // the masks

    const uint64_t stride = ((uint64_t(width) * bits + 31) / 32) * 4;
    const uint64_t rows = height < 0 ? uint64_t(-int64_t{height}) : uint64_t(height);
    if (pixelOffset >= size || (size - pixelOffset) / stride < rows) return std::nullopt;

    std::u16string preview = decimal(uint64_t(width)) + u" \u00D7 " + decimal(rows) + u" pixels";
    return makeEntry(kClipFormatDib, std::move(block), std::move(preview), u"Image");
}

std::optional<ClipEntry> buildClipEntry(uint32_t format, std::vector<uint8_t> block, uint64_t capturedAt,
                                        const CaptureServices& services) {
    if (!isAcceptedBlockSize(block.size())) return std::nullopt;
    std::optional<ClipEntry> entry;
    switch (format) {
        case kClipFormatUnicodeText: entry = parseTextBlock(std::move(block), services); break;
        case kClipFormatHdrop: entry = parseFileDropBlock(std::move(block), services); break;
        case kClipFormatDib: entry = parseDibBlock(std::move(block)); break;
        default: return std::nullopt;
    }
    if (entry) {
        entry->pinned = false;
        entry->capturedAt = capturedAt;
    }
    return entry;
}
