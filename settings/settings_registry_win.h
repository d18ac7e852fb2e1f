#pragma once
// What Save changes and leaving without saving do to the registry: the nine preference writes,
// putting back the values a failed save wrote, and the Run value.
#include <windows.h>

#include "settings/preferences.h"
#include "settings/settings_state_win.h"

#include <array>
#include <string>

// The nine values of the suite key, in the order Save changes writes them, as they are now.
std::array<StoredRegistryValue, 9> readStoredPreferences();
// Writes each value back as it was (type and bytes), or deletes it when it was absent.
void restoreStoredPreferences(const std::array<StoredRegistryValue, 9>& values);

using PreferenceWriter = bool (*)(const wchar_t* name, uint32_t value);
// Writes the nine values in order and stops at the first failure; the number written.
size_t writeChoicePreferences(const Preferences& prefs, PreferenceWriter write);

// The Run value named after the product: set to the command (REG_SZ with its terminator), or
// deleted. True on ERROR_SUCCESS.
bool writeRunEntry(const std::wstring& command);
bool deleteRunEntry();
