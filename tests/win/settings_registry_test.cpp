// Save changes against the real registry: the nine writes in order, and putting back what a failed
// save wrote (the nine values and the Run value) when the user then leaves without saving.
#include "settings/preference_store_win.h"
#include "settings/preferences.h"
#include "settings/settings_registry_win.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const wchar_t kSuiteKey[] = L"Software\\Fellmoor\\Preferences\\Tarnwell";
const wchar_t kRunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";

std::vector<std::wstring> gWritten;
size_t gFailAt = 0;  // 1-based index of the write that fails; 0: none

bool writeThenFail(const wchar_t* name, uint32_t value) {
    if (gWritten.size() + 1 == gFailAt) return false;
    gWritten.push_back(name);
    return writePreference(name, value);
}

class SettingsRegistry : public testing::Test {
protected:
    void SetUp() override {
        clear();
        loadPreferences(u"Tarnwell", 'V');
        gWritten.clear();
        gFailAt = 0;
    }
    void TearDown() override { clear(); }
    static void clear() {
        RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Fellmoor");
        RegDeleteKeyValueW(HKEY_CURRENT_USER, kRunKey, L"Tarnwell");
    }
    static bool exists(const wchar_t* name) {
        return RegGetValueW(HKEY_CURRENT_USER, kSuiteKey, name, RRF_RT_ANY, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
    }
};

}  // namespace

TEST_F(SettingsRegistry, AllNineWrittenInOrder) {
    gPreferences.theme = 2;
    gPreferences.compact = true;
    gPreferences.hotKeyLetter = 'K';
    EXPECT_EQ(writeChoicePreferences(gPreferences, writeThenFail), 9u);
    EXPECT_EQ(gWritten, (std::vector<std::wstring>{L"Key", L"Theme", L"Accent", L"Size", L"Still", L"Simple", L"Glass",
                                                   L"Surface", L"Compact"}));
    EXPECT_EQ(readPreference(L"Theme", 0), 2u);
    EXPECT_EQ(readPreference(L"Compact", 0), 1u);
    EXPECT_EQ(readPreference(L"Key", 0), static_cast<uint32_t>('K'));
    EXPECT_EQ(readPreference(L"Glass", 0), 34u);
}

TEST_F(SettingsRegistry, AFailedSaveIsUndoneValueByValue) {
    // At opening: Theme stored as 1, Glass as a string (another type), the rest absent.
    ASSERT_TRUE(writePreference(L"Theme", 1));
    const wchar_t glassText[] = L"odd";
    ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, kSuiteKey, L"Glass", REG_SZ, glassText, sizeof glassText), ERROR_SUCCESS);
    const auto atOpening = readStoredPreferences();

    gPreferences.theme = 2;
    gPreferences.accentChoice = 3;
    gFailAt = 5;  // "Still" fails after Key, Theme, Accent and Size were written
    EXPECT_EQ(writeChoicePreferences(gPreferences, writeThenFail), 4u);
    EXPECT_EQ(readPreference(L"Theme", 0), 2u);
    EXPECT_EQ(readPreference(L"Accent", 0), 3u);

    restoreStoredPreferences(atOpening);
    EXPECT_EQ(readPreference(L"Theme", 0), 1u);
    EXPECT_FALSE(exists(L"Key"));
    EXPECT_FALSE(exists(L"Accent"));
    EXPECT_FALSE(exists(L"Size"));
    EXPECT_FALSE(exists(L"Still"));
    wchar_t text[8] = {};
    DWORD size = sizeof text;
    EXPECT_EQ(RegGetValueW(HKEY_CURRENT_USER, kSuiteKey, L"Glass", RRF_RT_REG_SZ, nullptr, text, &size), ERROR_SUCCESS);
    EXPECT_STREQ(text, L"odd");
}

