/*
 * Checks the conversions between window pixels, logical units and design units. updateLayout
 * derives the DPI used for drawing, the rail, the content width and the top margin from the client
 * size. The other functions read that state, so it must be filled in before they are called.
 * Painting goes from design x through stretchX and toPixels, and toContentPoint takes the same way
 * back for clicks.
 */
#include "ui/layout_scale.h"

#include <gtest/gtest.h>

struct PixelRow {
    int32_t dpi, logical, pixels;
};

TEST(LayoutScale, LogicalToPixelsAndBack) {
    const PixelRow rows[] = {
        {96, 980, 980},   {96, -10, -10},  {96, 0, 0},
        {120, 980, 1225}, {120, 614, 768},  // 767.5 rounds up
        {120, 58, 73},    {120, -10, -13},  // -12.5 rounds away from zero
        {144, 980, 1470}, {144, 614, 921}, {144, 17, 26},
        {192, 980, 1960}, {192, 1, 2},     {192, -245, -490},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.logical << " at " << r.dpi << " DPI");
        LayoutScale s;
        // Set directly, without updateLayout, so that only the DPI arithmetic is under test.
        s.layoutDpi = r.dpi;
        EXPECT_EQ(toPixels(s, r.logical), r.pixels);
        // At 96 DPI and above each logical unit has a pixel of its own, so the way back is exact.
        EXPECT_EQ(toLogical(s, r.pixels), r.logical);
    }
}

TEST(LayoutScale, EveryLogicalValueSurvivesTheRoundTrip) {
    // Rounding to a pixel is off by at most half a pixel, which at 120 DPI is 0.4 of a logical
    // unit and rounds back to the same value. Below 96 DPI, two units can share a pixel and the
    // way back would be ambiguous.
    for (int32_t dpi : {96, 120, 144, 192}) {
        LayoutScale s;
        s.layoutDpi = dpi;
        for (int32_t v = -300; v <= 2000; ++v) {
            ASSERT_EQ(toLogical(s, toPixels(s, v)), v) << v << " at " << dpi;
        }
    }
}

TEST(LayoutScale, TextSizeScalesByTenPercentSteps) {
    // Step n multiplies by (10 + n) / 10: 14 at step 1 is 15.4 and becomes 15, and 11 at step 2 is
    // 13.2 and becomes 13.
    const struct {
        int32_t size, textSize, expected;
    } rows[] = {
        {14, 0, 14}, {14, 1, 15}, {14, 2, 17},  // 16.8 rounds up
        {15, 1, 17},                            // 16.5: half rounds away from zero
        {11, 2, 13}, {26, 0, 26},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.size << " at step " << r.textSize);
        EXPECT_EQ(scaleTextSize(r.size, r.textSize), r.expected);
    }
}

// rail and contentWidth are in logical units, contentLeft and contentTop in pixels.
struct LayoutRow {
    const char* name;
    int32_t dpi;
    uint16_t w, h;
    bool narrow;
    int32_t layoutDpi, rail, contentLeft, contentWidth, contentTop;
};

TEST(LayoutScale, UpdateLayout) {
    // At 664 x 491 the height sets the scale: 491 * 96 / 614 rounds to 77 DPI. The width is then
    // 828 logical units, a fifth of it is below the rail's minimum of 190, and 828 - 190 leaves
    // 638. The top margin is half the spare height, at most 24: 616 - 614 gives 1, while 700 - 614
    // would give 43 and is capped.
    const LayoutRow rows[] = {
        {"design size", 96, 980, 614, false, 96, 196, 196, 784, 0},
        {"too small: drawn at about 80 %", 96, 664, 491, false, 77, 190, 152, 638, 0},
        {"large: rail and top margin capped", 96, 2000, 1200, false, 96, 245, 245, 1755, 24},
        {"150 %", 144, 1470, 921, false, 144, 196, 294, 784, 0},
        {"125 %", 120, 1225, 768, false, 120, 196, 245, 784, 0},
        {"rail one fifth", 96, 1100, 700, false, 96, 220, 220, 880, 24},
        {"rail at its minimum", 96, 900, 700, false, 96, 190, 190, 710, 24},
        {"narrow chosen", 96, 1100, 700, true, 96, 58, 58, 1042, 24},
        {"narrow chosen, large", 96, 2000, 1200, true, 96, 58, 58, 1942, 24},
        {"744 forces narrow", 96, 744, 614, false, 96, 58, 58, 686, 0},
        {"745 is wide", 96, 745, 614, false, 96, 190, 190, 555, 0},
        {"949", 96, 949, 614, false, 96, 190, 190, 759, 0},
        {"1229", 96, 1229, 614, false, 96, 245, 245, 984, 0},
        {"1230", 96, 1230, 614, false, 96, 245, 245, 985, 0},
        {"one spare pixel is not split", 96, 980, 615, false, 96, 196, 196, 784, 0},
        {"two spare pixels", 96, 980, 616, false, 96, 196, 196, 784, 1},
        {"content never narrower than the design", 96, 620, 614, false, 96, 58, 58, 562, 0},
        {"empty client", 96, 0, 0, false, 1, 96, 1, 538, 0},
        {"window DPI unknown: smallest scale, no division by zero", 0, 980, 614, false, 1, 288, 3, 93792, 0},
        {"largest client", 96, 65535, 65535, false, 96, 245, 245, 65290, 24},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        LayoutScale s;
        updateLayout(s, r.dpi, r.w, r.h, r.narrow);
        EXPECT_EQ(s.layoutDpi, r.layoutDpi);
        // The rail width is read back from contentLeft, so it carries that pixel's rounding. At 1
        // DPI a rail of 245 units rounds to 3 pixels, which read back as 288.
        EXPECT_EQ(railWidth(s), r.rail);
        EXPECT_EQ(s.contentLeft, r.contentLeft);
        EXPECT_EQ(s.contentWidth, r.contentWidth);
        EXPECT_EQ(s.contentTop, r.contentTop);
        // The DPI divides in toLogical and must not reach zero. A content width of at least 538
        // means the design is stretched, not squeezed.
        EXPECT_GE(s.layoutDpi, 1);
        EXPECT_GE(s.contentWidth, 538);
    }
}

