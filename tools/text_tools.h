#pragma once
// The clipboard text tools' transformations. Case mapping is the system's and stays in the Win32
// glue; everything here works on UTF-16 code units without a window or clipboard.
#include "smartpaste/char_class.h"

#include <string>
#include <string_view>

// One line: every run of space (the runtime's test plus U+00A0, U+202F, U+3000) becomes one U+0020,
// none at either end.
std::u16string cleanSpacing(std::u16string_view text, const CharClass& chars);

// Lines end at LF (one trailing CR dropped; a final LF adds no line); the first appearance of each
// line is kept, compared exactly, joined with CR LF. An empty line that would come first is
// dropped, a later first empty line stays.
std::u16string removeDuplicateLines(std::u16string_view text);
