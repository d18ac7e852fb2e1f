// Labels drawn on an accent fill, and the marks that show keyboard focus, against every palette the
// appearance choices can make.
#include "base/command_ids.h"
#include "history/clip_page_look.h"
#include "settings/palette.h"
#include "settings/settings_items.h"
#include "settings/settings_looks.h"
#include "smartpaste/smart_paste_dialog_layout.h"
#include "ui/widget_looks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr double kTextContrast = 4.5;
constexpr double kFocusContrast = 3.0;

struct Appearance {
    std::string name;
    AppearanceInputs in;
};

// Light, Dark and System (over light and over dark apps) x every accent x every background.
std::vector<Appearance> everyAppearance() {
    const struct {
        const char* name;
        int32_t theme;
        bool systemDark;
    } themes[] = {{"System/light apps", 0, false}, {"System/dark apps", 0, true}, {"Light", 1, true}, {"Dark", 2, false}};
    const char* accents[] = {"App colour", "Violet", "Teal", "Rose", "Amber"};
    const char* tints[] = {"Neutral", "Glacier", "Sand", "Pine"};
    std::vector<Appearance> all;
    for (const auto& theme : themes)
        for (int32_t accent = 0; accent < 5; ++accent)
            for (int32_t tint = 0; tint < 4; ++tint) {
                AppearanceInputs in;
                in.theme = theme.theme;
                in.systemDark = theme.systemDark;
                in.accentChoice = accent;
                in.tintChoice = tint;
                all.push_back({std::string(theme.name) + " / " + accents[accent] + " / " + tints[tint], in});
            }
    return all;
}

// Settings palette colours are in GDI order.
double gdiContrast(uint32_t a, uint32_t b) { return contrastRatio(swapRedBlue(a), swapRedBlue(b)); }

InteractionState stateOf(int32_t hovered, int32_t pressed, int32_t selected) { return {hovered, pressed, selected}; }

}  // namespace

TEST(AccentContrast, RatioOfKnownPairs) {
    EXPECT_NEAR(contrastRatio(0x000000, 0xFFFFFF), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(0xFFFFFF, 0x000000), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(0x777777, 0x777777), 1.0, 1e-9);
    EXPECT_NEAR(contrastRatio(0x767676, 0xFFFFFF), 4.54, 0.01);  // the usual grey that just passes on white
    EXPECT_NEAR(contrastRatio(0xFF0000, 0xFFFFFF), 4.0, 0.01);   // red weighs less than green
    EXPECT_NEAR(contrastRatio(0x00FF00, 0x000000), 15.3, 0.01);
}

TEST(AccentContrast, PrimaryButtonLabelsOfTheMainWindow) {
    constexpr int32_t id = 7;
    const struct {
        const char* name;
        InteractionState state;
    } states[] = {{"resting", stateOf(-1, -1, -1)},
                  {"hovered", stateOf(id, -1, -1)},
                  {"pressed", stateOf(id, id, -1)},
                  {"keyboard-selected", stateOf(-1, -1, id)}};
    for (const Appearance& a : everyAppearance()) {
        const Palette palette = paletteFor(a.in);
        for (const auto& s : states) {
            SCOPED_TRACE(a.name + ", " + s.name);
            const ButtonLook look = pushButtonLook(palette, s.state, id, true);
            EXPECT_EQ(look.fill, palette.accent);
            EXPECT_GE(contrastRatio(look.textColour, look.fill), kTextContrast);
        }
    }
}

TEST(AccentContrast, SmartPasteCopyButtonLabel) {
    for (const Appearance& a : everyAppearance()) {
        const Palette palette = paletteFor(a.in);
        for (const bool pushed : {false, true}) {
            SCOPED_TRACE(a.name + (pushed ? ", pushed" : ""));
            const ButtonColours colours = buttonColours(palette, kSmartPasteCopy, pushed, false);
            EXPECT_GE(contrastRatio(colours.text, colours.fill), kTextContrast);
        }
    }
}

