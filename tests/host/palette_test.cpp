/*
 * Pins the colours derived from one AppearanceInputs value. Two functions read the same inputs:
 * paletteFor gives colours with red in the highest of the three bytes, while settingsPaletteFor
 * gives GDI order with blue there, so many expectations for the latter go through swapRedBlue.
 * Brightness, taken from the theme, the system setting or the high-contrast window colour, picks
 * the light or dark column for tint, accent and text. High contrast bypasses those columns and
 * uses the four system colours.
 */
#include "settings/palette.h"

#include <gtest/gtest.h>

TEST(Palette, SwapRedBlue) {
    // The input's top byte is dropped, so 0xFF123456 and 0x123456 both give 0x563412. Green stays
    // put, and swapping twice restores a 24-bit colour.
    const struct {
        uint32_t in, out;
    } rows[] = {{0x123456, 0x563412}, {0xFF123456, 0x563412}, {0x0000FF, 0xFF0000}, {0, 0}, {0x00FF00, 0x00FF00}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.in);
        EXPECT_EQ(swapRedBlue(r.in), r.out);
    }
}

TEST(Palette, DarkAppearance) {
    // Theme 0 follows systemDark, 1 forces light and 2 forces dark. High contrast overrides them
    // all and adds up the window colour's three bytes: 0x7F7F7F gives 3 x 127 = 381, still dark,
    // while 0x807F7F gives 382 and is light.
    const struct {
        const char* name;
        bool systemDark;
        int32_t theme;
        bool highContrast;
        uint32_t window;
        bool dark;
    } rows[] = {
        {"System follows light apps", false, 0, false, 0, false},
        {"System follows dark apps", true, 0, false, 0, true},
        {"Light over dark apps", true, 1, false, 0, false},
        {"Dark over light apps", false, 2, false, 0, true},
        {"high contrast black", false, 1, true, 0x000000, true},
        {"high contrast white", true, 2, true, 0xFFFFFF, false},
        {"high contrast sum 381", false, 1, true, 0x7F7F7F, true},
        {"high contrast sum 382", true, 2, true, 0x807F7F, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(isDarkAppearance(r.systemDark, r.theme, r.highContrast, r.window), r.dark);
    }
}

TEST(Palette, LightColumn) {
    AppearanceInputs in;
    const Palette p = paletteFor(in);
    EXPECT_FALSE(p.isDark);
    EXPECT_EQ(p.background, 0xF5F5F5u);
    EXPECT_EQ(p.rail, 0xEBEBEBu);
    EXPECT_EQ(p.surface, 0xFFFFFFu);
    EXPECT_EQ(p.control, 0xFFFFFFu);
    EXPECT_EQ(p.activeFill, 0xDEDEDEu);
    EXPECT_EQ(p.border, 0xE4E4E4u);
    EXPECT_EQ(p.text, 0x1B1B1Bu);
    EXPECT_EQ(p.mutedText, 0x595959u);
    EXPECT_EQ(p.accent, 0x006D4Eu);
    EXPECT_EQ(p.onAccent, 0xFFFFFFu);
}

TEST(Palette, DarkThemeOverLightApps) {
    AppearanceInputs in;
    // systemDark stays false, so theme 2 alone must select the dark column.
    in.theme = 2;
    const Palette p = paletteFor(in);
    EXPECT_TRUE(p.isDark);
    EXPECT_EQ(p.background, 0x282828u);
    EXPECT_EQ(p.rail, 0x383838u);
    EXPECT_EQ(p.surface, 0x343434u);
    EXPECT_EQ(p.control, 0x414141u);
    EXPECT_EQ(p.activeFill, 0x505050u);
    EXPECT_EQ(p.border, 0x454545u);
    EXPECT_EQ(p.text, 0xFAFAFAu);
    EXPECT_EQ(p.mutedText, 0xC2C2C2u);
    EXPECT_EQ(p.accent, 0x5CD9AEu);  // bright column
    EXPECT_EQ(p.onAccent, 0x101010u);
}

TEST(Palette, HighContrastTakesEverySlotFromTheSystem) {
    AppearanceInputs in;
    in.theme = 1;  // ignored in high contrast
    // Accent and tint are set away from their defaults to show that high contrast ignores them
    // too.
    in.accentChoice = 3;
    in.tintChoice = 2;
    in.highContrast = true;
    in.system = {0x000000, 0x00FFFF, 0xFF8000, 0x000001};  // GDI order, as GetSysColor gives them
    const Palette p = paletteFor(in);
    EXPECT_TRUE(p.isDark);
    for (uint32_t slot : {p.background, p.rail, p.surface, p.control, p.activeFill}) EXPECT_EQ(slot, 0x000000u);
    // The system colour 0x00FFFF is yellow in GDI order, so this palette must hold it swapped, as
    // 0xFFFF00.
    for (uint32_t slot : {p.border, p.text, p.mutedText}) EXPECT_EQ(slot, 0xFFFF00u);
    EXPECT_EQ(p.accent, 0x0080FFu);
    EXPECT_EQ(p.onAccent, 0x010000u);

    // This palette is in GDI order already, so the system values arrive unswapped.
    const SettingsPalette s = settingsPaletteFor(in);
    for (uint32_t slot : {s.background, s.sidebar, s.surface, s.control}) EXPECT_EQ(slot, 0x000000u);
    for (uint32_t slot : {s.text, s.mutedText, s.divider}) EXPECT_EQ(slot, 0x00FFFFu);
    EXPECT_EQ(s.accent, 0xFF8000u);
    EXPECT_EQ(s.onAccent, 0x000001u);

    // The bytes add up to 224 + 255 + 255 = 734, well above 381, so isDark turns false although
    // nothing but the window colour changed.
    in.system.window = 0xE0FFFF;  // a light high-contrast theme
    EXPECT_FALSE(paletteFor(in).isDark);
    EXPECT_EQ(paletteFor(in).background, 0xFFFFE0u);
}

TEST(Palette, EachAccentOnLightAndDark) {
    const struct {
        const char* name;
        uint32_t deep, bright;
    } rows[] = {
        {"App colour", 0x006D4E, 0x5CD9AE}, {"Violet", 0x5C3AB0, 0xBBA7FF}, {"Teal", 0x006D5E, 0x5ADAC1},
        {"Rose", 0xA6355D, 0xFF9BC2},       {"Amber", 0x8F4D00, 0xFFB964},
    };
    // The index is the accent choice itself, so the rows must stay in the order of the choices.
    for (int32_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(rows[i].name);
        AppearanceInputs in;
        in.accentChoice = i;
        EXPECT_EQ(paletteFor(in).accent, rows[i].deep);
        EXPECT_EQ(settingsPaletteFor(in).accent, swapRedBlue(rows[i].deep));
        in.systemDark = true;
        EXPECT_EQ(paletteFor(in).accent, rows[i].bright);
        EXPECT_EQ(settingsPaletteFor(in).accent, swapRedBlue(rows[i].bright));
    }
}

TEST(Palette, AccentColumnFollowsTheBaseBrightness) {
    // The base colour's own brightness picks the shade: accentBase(false) must count as dark to
    // give the deep one, accentBase(true) as bright. The result is in GDI order.
    EXPECT_EQ(accentColour(accentBase(false), 4, false, 0), swapRedBlue(0x8F4D00));
    EXPECT_EQ(accentColour(accentBase(true), 4, false, 0), swapRedBlue(0xFFB964));
    // 0x84 is 132 and 0x83 is 131, so one step in a single byte crosses the limit. It is not the
    // 381 limit used for the high-contrast window.
    EXPECT_EQ(accentColour(0x848483, 1, false, 0), swapRedBlue(0x5C3AB0));  // sum 395: deep
    EXPECT_EQ(accentColour(0x848484, 1, false, 0), swapRedBlue(0xBBA7FF));  // sum 396: bright
    // In high contrast the last argument comes back as given, without a swap.
    EXPECT_EQ(accentColour(accentBase(false), 1, true, 0x123456), 0x123456u);
}

TEST(Palette, EachTintInBothPalettes) {
    const struct {
        const char* name;
        uint32_t light, dark;
    } rows[] = {
        {"Neutral", 0xF5F5F5, 0x282828},
        {"Glacier", 0xEFF4FB, 0x1B2534},
        {"Sand", 0xF9F2EB, 0x312820},
        {"Pine", 0xECF6F1, 0x192D29},
    };
    for (int32_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(rows[i].name);
        AppearanceInputs in;
        in.tintChoice = i;
        EXPECT_EQ(paletteFor(in).background, rows[i].light);
        EXPECT_EQ(settingsPaletteFor(in).background, swapRedBlue(rows[i].light));
        // Dark comes from theme 2 here and from systemDark in the accent test, so both routes are
        // tried on both palettes.
        in.theme = 2;
        EXPECT_EQ(paletteFor(in).background, rows[i].dark);
        EXPECT_EQ(settingsPaletteFor(in).background, swapRedBlue(rows[i].dark));
    }
}

TEST(Palette, SettingsColumns) {
    AppearanceInputs in;
    // Besides the shared backgrounds, this palette has neutrals of its own: the sidebar is
    // 0xECECEE where the other palette's rail is 0xEBEBEB. Changing one does not excuse skipping
    // the other.
    SettingsPalette s = settingsPaletteFor(in);
    EXPECT_EQ(s.sidebar, swapRedBlue(0xECECEE));
    EXPECT_EQ(s.surface, swapRedBlue(0xFFFFFF));
    EXPECT_EQ(s.control, swapRedBlue(0xF6F6F8));
    EXPECT_EQ(s.divider, swapRedBlue(0xDDDDDF));
    EXPECT_EQ(s.text, swapRedBlue(0x171719));
    EXPECT_EQ(s.mutedText, swapRedBlue(0x51515A));
    EXPECT_EQ(s.onAccent, swapRedBlue(0xFFFFFF));

    in.systemDark = true;
    s = settingsPaletteFor(in);
    EXPECT_EQ(s.sidebar, swapRedBlue(0x1F1F21));
    EXPECT_EQ(s.surface, swapRedBlue(0x323235));
    EXPECT_EQ(s.control, swapRedBlue(0x414145));
    EXPECT_EQ(s.divider, swapRedBlue(0x46464B));
    EXPECT_EQ(s.text, swapRedBlue(0xF7F7F8));
    EXPECT_EQ(s.mutedText, swapRedBlue(0xC6C6CC));
    EXPECT_EQ(s.onAccent, swapRedBlue(0x171719));
}
