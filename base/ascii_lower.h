#pragma once
#include <string>
#include <string_view>

// A-Z lowered to a-z; every other unit as it is.
inline char16_t asciiLowerUnit(char16_t unit) {
    return unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit - u'A' + u'a') : unit;
}

// Copy with only A-Z replaced by a-z; every other code unit is kept, so lengths and positions match
// the input.
std::u16string asciiLower(std::u16string_view text);
