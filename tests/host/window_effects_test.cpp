/*
 * Checks how the glass setting and the system's accessibility choices become window attributes,
 * and when animations may run.
 */
#include "settings/window_effects.h"

#include <gtest/gtest.h>

// The alphas fit 255 less glass * 31 / 100 rounded to nearest: 34 gives 10.54, so 11 and alpha
// 244; 50 gives 15.5, so 16 and 239. Glass 1 rounds to no loss at all yet is still layered, so
// layered must not be derived from alpha. Transparency off or high contrast gives the same result
// as glass 0.
TEST(WindowEffects, GlassAndBackdrop) {
    const struct {
        const char* name;
        int32_t glass;
        bool transparency, highContrast;
        int32_t backdrop;
        bool layered;
        int alpha;
    } rows[] = {
        {"glass 0: no layered style", 0, true, false, kBackdropNone, false, 255},
        {"glass 34", 34, true, false, kBackdropMainWindow, true, 244},
        {"glass 50", 50, true, false, kBackdropMainWindow, true, 239},
        {"glass 100", 100, true, false, kBackdropMainWindow, true, 224},
        {"glass 1", 1, true, false, kBackdropMainWindow, true, 255},
        {"transparency off", 100, false, false, kBackdropNone, false, 255},
        {"high contrast", 100, true, true, kBackdropNone, false, 255},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const WindowEffects e = windowEffects(r.glass, r.transparency, r.highContrast, false);
        EXPECT_EQ(e.backdropType, r.backdrop);
        EXPECT_EQ(e.layered, r.layered);
        EXPECT_EQ(e.alpha, r.alpha);
        EXPECT_EQ(e.cornerPreference, kCornerRound);
    }
    // The title bar follows the last argument alone, with or without glass.
    EXPECT_TRUE(windowEffects(0, true, false, true).darkTitleBar);
    EXPECT_FALSE(windowEffects(34, true, false, false).darkTitleBar);
}

TEST(WindowEffects, AnimationsAllowed) {
    const struct {
        bool reduceMotion, clientAreaAnimation, highContrast, allowed;
    } rows[] = {
        {false, true, false, true},  {true, true, false, false},  {false, false, false, false},
        {false, true, true, false},  {true, false, true, false},  {true, true, true, false},
        {false, false, true, false}, {true, false, false, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.reduceMotion << r.clientAreaAnimation << r.highContrast);
        EXPECT_EQ(animationsAllowed(r.reduceMotion, r.clientAreaAnimation, r.highContrast), r.allowed);
    }
}
