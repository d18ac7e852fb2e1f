#include "smartpaste/char_class.h"

#include <cwctype>

namespace {

// wchar_t is 16 bits here, so every code unit maps onto a wint_t unchanged.
bool crtIsSpace(char16_t c) { return std::iswspace(static_cast<std::wint_t>(c)) != 0; }
bool crtIsLetter(char16_t c) { return std::iswalpha(static_cast<std::wint_t>(c)) != 0; }

}  // namespace

CharClass runtimeCharClass() { return CharClass{crtIsSpace, crtIsLetter}; }
