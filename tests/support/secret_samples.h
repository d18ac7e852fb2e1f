#pragma once
// Shared by the sensitive-text tests, fuzz target and benchmark: made-up tokens are built from a
// repeated pattern, and the short markers are said the slow way as a reference.
#include "base/ascii_lower.h"

#include <cstddef>
#include <string>
#include <string_view>

// `pattern` repeated and cut to `length` units.
inline std::u16string cycle(std::u16string_view pattern, size_t length) {
    std::u16string out;
    while (out.size() < length) out += pattern;
    out.resize(length);
    return out;
}

// The short markers: A-Z folded, then searched for anywhere.
inline bool holdsMarker(const std::u16string& text) {
    const std::u16string lowered = asciiLower(text);
    for (std::u16string_view m : {u"password=", u"password:", u"api_key", u"bearer ", u"private key", u"sk-", u"ghp_",
                                  u"akia", u"secret=", u"access_token=", u"refresh_token="})
        if (lowered.find(m) != std::u16string::npos) return true;
    return false;
}
