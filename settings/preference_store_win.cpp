/*
 * Moves preferences between the registry and gPreferences. loadPreferences must run first, because
 * suite reads and writes take their key path from gPreferences, and the Run value is looked up by
 * the product name stored there.
 */
#include "settings/preference_store_win.h"

#include "base/registry_read_win.h"
#include "base/utf16_win.h"
#include "settings/preferences.h"

#include <cstring>
#include <cwchar>
#include <vector>

namespace {

uint32_t readDword(const std::wstring& keyPath, const wchar_t* name, uint32_t defaultValue) {
    DWORD value = 0;
    DWORD size = sizeof value;
    if (RegGetValueW(HKEY_CURRENT_USER, keyPath.c_str(), name, RRF_RT_REG_DWORD, nullptr, &value, &size) != ERROR_SUCCESS)
        return defaultValue;
    return value;
}

bool writeDword(const std::wstring& keyPath, const wchar_t* name, uint32_t value) {
    const DWORD data = value;
    // RegSetKeyValueW creates the key when it is missing, so a first save needs no preparation.
    return RegSetKeyValueW(HKEY_CURRENT_USER, keyPath.c_str(), name, REG_DWORD, &data, sizeof data) == ERROR_SUCCESS;
}

std::u16string runningProgramPath() {
    std::vector<wchar_t> buffer(32768, L'\0');
    // A return equal to the buffer size means the path was cut off, and 0 means failure. Both give
    // an empty path rather than a wrong one.
    const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    return toU16(std::wstring_view(buffer.data(), length < buffer.size() ? length : 0));
}

}  // namespace

std::wstring suiteKey() { return toWide(gPreferences.suiteKeyPath); }

const std::wstring& programKey() {
    static const std::wstring key = toWide(kProgramKeyPath);
    return key;
}

void loadPreferences(const std::u16string& productName, int32_t productLetter) {
    gPreferences.productName = productName;
    // Has to be set before the loop below, since readPreference builds its key from it.
    gPreferences.suiteKeyPath = suiteKeyPathFor(productName);
    gPreferences.quotedProgramPath = quoteProgramPath(runningProgramPath());
    RawPreferenceValues raw;
    for (const PreferenceValue& value : kPreferenceValues) {
        const std::wstring name = toWide(value.name);
        // The table's member pointer picks the raw field, so a new value needs a table entry, not
        // another line here.
        raw.*value.field = readPreference(name.c_str(), preferenceDefault(value, productLetter));
    }
    foldPreferences(gPreferences, raw, productLetter);
}

uint32_t readPreference(const wchar_t* name, uint32_t defaultValue) { return readDword(suiteKey(), name, defaultValue); }
bool writePreference(const wchar_t* name, uint32_t value) { return writeDword(suiteKey(), name, value); }
uint32_t readAppSetting(const wchar_t* name, uint32_t defaultValue) { return readDword(programKey(), name, defaultValue); }
bool writeAppSetting(const wchar_t* name, uint32_t value) { return writeDword(programKey(), name, value); }

std::wstring readRunEntry() {
    // Sized by the registry, not by a fixed buffer: a long program path must still read back as
    // this program's own command, or the row could never be switched off again.
    const RegistryRead read = readRegistryValue(toWide(kRunKeyPath), toWide(gPreferences.productName), RRF_RT_REG_SZ);
    if (read.status == ERROR_FILE_NOT_FOUND) return L"";
    // A command of this program starts with a quotation mark, so "?" never equals it and
    // prepareLaunchFields treats the entry as managed elsewhere.
    if (read.status != ERROR_SUCCESS) return L"?";
    std::wstring text(read.data.size() / sizeof(wchar_t), L'\0');
    std::memcpy(text.data(), read.data.data(), text.size() * sizeof(wchar_t));
    // Cuts the text at its first null, which drops the terminator stored with the value.
    text.resize(std::wcslen(text.c_str()));
    return text;
}
