#pragma once
#include <string>
#include <string_view>

// Copy with only A-Z replaced by a-z; every other code unit is kept, so lengths and positions match
// the input.
std::u16string asciiLower(std::u16string_view text);
