#pragma once
#include "smartpaste/char_class.h"

#include <string>
#include <string_view>

// The text on one line: every run of space (the runtime's space test, plus the no-break spaces
// U+00A0, U+202F and U+3000 it may not count) becomes one U+0020, and space at either end is
// dropped. Line breaks are space, so they become single spaces too.
std::u16string collapseToSingleLine(std::u16string_view text, const CharClass& chars);
