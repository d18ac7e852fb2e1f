#pragma once
// What Save changes and leaving without saving do to the registry: the nine preference writes,
// putting back the values a failed save wrote, and the Run value.
#include <windows.h>

#include "settings/preferences.h"
#include "settings/settings_state_win.h"

#include <array>
#include <string>

// Values larger than this are no preference of ours: they count as unreadable and are left alone.
inline constexpr DWORD kStoredValueLimit = 64 * 1024;

// The nine values of the suite key, in the order Save changes writes them, as they are now.
std::array<StoredRegistryValue, 9> readStoredPreferences();
// Writes each value back as it was (type and bytes), deletes it when it was absent, and leaves it
// alone when it could not be read.
void restoreStoredPreferences(const std::array<StoredRegistryValue, 9>& values);
// The Run value named after the product, as it is now, and putting it back the same way.
StoredRegistryValue readStoredRunEntry();
void restoreStoredRunEntry(const StoredRegistryValue& value);

using PreferenceWriter = bool (*)(const wchar_t* name, uint32_t value);
// Writes the nine values in order and stops at the first failure; the number written.
size_t writeChoicePreferences(const Preferences& prefs, PreferenceWriter write);

// The Run value named after the product: set to the command (REG_SZ with its terminator), or
// deleted. True on ERROR_SUCCESS.
bool writeRunEntry(const std::wstring& command);
bool deleteRunEntry();