// Only a value that does not exist is absent. One that exists but cannot be read (here: more bytes
// than any preference has) is left as it is found: neither deleted nor put back. One of an odd shape
// that can be read goes back byte for byte.
TEST_F(SettingsRegistry, AValueThatCouldNotBeReadAtOpeningIsLeftAlone) {
    const DWORD64 wide = 7;
    const std::vector<BYTE> huge(kStoredValueLimit + 1, 0x5A);
    const auto hugeSize = static_cast<DWORD>(huge.size());
    ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, kSuiteKey, L"Theme", REG_BINARY, huge.data(), hugeSize), ERROR_SUCCESS);
    ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, kSuiteKey, L"Accent", REG_DWORD, &wide, sizeof wide), ERROR_SUCCESS);
    ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, kSuiteKey, L"Glass", REG_BINARY, huge.data(), hugeSize), ERROR_SUCCESS);
    // A type outside the seven a read names: Wine refuses to read it (ERROR_UNSUPPORTED_TYPE),
    // Windows reads it; either way it must still be there afterwards.
    const BYTE list[3] = {1, 2, 3};
    ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, kSuiteKey, L"Surface", REG_RESOURCE_LIST, list, sizeof list),
              ERROR_SUCCESS);
    const auto atOpening = readStoredPreferences();
    EXPECT_EQ(atOpening[0].state, StoredState::Absent);      // Key
    EXPECT_EQ(atOpening[1].state, StoredState::Unreadable);  // Theme
    EXPECT_EQ(atOpening[2].state, StoredState::Read);        // Accent
    EXPECT_EQ(atOpening[6].state, StoredState::Unreadable);  // Glass

    gPreferences.theme = 2;
    gPreferences.accentChoice = 4;
    gFailAt = 5;  // Key, Theme, Accent and Size written; Glass not reached
    ASSERT_EQ(writeChoicePreferences(gPreferences, writeThenFail), 4u);
    restoreStoredPreferences(atOpening);

    EXPECT_FALSE(exists(L"Key"));  // absent at opening: deleted again
    EXPECT_FALSE(exists(L"Size"));
    EXPECT_EQ(readPreference(L"Theme", 99), 2u) << "left as the save wrote it, not deleted";
    DWORD64 accent = 0;
    DWORD type = 0;
    DWORD size = sizeof accent;
    ASSERT_EQ(RegGetValueW(HKEY_CURRENT_USER, kSuiteKey, L"Accent", RRF_RT_ANY, &type, &accent, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));
    EXPECT_EQ(size, sizeof wide);
    EXPECT_EQ(accent, wide);
    size = 0;
    ASSERT_EQ(RegGetValueW(HKEY_CURRENT_USER, kSuiteKey, L"Glass", RRF_RT_ANY, &type, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_BINARY));
    EXPECT_EQ(size, hugeSize) << "never read, never touched";
    // Asked the plain way, which takes any type.
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, kSuiteKey, 0, KEY_QUERY_VALUE, &key), ERROR_SUCCESS);
    BYTE surface[8] = {};
    size = sizeof surface;
    const LSTATUS status = RegQueryValueExW(key, L"Surface", nullptr, &type, surface, &size);
    RegCloseKey(key);
    ASSERT_EQ(status, ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_RESOURCE_LIST));
    EXPECT_EQ(std::vector<BYTE>(surface, surface + size), std::vector<BYTE>(list, list + sizeof list));
}

TEST_F(SettingsRegistry, TheRunValueIsPutBackAsItWasOrDeleted) {
    const std::wstring ours = L"\"C:\\Program Files\\Tarnwell\\Tarnwell.exe\"";
    // Absent at opening; Save wrote it.
    StoredRegistryValue atOpening = readStoredRunEntry();
    EXPECT_EQ(atOpening.state, StoredState::Absent);
    ASSERT_TRUE(writeRunEntry(ours));
    restoreStoredRunEntry(atOpening);
    EXPECT_EQ(readRunEntry(), L"");

    // Present at opening; Save deleted it.
    ASSERT_TRUE(writeRunEntry(ours));
    atOpening = readStoredRunEntry();
    EXPECT_EQ(atOpening.state, StoredState::Read);
    ASSERT_TRUE(deleteRunEntry());
    restoreStoredRunEntry(atOpening);
    EXPECT_EQ(readRunEntry(), ours);
    DWORD type = 0;
    ASSERT_EQ(RegGetValueW(HKEY_CURRENT_USER, kRunKey, L"Tarnwell", RRF_RT_ANY, &type, nullptr, nullptr), ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
}

TEST_F(SettingsRegistry, RunEntryWrittenQuotedAndDeleted) {
    ASSERT_TRUE(writeRunEntry(L"\"C:\\Program Files\\Tarnwell\\Tarnwell.exe\""));
    EXPECT_EQ(readRunEntry(), L"\"C:\\Program Files\\Tarnwell\\Tarnwell.exe\"");
    EXPECT_TRUE(deleteRunEntry());
    EXPECT_EQ(readRunEntry(), L"");
    EXPECT_FALSE(deleteRunEntry());  // nothing left to delete
}
