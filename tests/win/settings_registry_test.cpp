// Save changes against the real registry: the nine writes in order, and putting back what a failed
// save wrote when the user then leaves without saving.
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

TEST_F(SettingsRegistry, RunEntryWrittenQuotedAndDeleted) {
    ASSERT_TRUE(writeRunEntry(L"\"C:\\Program Files\\Tarnwell\\Tarnwell.exe\""));
    EXPECT_EQ(readRunEntry(), L"\"C:\\Program Files\\Tarnwell\\Tarnwell.exe\"");
    EXPECT_TRUE(deleteRunEntry());
    EXPECT_EQ(readRunEntry(), L"");
    EXPECT_FALSE(deleteRunEntry());  // nothing left to delete
}
