#include "history/clipboard_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// A block of exactly `sizeBytes` bytes: `units` code units of 'x', then a NUL if it fits, then
// zero padding. The vector has no spare capacity past the size the reader is given, so the
// sanitizer catches any read past the block.
Bytes block(size_t units, size_t sizeBytes, bool nulAfterText = true) {
    Bytes b(sizeBytes, 0);
    for (size_t i = 0; i < units && i * 2 + 1 < sizeBytes; ++i) b[i * 2] = 'x';
    if (!nulAfterText)
        for (size_t i = units; i * 2 + 1 < sizeBytes; ++i) b[i * 2] = 'y';
    b.shrink_to_fit();
    return b;
}

std::u16string read(const Bytes& b) {
    // A heap copy of exactly the block's size: reading one byte further is an error.
    auto* copy = new uint8_t[b.size() ? b.size() : 1];
    std::copy(b.begin(), b.end(), copy);
    std::u16string text = textFromClipboardBlock(copy, b.size());
    delete[] copy;
    return text;
}

}  // namespace

TEST(ClipboardTextBlock, ReadsUnitsBeforeTheFirstNul) {
    const Bytes b = {'H', 0, 'i', 0, 0x3A, 0x26, 0, 0, 'z', 0};  // "Hi\u263A", NUL, then garbage
    EXPECT_EQ(read(b), u"Hi\u263A");
}

TEST(ClipboardTextBlock, AcceptanceRule) {
    struct Row {
        const char* name;
        Bytes bytes;
        size_t expectedUnits;  // 0: empty result
    };
    const size_t max = kMaxReadTextUnits;
    const Row rows[] = {
        {"empty block", {}, 0},
        {"only a NUL", {0, 0}, 0},
        {"one byte", {'a'}, 0},
        {"odd size with NUL inside", {'a', 0, 'b', 0, 0, 0, 7}, 0},
        {"no NUL, even size", {'a', 0, 'b', 0, 'c', 0}, 0},
        {"NUL in the stray last byte only", {'a', 0, 'b', 0, 0}, 0},
        {"short text and NUL", {'a', 0, 'b', 0, 0, 0}, 2},
        {"text, NUL and padding", {'a', 0, 0, 0, 0, 0, 0, 0}, 1},
        {"131,071 units and NUL", block(max - 1, max * 2), max - 1},
        {"exactly 131,072 units and NUL", block(max, max * 2 + 2), max},
        {"131,072 units, NUL and padding", block(max, max * 2 + 64), max},
        {"131,073 units and NUL", block(max + 1, max * 2 + 4), 0},
        {"131,072 units, no NUL (262,144 bytes)", block(max, max * 2), 0},
        // 262,145 bytes: odd, and the scan stops at 131,072 units, before the byte pair that would
        // straddle the end of the block.
        {"262,145 bytes, NUL would start at the last byte", block(max, max * 2 + 1), 0},
        {"262,145 bytes, NUL inside", block(10, max * 2 + 1), 0},
        // Past 262,145 bytes the scan looks at 131,073 units at most.
        {"262,146 bytes, no NUL", block(max + 1, max * 2 + 2, false), 0},
        {"large block, no NUL in the first 131,073 units", block(max + 5, max * 2 + 40, false), 0},
        {"large block, NUL right after 131,072 units", block(max, max * 2 + 40), max},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::u16string text = read(row.bytes);
        EXPECT_EQ(text.size(), row.expectedUnits);
        std::u16string expected;
        for (size_t i = 0; i < row.expectedUnits; ++i)
            expected += static_cast<char16_t>(row.bytes[i * 2] | (row.bytes[i * 2 + 1] << 8));
        EXPECT_EQ(text, expected);
    }
}

TEST(ClipboardTextBlock, ScanLimitStaysInsideTheBlock) {
    struct Row {
        size_t size;
        size_t limit;
    };
    const Row rows[] = {
        {0, 0}, {1, 0}, {2, 1}, {3, 1}, {262'144, 131'072}, {262'145, 131'072},
        {262'146, 131'073}, {262'147, 131'073}, {8'388'608, 131'073},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.size);
        EXPECT_EQ(textScanLimit(row.size), row.limit);
        EXPECT_LE(textScanLimit(row.size) * 2, row.size);
    }
}

TEST(ClipboardTextBlock, NullBlockIsEmpty) { EXPECT_EQ(textFromClipboardBlock(nullptr, 10), u""); }