TEST(LayoutScale, RightEdgeOfTheDesignIsTheRightEdgeOfTheWindow) {
    LayoutScale s;
    updateLayout(s, 96, 980, 614, false);
    // The content's 538 design units become 784 logical ones, which with the rail's 196 pixels
    // make 980.
    EXPECT_EQ(s.contentLeft + toPixels(s, stretchX(s, 538)), 980);
    updateLayout(s, 144, 1470, 921, false);
    EXPECT_EQ(s.contentLeft + toPixels(s, stretchX(s, 538)), 1470);
}

TEST(LayoutScale, StretchLeavesTheRailAlone) {
    LayoutScale s;
    updateLayout(s, 96, 980, 614, false);  // stretch 784 / 538
    // Only x from 0 up is stretched, 100 * 784 / 538 giving 146. Negative x lies in the rail and
    // comes back unchanged.
    EXPECT_EQ(stretchX(s, 100), 146);
    EXPECT_EQ(stretchXSigned(s, 100), 146);
    EXPECT_EQ(stretchXSigned(s, 0), 0);
    EXPECT_EQ(stretchXSigned(s, -10), -10);
    EXPECT_EQ(stretchXSigned(s, -196), -196);
}

struct PointRow {
    const char* name;
    int32_t px, py, x, y;
};

TEST(LayoutScale, ContentPoint) {
    LayoutScale design;
    updateLayout(design, 96, 980, 614, false);
    // Pixel 588 is 392 past the origin, and 392 * 538 / 784 gives 269. Left of the origin the
    // stretch is not undone, so 10 pixels stay 10 units.
    const PointRow designRows[] = {
        {"content origin", 196, 0, 0, 0},
        {"10 pixels left of the origin is rail", 186, 10, -10, 10},
        {"right edge", 980, 0, 538, 0},
        {"middle of the content", 588, 300, 269, 300},
        {"window's left edge", 0, 0, -196, 0},
    };
    for (const auto& r : designRows) {
        SCOPED_TRACE(r.name);
        ContentPoint p = toContentPoint(design, r.px, r.py);
        EXPECT_EQ(p.x, r.x);
        EXPECT_EQ(p.y, r.y);
    }

    LayoutScale tall;
    updateLayout(tall, 96, 2000, 1200, false);  // content 24 pixels down
    ContentPoint top = toContentPoint(tall, 245, 0);
    EXPECT_EQ(top.x, 0);
    // The margin above the content has negative y.
    EXPECT_EQ(top.y, -24);

    LayoutScale hiDpi;
    updateLayout(hiDpi, 144, 1470, 921, false);
    ContentPoint p = toContentPoint(hiDpi, 294 + 147, 30);
    EXPECT_EQ(p.x, 67);  // 98 logical of 784 is 67.25 design units
    EXPECT_EQ(p.y, 20);
    ContentPoint rail = toContentPoint(hiDpi, 294 - 15, 0);
    EXPECT_EQ(rail.x, -10);
}

TEST(LayoutScale, DrawnDesignPointsMapBackToThemselves) {
    // What a painter puts at design x is where a click on it lands, across the whole width.
    for (uint16_t w : {980, 1470, 2000}) {
        LayoutScale s;
        // The 1470-pixel window runs at 144 DPI, so it is 980 logical units wide like the first
        // but rounds differently.
        updateLayout(s, w == 1470 ? 144 : 96, w, 921, false);
        for (int32_t x = 0; x <= 538; ++x) {
            int32_t px = s.contentLeft + toPixels(s, stretchX(s, x));
            // This holds because every stretch here is above 1, so no two design units share a
            // pixel.
            ASSERT_EQ(toContentPoint(s, px, s.contentTop).x, x) << "width " << w;
        }
    }
}
