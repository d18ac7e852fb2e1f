#include "smartpaste/single_line.h"

namespace {

bool isSingleLineSpace(char16_t c, const CharClass& chars) {
    return c == u'\u00A0' || c == u'\u202F' || c == u'\u3000' || chars.isSpace(c);
}

}  // namespace

std::u16string collapseToSingleLine(std::u16string_view text, const CharClass& chars) {
    std::u16string line;
    line.reserve(text.size());
    bool pendingSpace = false;
    for (char16_t c : text) {
        if (isSingleLineSpace(c, chars)) {
            pendingSpace = true;
            continue;
        }
        if (pendingSpace && !line.empty()) line += u' ';
        pendingSpace = false;
        line += c;
    }
    return line;
}
