// The preference store against the real registry of a fresh Wine prefix.
#include "settings/preference_store_win.h"
#include "settings/preferences.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const wchar_t kSuiteKey[] = L"Software\\Fellmoor\\Preferences\\Tarnwell";
const wchar_t kProgramKey[] = L"Software\\Fellmoor\\Tarnwell";
const wchar_t kRunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";

// The keys are real ones under HKEY_CURRENT_USER, so each test starts and ends with them removed.
// The global gPreferences is not reset here and keeps what the last loadPreferences call put in
// it.
class PreferenceStore : public testing::Test {
protected:
    void SetUp() override { clear(); }
    void TearDown() override { clear(); }
    static void clear() {
        // The results are not checked, because a key that does not exist yet is the normal case.
        RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Fellmoor");
        // Only this one value goes: the Run key is shared with other programs' startup entries.
        RegDeleteKeyValueW(HKEY_CURRENT_USER, kRunKey, L"Tarnwell");
    }
    // RegSetKeyValueW creates a missing key, so tests can store a value straight after clear().
    static void setDword(const wchar_t* key, const wchar_t* name, DWORD value) {
        ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, key, name, REG_DWORD, &value, sizeof value), ERROR_SUCCESS);
    }
    // The size is in bytes and counts the terminating null: L"2" is stored as 4 bytes.
    static void setString(const wchar_t* key, const wchar_t* name, const std::wstring& value) {
        ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, key, name, REG_SZ, value.c_str(),
                                  static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t))),
                  ERROR_SUCCESS);
    }
};

}  // namespace

TEST_F(PreferenceStore, DefaultsWithNoKeyAtAll) {
    loadPreferences(u"Tarnwell", 'V');
    EXPECT_EQ(gPreferences.suiteKeyPath, u"Software\\Fellmoor\\Preferences\\Tarnwell");
    EXPECT_EQ(gPreferences.theme, 0);
    EXPECT_EQ(gPreferences.accentChoice, 0);
    EXPECT_EQ(gPreferences.textSize, 0);
    EXPECT_EQ(gPreferences.tintChoice, 0);
    EXPECT_EQ(gPreferences.glass, 34);
    EXPECT_FALSE(gPreferences.compact);
    EXPECT_FALSE(gPreferences.reduceMotion);
    EXPECT_FALSE(gPreferences.simplified);
    EXPECT_EQ(gPreferences.hotKeyLetter, 'V');
    EXPECT_EQ(readPreference(L"Welcomed", 0), 0u);
    // A missing value yields the caller's own fallback, here 1, not zero.
    EXPECT_EQ(readAppSetting(L"Edge", 1), 1u);
    EXPECT_EQ(readAppSetting(L"Life", 60), 60u);
    EXPECT_EQ(readRunEntry(), L"");
    // The quoted path names this very program.
    ASSERT_GE(gPreferences.quotedProgramPath.size(), 2u);
    // The size check above keeps front() and back() off an empty string and makes the two quotes
    // separate characters.
    EXPECT_EQ(gPreferences.quotedProgramPath.front(), u'"');
    EXPECT_EQ(gPreferences.quotedProgramPath.back(), u'"');
}

TEST_F(PreferenceStore, SuiteKeyFollowsTheProductLoadedLast) {
    loadPreferences(u"Tarnwell", 'V');
    EXPECT_EQ(suiteKey(), kSuiteKey);
    loadPreferences(u"Other", 'V');
    EXPECT_EQ(suiteKey(), L"Software\\Fellmoor\\Preferences\\Other");
    loadPreferences(u"Tarnwell", 'V');
    EXPECT_EQ(suiteKey(), kSuiteKey);
}

// Too large a choice ends at 2 and does not wrap: 7 modulo 3 would give 1. Glass 250 stops at 48,
// and key 97, a lowercase 'a', gives way to the 'V' passed in. Any mix-up of names shows too, as
// "Surface" fills tintChoice and "Still" fills reduceMotion.
TEST_F(PreferenceStore, StoredValuesAreFoldedIntoRange) {
    setDword(kSuiteKey, L"Theme", 5);
    setDword(kSuiteKey, L"Accent", 7);
    setDword(kSuiteKey, L"Surface", 6);
    setDword(kSuiteKey, L"Glass", 250);
    setDword(kSuiteKey, L"Key", 97);
    setDword(kSuiteKey, L"Still", 9);
    loadPreferences(u"Tarnwell", 'V');
    EXPECT_EQ(gPreferences.theme, 2);
    EXPECT_EQ(gPreferences.accentChoice, 2);
    EXPECT_EQ(gPreferences.tintChoice, 2);
    EXPECT_EQ(gPreferences.glass, 48);
    EXPECT_EQ(gPreferences.hotKeyLetter, 'V');
    EXPECT_TRUE(gPreferences.reduceMotion);
}

TEST_F(PreferenceStore, ValueOfAnotherTypeIsIgnored) {
    // The text "2" would be a valid theme as a number, so a result of 0 shows it was not
    // converted.
    setString(kSuiteKey, L"Theme", L"2");
    loadPreferences(u"Tarnwell", 'V');
    EXPECT_EQ(gPreferences.theme, 0);
}

TEST_F(PreferenceStore, WritesCreateTheKeyAndReadBack) {
    EXPECT_TRUE(writePreference(L"Glass", 77));
    // 77 comes back unfolded, though loading caps glass at 48: range checks belong to the load,
    // not to this read.
    EXPECT_EQ(readPreference(L"Glass", 34), 77u);
    EXPECT_TRUE(writeAppSetting(L"Life", 240));
    EXPECT_EQ(readAppSetting(L"Life", 60), 240u);
    setDword(kProgramKey, L"Life", 0xFFFFFFFF);
    // The stored value exists, so the fallback of 60 plays no part and the folding alone gives 5.
    EXPECT_EQ(foldExpiryMinutes(readAppSetting(L"Life", 60)), 5);
}

TEST_F(PreferenceStore, RunEntryReadsItsTextOfAnyLengthOrQuestionMark) {
    loadPreferences(u"Tarnwell", 'V');
    setString(kRunKey, L"Tarnwell", L"\"C:\\Tarnwell.exe\"");
    EXPECT_EQ(readRunEntry(), L"\"C:\\Tarnwell.exe\"");
    // With its null, this text fills exactly 1024 characters; the next one needs one more, and the
    // long command has 4018 before its null.
    setString(kRunKey, L"Tarnwell", std::wstring(1023, L'x'));
    EXPECT_EQ(readRunEntry(), std::wstring(1023, L'x'));
    // A long program path still reads back whole, so the program recognises its own command.
    setString(kRunKey, L"Tarnwell", std::wstring(1024, L'x'));
    EXPECT_EQ(readRunEntry(), std::wstring(1024, L'x'));
    const std::wstring longCommand = L"\"C:\\" + std::wstring(4000, L'd') + L"\\Tarnwell.exe\"";
    setString(kRunKey, L"Tarnwell", longCommand);
    EXPECT_EQ(readRunEntry(), longCommand);
    // An empty entry reads the same as a missing one, while a value that is not text reads as "?".
    setString(kRunKey, L"Tarnwell", L"");
    EXPECT_EQ(readRunEntry(), L"");
    setDword(kRunKey, L"Tarnwell", 1);
    EXPECT_EQ(readRunEntry(), L"?");
}
