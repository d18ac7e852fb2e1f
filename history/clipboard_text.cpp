/*
 * Extracts text from a raw clipboard block, bounding the scan by block size and text limit before
 * copying anything.
 */
#include "history/clipboard_text.h"

#include "history/text_units.h"

size_t textScanLimit(size_t sizeBytes) {
    return sizeBytes <= 2 * kMaxReadTextUnits + 1 ? sizeBytes / 2 : kMaxReadTextUnits + 1;
}

std::u16string textFromClipboardBlock(const uint8_t* block, size_t sizeBytes) {
    if (block == nullptr) return {};
    const size_t limit = textScanLimit(sizeBytes);
    const TextUnits units{block, limit};  // read unaligned: a block from another program need not be
    size_t n = 0;
    while (n < limit && units[n] != 0) ++n;
    // Six bytes without a NUL leave n at 3, equal to sizeBytes / 2, so nothing is returned.
    if (n > kMaxReadTextUnits || n >= sizeBytes / 2 || sizeBytes % 2 != 0) return {};
    std::u16string text(n, u'\0');
    for (size_t i = 0; i < n; ++i) text[i] = units[i];
    return text;
}
