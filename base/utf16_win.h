#pragma once
#include <string>
#include <string_view>

// The portable core holds text as UTF-16 in std::u16string; Win32 takes wchar_t, which is the
// same 16-bit unit on Windows. Copy across rather than alias the two types.
inline std::wstring toWide(std::u16string_view text) { return std::wstring(text.begin(), text.end()); }
inline std::u16string toU16(std::wstring_view text) { return std::u16string(text.begin(), text.end()); }
