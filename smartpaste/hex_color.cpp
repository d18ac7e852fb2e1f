#include "smartpaste/hex_color.h"

#include "base/decimal.h"

#include <string>

namespace {

int hexDigitValue(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    return -1;
}

}  // namespace

std::u16string hexColorToCssRgb(std::u16string_view text) {
    if ((text.size() != 4 && text.size() != 7) || text[0] != u'#') return {};
    const bool shortForm = text.size() == 4;
    int components[3] = {};
    for (int i = 0; i < 3; ++i) {
        // '#abc' reads each digit twice: aa, bb, cc.
        const char16_t high = shortForm ? text[1 + i] : text[1 + 2 * i];
        const char16_t low = shortForm ? text[1 + i] : text[2 + 2 * i];
        const int h = hexDigitValue(high);
        const int l = hexDigitValue(low);
        if (h < 0 || l < 0) return {};
        components[i] = h * 16 + l;
    }
    std::u16string css = u"rgb(";
    for (int i = 0; i < 3; ++i) {
        if (i > 0) css += u", ";
        css += decimal(components[i]);
    }
    css += u')';
    return css;
}
