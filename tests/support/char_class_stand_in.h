#pragma once
#include "smartpaste/char_class.h"

// Host stand-in for the Windows C runtime's iswspace and iswalpha. Space: the Unicode white space
// characters except the three no-break ones, which Smart Paste must catch on its own. Letter: ASCII
// and Latin-1 letters, enough for the drive letters the tests use.
inline bool standInIsSpace(char16_t c) {
    switch (c) {
        case u'\t': case u'\n': case u'\v': case u'\f': case u'\r': case u' ':
        case u'\u0085': case u'\u1680': case u'\u2028': case u'\u2029': case u'\u205F':
            return true;
        default:
            return c >= u'\u2000' && c <= u'\u200A';
    }
}

inline bool standInIsLetter(char16_t c) {
    if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')) return true;
    return c >= u'\u00C0' && c <= u'\u00FF' && c != u'\u00D7' && c != u'\u00F7';
}

inline constexpr CharClass kStandInCharClass{standInIsSpace, standInIsLetter};
