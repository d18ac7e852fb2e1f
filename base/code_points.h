#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// UTF-16 text is counted in code units, but a character outside the Basic Multilingual Plane (most
// emoji) takes two: a high and a low surrogate. Cutting or deleting between them leaves half a
// character, which shows as a box and matches nothing.

inline bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
inline bool isLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The length of the longest prefix of at most `limit` code units that does not end between the two
// halves of a surrogate pair.
size_t wholeCodePointPrefix(std::u16string_view text, size_t limit);

// Removes the last character: both halves of a surrogate pair, otherwise one code unit. Nothing on
// an empty text.
void removeLastCodePoint(std::u16string& text);
