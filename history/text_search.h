#pragma once
#include <string_view>

// Whether `needle` occurs in `haystack`, code unit for code unit; an empty needle is found
// everywhere. Fifty previews of up to 131,071 units are searched on every paint of the Clipboard
// page, so candidates are filtered a block at a time on the needle's first and last unit (a loop
// the compiler turns into vector compares) before any full comparison.
bool containsText(std::u16string_view haystack, std::u16string_view needle);
