#include "base/code_points.h"

size_t wholeCodePointPrefix(std::u16string_view text, size_t limit) {
    if (text.size() <= limit) return text.size();
    size_t length = limit;
    if (length > 0 && isHighSurrogate(text[length - 1]) && isLowSurrogate(text[length])) --length;
    return length;
}

void removeLastCodePoint(std::u16string& text) {
    if (text.empty()) return;
    const size_t n = text.size();
    const bool pair = n >= 2 && isLowSurrogate(text[n - 1]) && isHighSurrogate(text[n - 2]);
    text.resize(n - (pair ? 2 : 1));
}
