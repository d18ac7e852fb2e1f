/*
 * Turns the note into the bytes that get encrypted and back, and does the length arithmetic behind
 * the editor's limit. The functions share no state. Reading back checks the bytes and refuses a
 * note rather than cutting it.
 */
#include "tools/note_format.h"

#include "base/decimal.h"

#include <algorithm>

bool storedNoteSizeAccepted(size_t bytes) { return bytes > 0 && bytes <= kMaxStoredNoteBytes; }

std::vector<uint8_t> notePlaintext(std::u16string_view note) {
    std::vector<uint8_t> bytes;
    bytes.reserve((note.size() + 1) * 2);
    for (const char16_t unit : note) {
        bytes.push_back(static_cast<uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<uint8_t>(unit >> 8));
    }
    bytes.push_back(0);
    bytes.push_back(0);
    return bytes;
}

std::optional<std::u16string> noteFromPlaintext(const uint8_t* bytes, size_t size) {
    if (bytes == nullptr || size < kMinNotePlaintextBytes || size > kMaxNotePlaintextBytes || size % 2 != 0)
        return std::nullopt;
    // The size is at least 2 here, so this cannot wrap; exactly 2 bytes give an empty note.
    const size_t units = size / 2 - 1;
    if (bytes[size - 2] != 0 || bytes[size - 1] != 0) return std::nullopt;
    std::u16string note(units, u'\0');
    size_t lineFeedsWithoutCr = 0;
    for (size_t i = 0; i < units; ++i) {
        const auto unit = static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
        if (unit == 0) return std::nullopt;
        // Counts the CRs that withCrLfLineBreaks would add: "a", LF, "b" is 3 units but counts as
        // 4.
        if (unit == u'\n' && (i == 0 || note[i - 1] != u'\r')) ++lineFeedsWithoutCr;
        note[i] = unit;
    }
    if (units + lineFeedsWithoutCr > kNoteLimit) return std::nullopt;
    return note;
}

std::u16string withCrLfLineBreaks(std::u16string_view text) {
    std::u16string shown;
    shown.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n' && (i == 0 || text[i - 1] != u'\r')) shown.push_back(u'\r');
        shown.push_back(text[i]);
    }
    return shown;
}

bool pasteFits(size_t noteLength, size_t selectionStart, size_t selectionEnd, size_t pasteLength) {
    const size_t start = std::min({selectionStart, selectionEnd, noteLength});
    const size_t end = std::min(std::max(selectionStart, selectionEnd), noteLength);
    const size_t kept = noteLength - (end - start);
    // Testing pasteLength first keeps the subtraction from wrapping. In a full note of 4096,
    // selecting 10 to 30 keeps 4076, so 20 units fit and 21 do not.
    return pasteLength <= kNoteLimit && kept <= kNoteLimit - pasteLength;
}

std::u16string noteCounterText(size_t length) {
    std::u16string text = decimal(length);
    text += u" / 4096";
    return text;
}
