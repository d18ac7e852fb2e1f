/*
 * Pins down how settings items are worded, changed, reset and restored, with the state held in a
 * Preferences value that the caller passes in. An item id such as 101 links the functions:
 * valueText words the stored value, choiceMenu lists what can be picked, and applyChoice writes a
 * picked command back. Menu commands are the value plus one, which leaves 0 free to mean a
 * dismissed menu. The slider and arrow-key functions work on a bare glass percentage instead.
 */
#include "settings/settings_items.h"

#include <gtest/gtest.h>

namespace {
// Sets four fields and leaves the rest to Preferences' own initial values, which the first table
// of texts relies on. V and 34 matter beyond this helper, because resetting a section has to bring
// them back.
Preferences defaults() {
    Preferences p;
    p.productName = u"Tarnwell";
    p.productLetter = 'V';
    p.hotKeyLetter = 'V';
    p.glass = 34;
    return p;
}
}  // namespace

TEST(SettingsItems, ValueTexts) {
    Preferences p = defaults();
    const struct {
        int32_t id;
        const char16_t* text;
    } atDefaults[] = {
        {101, u"System"}, {102, u"App colour"}, {103, u"Standard"}, {104, u"Ctrl + Alt + V"}, {105, u"Off"},
        {106, u"Off"},    {107, u"Off"},        {108, u"Neutral"},  {109, u"34%"},            {110, u"Comfortable"},
    };
    for (const auto& r : atDefaults) {
        SCOPED_TRACE(r.id);
        EXPECT_EQ(valueText(r.id, p, false), r.text);
    }
    p.theme = 2;
    p.accentChoice = 3;
    p.textSize = 1;
    p.hotKeyLetter = 'K';
    p.reduceMotion = true;
    p.tintChoice = 1;
    p.glass = 0;
    p.compact = true;
    EXPECT_EQ(valueText(101, p, false), u"Dark");
    EXPECT_EQ(valueText(102, p, false), u"Rose");
    EXPECT_EQ(valueText(103, p, false), u"Larger   110%");
    p.textSize = 2;
    EXPECT_EQ(valueText(103, p, false), u"Large   120%");
    EXPECT_EQ(valueText(104, p, false), u"Ctrl + Alt + K");
    EXPECT_EQ(valueText(105, p, false), u"On");
    // Item 107 reads its state from the third argument, so it turns On here although nothing in p
    // was set for it.
    EXPECT_EQ(valueText(107, p, true), u"On");
    EXPECT_EQ(valueText(108, p, false), u"Glacier");
    EXPECT_EQ(valueText(109, p, false), u"0%");
    EXPECT_EQ(valueText(110, p, false), u"Compact");
    EXPECT_EQ(itemControlText(101, p, false), u"Theme  Dark");
    EXPECT_EQ(itemControlText(107, p, true), u"Launch at sign-in  On");
}

TEST(SettingsItems, MenusCheckTheCurrentValueAndCommandsAreValuePlusOne) {
    Preferences p = defaults();
    p.accentChoice = 3;
    const auto accent = choiceMenu(102, p);
    ASSERT_EQ(accent.size(), 5u);
    EXPECT_EQ(accent[3].text, u"Rose");
    EXPECT_EQ(accent[3].command, 4u);
    EXPECT_TRUE(accent[3].checked);
    EXPECT_FALSE(accent[0].checked);

    const auto shortcut = choiceMenu(104, p);
    ASSERT_EQ(shortcut.size(), 26u);
    EXPECT_EQ(shortcut.front().text, u"Ctrl + Alt + A");
    // For the shortcut the value is the letter's code, not its place in the list: A is 65, so its
    // command is 66, while V sits at index 21.
    EXPECT_EQ(shortcut.front().command, static_cast<uint32_t>('A' + 1));
    EXPECT_TRUE(shortcut['V' - 'A'].checked);

    const auto glass = choiceMenu(109, p);
    ASSERT_EQ(glass.size(), 11u);
    EXPECT_EQ(glass.back().text, u"100%");
    // The command carries the percentage itself, 100 + 1, and not the entry's index of 10.
    EXPECT_EQ(glass.back().command, 101u);
    // 34 is not a step of ten: nothing is checked.
    for (const auto& entry : glass) EXPECT_FALSE(entry.checked);

    EXPECT_EQ(choiceMenu(101, p).size(), 3u);
    EXPECT_EQ(choiceMenu(103, p).size(), 3u);
    EXPECT_EQ(choiceMenu(108, p).size(), 4u);
    // Two-state items have no menu and answer with an empty list.
    EXPECT_TRUE(choiceMenu(105, p).empty());
    EXPECT_TRUE(choiceMenu(110, p).empty());
}

