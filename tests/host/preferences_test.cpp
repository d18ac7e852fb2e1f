/*
 * Checks how stored 32-bit numbers become preferences and how preferences are written back.
 * Loading walks a table of names, takes the stored number or a default, and folds it into range:
 * choices wrap by remainder, the expiry time is clamped, an unusable hot key letter falls back to
 * the product's, and flags test for nonzero. Saving produces name and value pairs in a fixed
 * order.
 */
#include "settings/preferences.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

struct FoldRow {
    const char* name;
    // Unsigned, so that rows can give extreme values such as 0xFFFFFFFF directly.
    uint32_t stored;
    int32_t loaded;
};

TEST(Preferences, ChoicesFoldIntoRange) {
    // The theme is the unsigned remainder by 3: 5 gives 2, and 0xFFFFFFFF gives 0. Read as signed,
    // the latter would be -1 and leave a negative remainder.
    const FoldRow theme[] = {{"Theme 5", 5, 2}, {"Theme 2", 2, 2}, {"Theme 3", 3, 0}, {"Theme max", 0xFFFFFFFF, 0}};
    for (const auto& r : theme) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(foldTheme(r.stored), r.loaded);
    }
    const FoldRow accent[] = {{"Accent 7", 7, 2}, {"Accent 4", 4, 4}, {"Accent 5", 5, 0}, {"Accent max", 0xFFFFFFFF, 0}};
    for (const auto& r : accent) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(foldAccent(r.stored), r.loaded);
    }
    const FoldRow size[] = {{"Size 2", 2, 2}, {"Size 4", 4, 1}};
    for (const auto& r : size) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(foldTextSize(r.stored), r.loaded);
    }
    // There are four tints, so 6 gives 2, and 0xFFFFFFFF, one below a multiple of 4, gives 3.
    const FoldRow surface[] = {{"Surface 6", 6, 2}, {"Surface 3", 3, 3}, {"Surface max", 0xFFFFFFFF, 3}};
    for (const auto& r : surface) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(foldTint(r.stored), r.loaded);
    }
    // Glass runs from 0 to 100, so the divisor is 101: 250 - 2 x 101 = 48. Too large a value wraps
    // and does not stop at 100.
    const FoldRow glass[] = {{"Glass 101", 101, 0}, {"Glass 250", 250, 48}, {"Glass 100", 100, 100},
                             {"Glass 0", 0, 0},     {"Glass max", 0xFFFFFFFF, 67}};
    for (const auto& r : glass) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(foldGlass(r.stored), r.loaded);
    }
}

TEST(Preferences, HotKeyLetterFallsBackToTheProductLetter) {
    // The fallback 86 is 'V'. The full 32-bit value must lie in 65 to 90: 0xFFFFFF41 ends in the
    // byte for 'A' but is refused, and lower case is not converted.
    const FoldRow rows[] = {
        {"lower-case a", 97, 86}, {"digit 0", 48, 86},  {"Z kept", 90, 90},   {"A kept", 65, 65},
        {"before A", 64, 86},     {"after Z", 91, 86},  {"zero", 0, 86},
        {"low byte is a letter", 0xFFFFFF41, 86},      {"high bit set", 0x80000041, 86},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(foldHotKeyLetter(r.stored, 86), r.loaded);
    }
    EXPECT_TRUE(isValidHotKeyLetter('A'));
    EXPECT_TRUE(isValidHotKeyLetter('Z'));
    EXPECT_FALSE(isValidHotKeyLetter('a'));
    EXPECT_FALSE(isValidHotKeyLetter(-65));
}

TEST(Preferences, LifeIsClampedAsASignedNumber) {
    // Limits are 5 and 240 minutes. 0xFFFFFFFF is read as -1 and gives 5, where an unsigned
    // reading would give 240.
    const FoldRow rows[] = {
        {"1000", 1000, 240},     {"0", 0, 5},          {"-1", 0xFFFFFFFF, 5}, {"most negative", 0x80000000, 5},
        {"most positive", 0x7FFFFFFF, 240}, {"4", 4, 5}, {"5", 5, 5},         {"60", 60, 60},
        {"240", 240, 240},       {"241", 241, 240},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(foldExpiryMinutes(r.stored), r.loaded);
    }
}

TEST(Preferences, FlagsAreAnyNonzeroValue) {
    EXPECT_FALSE(foldFlag(0));
    EXPECT_TRUE(foldFlag(1));
    // Only the top bit is set, so narrowing the value or testing its lowest bit would lose it.
    EXPECT_TRUE(foldFlag(0x80000000));
}

