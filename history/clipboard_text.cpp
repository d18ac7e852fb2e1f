#include "history/clipboard_text.h"

namespace {
// A block from another program need not be aligned for char16_t: assemble each unit from bytes.
char16_t unitAt(const uint8_t* block, size_t index) {
    return static_cast<char16_t>(block[index * 2] | (block[index * 2 + 1] << 8));
}
}  // namespace

size_t textScanLimit(size_t sizeBytes) {
    return sizeBytes <= 2 * kMaxReadTextUnits + 1 ? sizeBytes / 2 : kMaxReadTextUnits + 1;
}

std::u16string textFromClipboardBlock(const uint8_t* block, size_t sizeBytes) {
    if (block == nullptr) return {};
    const size_t limit = textScanLimit(sizeBytes);
    size_t n = 0;
    while (n < limit && unitAt(block, n) != 0) ++n;
    if (n > kMaxReadTextUnits || n >= sizeBytes / 2 || sizeBytes % 2 != 0) return {};
    std::u16string text(n, u'\0');
    for (size_t i = 0; i < n; ++i) text[i] = unitAt(block, i);
    return text;
}