// Get started / Save changes, on the welcome card and in the settings page, resting, focused
// and pressed: the label reads on whatever face it has.
TEST(AccentContrast, SettingsPrimaryButtonLabel) {
    for (const Appearance& a : everyAppearance()) {
        const SettingsPalette palette = settingsPaletteFor(a.in);
        for (const bool welcome : {true, false})
            for (const bool pressed : {false, true})
                for (const bool focused : {false, true}) {
                    SCOPED_TRACE(a.name + (welcome ? ", welcome" : ", settings") + (pressed ? ", pressed" : "") +
                                 (focused ? ", focused" : ""));
                    const SettingsControlLook look =
                        settingsControlLook(palette, settings_id::primary, {welcome, false, pressed, focused});
                    EXPECT_GE(gdiContrast(look.label, look.face), kTextContrast);
                }
    }
}

// The fault: the welcome card's focused Get started drew its focus outline in the accent, on
// its own accent face, so nothing showed. Every settings button shows a ring that differs from
// what it touches: the surround on both of its sides.
TEST(AccentContrast, SettingsFocusRingStandsOutFromWhatItTouches) {
    const int32_t ids[] = {settings_id::primary,    settings_id::leave,         settings_id::personalize,
                           settings_id::resetSection, settings_id::cancel,      settings_id::firstSection,
                           settings_id::theme,      settings_id::reduceMotion,  settings_id::glass};
    for (const Appearance& a : everyAppearance()) {
        const SettingsPalette palette = settingsPaletteFor(a.in);
        for (const int32_t id : ids)
            for (const bool welcome : {true, false}) {
                SCOPED_TRACE(a.name + ", control " + std::to_string(id) + (welcome ? ", welcome" : ""));
                const SettingsControlLook look = settingsControlLook(palette, id, {welcome, false, false, true});
                ASSERT_TRUE(look.focusRing);
                EXPECT_GE(gdiContrast(look.ring, look.surround), kFocusContrast);
                const SettingsControlLook resting = settingsControlLook(palette, id, {welcome, false, false, false});
                EXPECT_FALSE(resting.focusRing);
            }
    }
}

// Main window focus marks: the push button's text-coloured ring lies on the background colour it
// encloses and on the card or page around it; rows and rail items get an accent outline over their
// own fill, with the page or the rail around them.
TEST(AccentContrast, MainWindowFocusMarksStandOut) {
    constexpr int32_t id = 4;
    for (const Appearance& a : everyAppearance()) {
        const Palette p = paletteFor(a.in);
        SCOPED_TRACE(a.name);
        for (const bool primary : {false, true}) {
            const ButtonLook button = pushButtonLook(p, stateOf(-1, -1, id), id, primary);
            ASSERT_TRUE(button.focusRing);
            for (const uint32_t next : {p.background, p.surface}) EXPECT_GE(contrastRatio(p.text, next), kFocusContrast);
        }
        for (const int32_t hovered : {-1, id}) {
            const BoxLook row = settingRowLook(p, stateOf(hovered, -1, id), id);
            ASSERT_GE(row.border, 0);
            for (const uint32_t next : {row.fill, p.background})
                EXPECT_GE(contrastRatio(static_cast<uint32_t>(row.border), next), kFocusContrast);
            for (const bool shown : {false, true}) {
                const RailItemLook rail = railItemLook(p, stateOf(hovered, -1, id), id, shown);
                ASSERT_GE(rail.box.border, 0);
                for (const uint32_t next : {rail.box.fill, p.rail})
                    EXPECT_GE(contrastRatio(static_cast<uint32_t>(rail.box.border), next), kFocusContrast);
            }
        }
        for (const int32_t hovered : {-1, cmd::useClipRow}) {
            const BoxLook clip = clipRowCardLook(p, stateOf(hovered, -1, cmd::useClipRow), 0);
            for (const uint32_t next : {clip.fill, p.background})
                EXPECT_GE(contrastRatio(static_cast<uint32_t>(clip.border), next), kFocusContrast);
        }
    }
}
