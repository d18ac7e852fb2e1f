#include "base/ascii_lower.h"

std::u16string asciiLower(std::u16string_view text) {
    std::u16string lower(text);
    for (char16_t& c : lower) c = asciiLowerUnit(c);
    return lower;
}