// Walks the value table the way the registry loader does, over a fake store.
static Preferences loadFrom(const std::map<std::u16string, uint32_t>& store, int32_t letter) {
    RawPreferenceValues raw;
    for (const PreferenceValue& v : kPreferenceValues) {
        auto it = store.find(std::u16string(v.name));
        // field is a pointer to member, which lets one loop fill all the raw values. The letter is
        // needed here as a default for a missing entry and again in the fold for an unusable one.
        raw.*v.field = it != store.end() ? it->second : preferenceDefault(v, letter);
    }
    Preferences prefs;
    foldPreferences(prefs, raw, letter);
    return prefs;
}

TEST(Preferences, NoSuiteKeyGivesTheDefaults) {
    const Preferences p = loadFrom({}, 'V');
    EXPECT_EQ(p.theme, 0);
    EXPECT_EQ(p.accentChoice, 0);
    EXPECT_EQ(p.textSize, 0);
    EXPECT_EQ(p.tintChoice, 0);
    EXPECT_EQ(p.glass, 34);
    EXPECT_FALSE(p.compact);
    EXPECT_FALSE(p.reduceMotion);
    EXPECT_FALSE(p.simplified);
    EXPECT_EQ(p.hotKeyLetter, 'V');
    EXPECT_EQ(p.productLetter, 'V');
}

TEST(Preferences, EveryStoredValueReachesItsField) {
    // Several stored names differ from their fields: "Surface" sets the tint, "Still" reduces
    // motion and "Simple" sets simplified.
    const Preferences p = loadFrom({{u"Theme", 5}, {u"Accent", 7}, {u"Size", 2}, {u"Surface", 6}, {u"Glass", 250},
                                    {u"Key", 'K'}, {u"Compact", 1}, {u"Still", 2}, {u"Simple", 3}},
                                   'V');
    EXPECT_EQ(p.theme, 2);
    EXPECT_EQ(p.accentChoice, 2);
    EXPECT_EQ(p.textSize, 2);
    EXPECT_EQ(p.tintChoice, 2);
    EXPECT_EQ(p.glass, 48);
    EXPECT_EQ(p.hotKeyLetter, 'K');
    EXPECT_TRUE(p.compact);
    EXPECT_TRUE(p.reduceMotion);
    EXPECT_TRUE(p.simplified);

    // Another product's letter is the fallback for an unusable "Key".
    EXPECT_EQ(loadFrom({{u"Key", 97}}, 'Q').hotKeyLetter, 'Q');
}

TEST(Preferences, SaveWritesNineValuesInItsOrder) {
    Preferences p;
    p.hotKeyLetter = 'K';
    p.theme = 2;
    p.accentChoice = 4;
    p.textSize = 1;
    p.reduceMotion = true;
    p.simplified = false;
    p.glass = 100;
    p.tintChoice = 3;
    p.compact = true;
    const auto writes = preferenceWrites(p);
    // Loading looks values up by these same names, so renaming one would lose what users have
    // saved. Flags go out as 1 or 0.
    const PreferenceWrite expected[] = {{u"Key", 'K'},  {u"Theme", 2},  {u"Accent", 4},   {u"Size", 1},   {u"Still", 1},
                                        {u"Simple", 0}, {u"Glass", 100}, {u"Surface", 3}, {u"Compact", 1}};
    // Must hold before the loop, which indexes expected by the size of writes.
    ASSERT_EQ(writes.size(), std::size(expected));
    for (size_t i = 0; i < writes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(writes[i].name, expected[i].name);
        EXPECT_EQ(writes[i].value, expected[i].value);
    }
}

TEST(Preferences, KeyPaths) {
    EXPECT_EQ(suiteKeyPathFor(u"Tarnwell"), u"Software\\Fellmoor\\Preferences\\Tarnwell");
    // The quotes keep a path with spaces together as one program name on a command line.
    EXPECT_EQ(quoteProgramPath(u"C:\\Program Files\\Tarnwell\\Tarnwell.exe"),
              u"\"C:\\Program Files\\Tarnwell\\Tarnwell.exe\"");
    const AppSettings app;
    EXPECT_TRUE(app.openAtTopEdge);
    EXPECT_EQ(app.expiryMinutes, 60);
    EXPECT_FALSE(app.narrowRail);
}
