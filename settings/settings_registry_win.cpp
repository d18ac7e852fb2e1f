/*
 * Captures, writes and puts back the registry values behind the settings window. A read turns a
 * value into a record of state, type and bytes; a restore takes that record and rewrites, deletes
 * or leaves the value accordingly. The preference functions pair records with names purely by
 * position, so preferenceWrites must give the same order at the read and at the matching restore.
 */
#include "settings/settings_registry_win.h"

#include "base/registry_read_win.h"
#include "base/utf16_win.h"
#include "settings/preference_store_win.h"

namespace {

StoredRegistryValue readStored(const std::wstring& key, const std::wstring& name) {
    // RRF_NOEXPAND keeps the %NAME% parts of a REG_EXPAND_SZ value as they are, so a restore
    // writes back the stored text and not its expansion.
    RegistryRead read = readRegistryValue(key, name, RRF_RT_ANY | RRF_NOEXPAND, kStoredValueLimit);
    StoredRegistryValue stored;
    // Only this status keeps the default Absent, which a restore answers with a deletion; any
    // other error has to become Unreadable.
    if (read.status == ERROR_FILE_NOT_FOUND) return stored;
    if (read.status != ERROR_SUCCESS) {
        stored.state = StoredState::Unreadable;
        return stored;
    }
    stored.state = StoredState::Read;
    stored.type = read.type;
    stored.data = std::move(read.data);
    return stored;
}

void restoreStored(const std::wstring& key, const std::wstring& name, const StoredRegistryValue& value) {
    switch (value.state) {
    case StoredState::Read:
        RegSetKeyValueW(HKEY_CURRENT_USER, key.c_str(), name.c_str(), value.type,
                        value.data.empty() ? nullptr : value.data.data(), static_cast<DWORD>(value.data.size()));
        return;
    case StoredState::Absent:
        RegDeleteKeyValueW(HKEY_CURRENT_USER, key.c_str(), name.c_str());
        return;
    case StoredState::Unreadable:
        return;  // what it held is unknown: deleting or overwriting it could only lose more
    }
}

}  // namespace

std::array<StoredRegistryValue, 9> readStoredPreferences() {
    std::array<StoredRegistryValue, 9> values;
    const auto writes = preferenceWrites(gPreferences);
    const std::wstring key = suiteKey();
    for (size_t i = 0; i < writes.size(); ++i) values[i] = readStored(key, toWide(writes[i].name));
    return values;
}

void restoreStoredPreferences(const std::array<StoredRegistryValue, 9>& values) {
    const auto writes = preferenceWrites(gPreferences);
    const std::wstring key = suiteKey();
    for (size_t i = 0; i < writes.size(); ++i) restoreStored(key, toWide(writes[i].name), values[i]);
}

StoredRegistryValue readStoredRunEntry() {
    return readStored(toWide(kRunKeyPath), toWide(gPreferences.productName));
}

void restoreStoredRunEntry(const StoredRegistryValue& value) {
    restoreStored(toWide(kRunKeyPath), toWide(gPreferences.productName), value);
}

size_t writeChoicePreferences(const Preferences& prefs, PreferenceWriter write) {
    size_t written = 0;
    for (const PreferenceWrite& value : preferenceWrites(prefs)) {
        // If the fourth write fails the result is 3: the first three values are already in the
        // registry and the rest are untouched.
        if (!write(toWide(value.name).c_str(), value.value)) break;
        ++written;
    }
    return written;
}

bool writeRunEntry(const std::wstring& command) {
    const std::wstring key = toWide(kRunKeyPath);
    const std::wstring name = toWide(gPreferences.productName);
    // The size is in bytes and counts the terminator: a command of 3 characters gives (3 + 1) * 2
    // = 8.
    const auto bytes = static_cast<DWORD>((command.size() + 1) * sizeof(wchar_t));
    return RegSetKeyValueW(HKEY_CURRENT_USER, key.c_str(), name.c_str(), REG_SZ, command.c_str(), bytes) == ERROR_SUCCESS;
}

bool deleteRunEntry() {
    const std::wstring key = toWide(kRunKeyPath);
    const std::wstring name = toWide(gPreferences.productName);
    // A value that is already missing gives ERROR_FILE_NOT_FOUND, so it is reported as false.
    return RegDeleteKeyValueW(HKEY_CURRENT_USER, key.c_str(), name.c_str()) == ERROR_SUCCESS;
}
