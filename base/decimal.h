#pragma once
#include <concepts>
#include <string>

// An integer as text the way std::to_string writes it: a '-' only when negative, no padding, no
// grouping, whatever the locale. Takes each caller's own type, so an unsigned count above the
// signed range still reads as the number it is.
template <std::integral T>
std::u16string decimal(T value) {
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}
