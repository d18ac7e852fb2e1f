#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// Longest clipboard text the program reads for Smart Paste and the text tools, in code units.
inline constexpr size_t kMaxReadTextUnits = 131'072;

// How many code units of a CF_UNICODETEXT block of `sizeBytes` bytes may be looked at while
// searching for the terminating NUL: never past the block, and never more than one unit past the
// longest accepted text.
size_t textScanLimit(size_t sizeBytes);

// The text of a CF_UNICODETEXT block as another program left it: the code units before the first
// NUL, or empty unless that NUL lies inside the block, the text is at most kMaxReadTextUnits long
// and the size is a whole number of code units. Reads no byte at or past `sizeBytes`.
std::u16string textFromClipboardBlock(const uint8_t* block, size_t sizeBytes);
