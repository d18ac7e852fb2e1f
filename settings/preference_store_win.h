#pragma once
#include <windows.h>

#include <cstdint>
#include <string>

// Registry access for the preferences (suite key) and the program's own options (program key),
// all under HKEY_CURRENT_USER. Reads never fail: any problem gives the default.

// Fills gPreferences for this product; the first thing the process does.
void loadPreferences(const std::u16string& productName, int32_t productLetter);

uint32_t readPreference(const wchar_t* name, uint32_t defaultValue);
bool writePreference(const wchar_t* name, uint32_t value);
// The suite key's path under HKEY_CURRENT_USER, as loadPreferences set it.
std::wstring suiteKey();
// The program key's path under HKEY_CURRENT_USER, for the values kept beside its options.
const std::wstring& programKey();
uint32_t readAppSetting(const wchar_t* name, uint32_t defaultValue);
bool writeAppSetting(const wchar_t* name, uint32_t value);

// The Run value named after the product: its text of any length, "" when absent, "?" when
// unreadable (another type, access denied).
std::wstring readRunEntry();