// The result tells whether the preference was set. Command 3 becomes theme 3 - 1 = 2, and a
// refused command must leave the earlier value in place.
TEST(SettingsItems, ApplyChoiceSetsOnlyOfferedValues) {
    Preferences p = defaults();
    EXPECT_TRUE(applyChoice(101, 3, p));
    EXPECT_EQ(p.theme, 2);
    EXPECT_FALSE(applyChoice(101, 0, p));  // dismissed
    EXPECT_EQ(p.theme, 2);
    EXPECT_FALSE(applyChoice(101, 4, p));  // not in the menu
    EXPECT_EQ(p.theme, 2);
    EXPECT_TRUE(applyChoice(104, 'K' + 1, p));
    EXPECT_EQ(p.hotKeyLetter, 'K');
    EXPECT_TRUE(applyChoice(109, 101, p));
    EXPECT_EQ(p.glass, 100);
    EXPECT_FALSE(applyChoice(109, 36, p));  // 35 % is not offered
    EXPECT_TRUE(applyChoice(108, 4, p));
    EXPECT_EQ(p.tintChoice, 3);
    EXPECT_FALSE(applyChoice(105, 1, p));
}

TEST(SettingsItems, ResetSectionPerSection) {
    Preferences changed = defaults();
    changed.theme = 2;
    changed.accentChoice = 4;
    changed.tintChoice = 3;
    changed.glass = 90;
    changed.compact = true;
    changed.textSize = 2;
    changed.reduceMotion = true;
    changed.simplified = true;
    changed.hotKeyLetter = 'K';

    {
        SCOPED_TRACE("Appearance");
        Preferences p = changed;
        bool launch = true;
        // False is passed as the registered launch state while launch is true, so launch would
        // change if this section touched it.
        resetSection(0, p, launch, false);
        EXPECT_EQ(p.theme, 0);
        EXPECT_EQ(p.accentChoice, 0);
        EXPECT_EQ(p.tintChoice, 0);
        EXPECT_EQ(p.glass, 34);
        EXPECT_FALSE(p.compact);
        EXPECT_EQ(p.textSize, 2);  // other sections untouched
        EXPECT_EQ(p.hotKeyLetter, 'K');
        EXPECT_TRUE(launch);
    }
    {
        SCOPED_TRACE("Accessibility");
        Preferences p = changed;
        bool launch = true;
        resetSection(1, p, launch, false);
        EXPECT_EQ(p.textSize, 0);
        EXPECT_FALSE(p.reduceMotion);
        EXPECT_FALSE(p.simplified);
        EXPECT_EQ(p.theme, 2);
        EXPECT_TRUE(launch);
    }
    {
        SCOPED_TRACE("Startup & keys");
        Preferences p = changed;
        bool launch = true;
        resetSection(2, p, launch, false);
        EXPECT_EQ(p.hotKeyLetter, 'V');
        EXPECT_FALSE(launch);  // back to what the registry says
        // Running the section again with true shows that launch is copied from the argument, not
        // merely cleared.
        resetSection(2, p, launch, true);
        EXPECT_TRUE(launch);
        EXPECT_EQ(p.glass, 90);
    }
}

TEST(SettingsItems, SnapshotRestoresAllNineChoices) {
    Preferences p = defaults();
    const ChoiceSnapshot at = takeSnapshot(p);
    // The fields all move away from their defaults, so a captured field that restoreSnapshot
    // skipped would show up in the comparison below.
    p.theme = 2;
    p.accentChoice = 1;
    p.textSize = 2;
    p.tintChoice = 2;
    p.glass = 0;
    p.hotKeyLetter = 'Q';
    p.compact = p.reduceMotion = p.simplified = true;
    restoreSnapshot(p, at);
    EXPECT_EQ(takeSnapshot(p), at);
    EXPECT_EQ(takeSnapshot(p), takeSnapshot(defaults()));
}

// At scale 96 the track runs from 11 to 115, so x 37 gives 26 * 100 / 104 = 25. At 144 the ends
// round to 17 and 173, and x 18 gives 100 / 156 = 0.64, rounded to 1. Positions outside the track
// clamp to 0 or 100.
TEST(SettingsItems, GlassSliderFromDragAtScales96And144) {
    const struct {
        int32_t scale, x, glass;
    } rows[] = {
        {96, 0, 0},     {96, 11, 0},     {96, 63, 50},   {96, 115, 100}, {96, 200, 100}, {96, -40, 0},
        {96, 37, 25},   {144, 16, 0},    {144, 17, 0},   {144, 18, 1},   {144, 95, 50},  {144, 173, 100}, {144, 172, 99}, {144, 500, 100},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << "scale " << r.scale << " x " << r.x);
        EXPECT_EQ(glassFromSliderX(r.x, r.scale), r.glass);
    }
    EXPECT_TRUE(pressGrabsGlassThumb(121, 96));
    // The right limit is exclusive and scales with the DPI: 122 at 96 becomes 183 at 144.
    EXPECT_FALSE(pressGrabsGlassThumb(122, 96));
    EXPECT_TRUE(pressGrabsGlassThumb(182, 144));
    EXPECT_FALSE(pressGrabsGlassThumb(183, 144));
}

TEST(SettingsItems, ArrowKeysStepGlassByFiveWithinRange) {
    // A step adds five to the current value without snapping to a multiple of five. Overshoot is
    // clamped: 98 + 5 gives 100 and 3 - 5 gives 0.
    EXPECT_EQ(steppedGlass(34, 1), 39);
    EXPECT_EQ(steppedGlass(34, -1), 29);
    EXPECT_EQ(steppedGlass(98, 1), 100);
    EXPECT_EQ(steppedGlass(3, -1), 0);
}
