/*
 * Checks how design units become the pixel boxes, corner radii, text sizes and icon ids used for
 * drawing. The geometry tests share one layout, whose content stretches by 784 / 538 to the right
 * of x 0, while negative x, the rail, keeps its width.
 */
#include "ui/draw_geometry.h"

#include <gtest/gtest.h>

namespace {

LayoutScale scaleAt(int32_t dpi, uint16_t w, uint16_t h) {
    LayoutScale s;
    updateLayout(s, dpi, w, h, false);
    return s;
}

}  // namespace

// At contentWidth 784 (980 x 614 at 96 DPI).
TEST(RoundRectPixels, SmallSquareKeepsItsSizeAndMovesItsCentre) {
    const LayoutScale s = scaleAt(96, 980, 614);
    // The slot at x 100 starts at pixel 146 and would be 23 wide when stretched. A square stays 16
    // wide and is centred in it: 146 + 7 / 2 gives 149.
    const RoundRectPixels dot = roundRectPixels(s, 100, 0, 16, 16, 8);
    EXPECT_EQ(dot.left, 149);
    EXPECT_EQ(dot.width, 16);
    EXPECT_EQ(dot.radius, 8);
    // One unit higher and the box is no longer square, so its width stretches from 16 to 23.
    const RoundRectPixels box = roundRectPixels(s, 100, 0, 16, 17, 8);
    EXPECT_EQ(box.width, 23);
}

TEST(RoundRectPixels, LargeBoxesGetCornersOfSixAtMost) {
    const LayoutScale s = scaleAt(96, 980, 614);
    EXPECT_EQ(roundRectPixels(s, 22, 0, 494, 72, 12).radius, 6);
    const RoundRectPixels pill = roundRectPixels(s, 0, 0, 44, 24, 12);
    EXPECT_EQ(pill.radius, 12);
    EXPECT_FLOAT_EQ(pill.diameter, 24.0f);
    EXPECT_EQ(roundRectPixels(s, 0, 0, 100, 26, 12).radius, 12);  // 26 high is not large
}

TEST(RoundRectPixels, HalfPixelInsetPutsTheOutlineOnPixelCentres) {
    const LayoutScale s = scaleAt(96, 980, 614);
    // The box spans -196 to 0, and each side moves in by half a pixel. The diameter stays twice
    // the radius of 5.
    const RoundRectPixels box = roundRectPixels(s, -196, 0, 196, 40, 5);
    EXPECT_FLOAT_EQ(box.L, -195.5f);
    EXPECT_FLOAT_EQ(box.R, -0.5f);
    EXPECT_FLOAT_EQ(box.T, 0.5f);
    EXPECT_FLOAT_EQ(box.B, 39.5f);
    EXPECT_FLOAT_EQ(box.diameter, 10.0f);
}

// The rail divider is one unit high: the inset would leave it no area, so that axis keeps its pixel.
TEST(RoundRectPixels, OnePixelThickBoxesAreNotInsetAcrossTheirThickness) {
    const LayoutScale s = scaleAt(96, 980, 614);
    // The divider runs from -180 to -16. Only its ends are inset, since insetting its height too
    // would put top and bottom both at 446.5.
    const RoundRectPixels divider = roundRectPixels(s, 16 - 196, 446, 196 - 32, 1, 0);
    EXPECT_FLOAT_EQ(divider.T, 446.0f);
    EXPECT_FLOAT_EQ(divider.B, 447.0f);
    EXPECT_FLOAT_EQ(divider.L, -179.5f);
    EXPECT_FLOAT_EQ(divider.R, -16.5f);
    const RoundRectPixels bar = roundRectPixels(s, 0, 0, 16, 2, 1);  // two pixels: inset as usual
    EXPECT_FLOAT_EQ(bar.T, 0.5f);
    EXPECT_FLOAT_EQ(bar.B, 1.5f);
}

TEST(LabelPixels, TextNeverOutgrowsItsBox) {
    const LayoutScale s = scaleAt(96, 980, 614);
    // Box height caps the text: size 26 in a 20-pixel box becomes 18, and a 2-pixel box still
    // gives 1, not 0.
    EXPECT_EQ(labelPixels(s, 0, 0, 100, 20, 26, 0).textSize, 18);
    EXPECT_EQ(labelPixels(s, 0, 0, 100, 40, 14, 2).textSize, 17);
    EXPECT_EQ(labelPixels(s, 0, 0, 100, 40, 14, 2).fontHeight, -17);
    EXPECT_EQ(labelPixels(s, 0, 0, 100, 2, 14, 0).textSize, 1);
}

TEST(PageIconResource, LightAndDarkVariants) {
    // Each page has two consecutive ids counted from 600, light then dark: page 2 gives 600 + 2 *
    // 2 = 604, and 605 when dark.
    EXPECT_EQ(pageIconResource(2, false), 604);
    EXPECT_EQ(pageIconResource(2, true), 605);
    EXPECT_EQ(pageIconResource(0, false), 600);
    EXPECT_EQ(pageIconResource(4, true), 609);
}
