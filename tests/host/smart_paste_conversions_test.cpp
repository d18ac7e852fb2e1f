#include "base/ascii_lower.h"
#include "smartpaste/hex_color.h"
#include "smartpaste/tracking_parameters.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string narrow(const std::u16string& text) {
    std::string out;
    for (char16_t c : text) out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
}

struct ConversionRow {
    std::u16string input;
    std::u16string expected;
};

}  // namespace

TEST(RemoveTrackingParameters, DropsOnlyTrackingKeys) {
    const ConversionRow rows[] = {
        {u"HTTPS://Example.COM/Path?utm_source=news&id=42&gclid=abc#top", u"HTTPS://Example.COM/Path?id=42#top"},
        {u"https://e.com/a?utm_source=x#frag", u"https://e.com/a#frag"},
        {u"https://e.com/a?utm_source=x&utm_medium=y", u"https://e.com/a"},
        {u"https://e.com/a?id=1&page=2", u"https://e.com/a?id=1&page=2"},
        // Every listed key, matched after A-Z folding, with or without a value.
        {u"https://e.com/?UTM_Source=1&FBCLID=2&msclkid&mc_cid=4&Mc_Eid=5&keep=6&gclid=7", u"https://e.com/?keep=6"},
        {u"https://e.com/?utm_=1&k=v", u"https://e.com/?k=v"},
        // Names that merely resemble a tracking key stay.
        {u"https://e.com/?gclidx=1&xutm_a=2&utm=3&fbclid_=4", u"https://e.com/?gclidx=1&xutm_a=2&utm=3&fbclid_=4"},
        // The key ends at the first "="; values are never looked at or changed.
        {u"https://e.com/?q=utm_source%3D1&utm_id==x=y&r=A%20B", u"https://e.com/?q=utm_source%3D1&r=A%20B"},
        // Empty parameters are kept when something else is dropped.
        {u"https://e.com/?a=1&&utm_term=x&b", u"https://e.com/?a=1&&b"},
        {u"https://e.com/?&utm_term=x", u"https://e.com/?"},
        // ";" is not a separator, so this is one parameter with key "utm_a".
        {u"https://e.com/?utm_a=1;id=2", u"https://e.com/"},
        // A "?" after the "#" belongs to the fragment.
        {u"https://e.com/#x?utm_source=1", u"https://e.com/#x?utm_source=1"},
        {u"https://e.com/?utm_source=1#x?utm_source=2", u"https://e.com/#x?utm_source=2"},
        {u"https://e.com/", u"https://e.com/"},
        {u"https://e.com/?", u"https://e.com/?"},
        // The first "?" starts the query; later ones are part of a parameter.
        {u"https://e.com/?id=a?b&fbclid=1", u"https://e.com/?id=a?b"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(narrow(r.input));
        EXPECT_EQ(removeTrackingParameters(r.input), r.expected);
    }
}

TEST(HexColorToCssRgb, ThreeAndSixDigitForms) {
    const ConversionRow rows[] = {
        {u"#1e90ff", u"rgb(30, 144, 255)"},
        {u"#fff", u"rgb(255, 255, 255)"},
        {u"#000000", u"rgb(0, 0, 0)"},
        {u"#abc", u"rgb(170, 187, 204)"},
        {u"#09a", u"rgb(0, 153, 170)"},
        {u"#ffa500", u"rgb(255, 165, 0)"},
        // Expects lower case input; upper-case digits are left to the caller's asciiLower.
        {u"#FFF", u""},
        {u"#12345g", u""},
        {u"#12345", u""},
        {u"#1234", u""},
        {u"#ffa500ff", u""},
        {u"ffa500", u""},
        {u"#", u""},
        {u"", u""},
        {u" #fff", u""},
        {u"#f f", u""},
        {u"#\uff10\uff10\uff10", u""},  // full-width digits are not hex digits
        {u"##ff", u""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(narrow(r.input));
        EXPECT_EQ(hexColorToCssRgb(r.input), r.expected);
    }
}

TEST(AsciiLower, FoldsOnlyAToZ) {
    const ConversionRow rows[] = {
        {u"HTTPS://Example.COM", u"https://example.com"},
        {u"@[`{AZaz09", u"@[`{azaz09"},
        {u"\u00C9\u0130\uFF21", u"\u00C9\u0130\uFF21"},  // É, dotted I and full-width A stay
        {u"", u""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(narrow(r.input));
        EXPECT_EQ(asciiLower(r.input), r.expected);
    }
}
