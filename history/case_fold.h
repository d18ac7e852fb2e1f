#pragma once
#include <array>
#include <string>
#include <string_view>

// The system's lower-case mapping of every UTF-16 code unit, one unit for one (what CharLowerBuffW
// does to a unit on its own). The platform builds it once; capture and the search read texts
// through it in place instead of lowering copies of them.
using LowerCaseTable = std::array<char16_t, 65536>;

inline std::u16string lowerThrough(const LowerCaseTable& lower, std::u16string_view text) {
    std::u16string out(text);
    for (char16_t& unit : out) unit = lower[unit];
    return out;
}
