#include "ui/draw_geometry.h"

#include <gtest/gtest.h>

static LayoutScale designScale() {
    LayoutScale s;
    updateLayout(s, 96, 980, 614, false);  // contentWidth 784
    return s;
}

TEST(DrawGeometry, RoundRectMapping) {
    const LayoutScale s = designScale();
    const struct {
        const char* name;
        int32_t x, w, h, r;
        int32_t left, width, radius;
        float diameter;
    } rows[] = {
        {"dot keeps its size, centre moves", 100, 16, 16, 8, 149, 16, 8, 16.f},
        {"box of 16 x 17 stretches", 100, 16, 17, 4, 146, 23, 4, 8.f},
        {"20 x 20 is still a dot", 100, 20, 20, 0, 150, 20, 0, 0.f},
        {"21 x 21 stretches", 100, 21, 21, 0, 146, 30, 0, 0.f},
        {"large box: radius limited to 6", 22, 494, 72, 12, 32, 720, 6, 12.f},
        {"26 high keeps its radius: a pill", 100, 44, 26, 13, 146, 64, 13, 26.f},
        {"44 x 24 pill", 100, 44, 24, 12, 146, 64, 12, 24.f},
        {"rail is not stretched", -189, 182, 40, 5, -189, 182, 5, 10.f},
        {"rail dot", -30, 16, 16, 8, -30, 16, 8, 16.f},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const RoundRectPixels box = roundRectPixels(s, r.x, 0, r.w, r.h, r.r);
        EXPECT_EQ(box.left, r.left);
        EXPECT_EQ(box.width, r.width);
        EXPECT_EQ(box.radius, r.radius);
        EXPECT_FLOAT_EQ(box.diameter, r.diameter);
    }
}

TEST(DrawGeometry, OutlineSitsOnPixelCentres) {
    LayoutScale s;
    updateLayout(s, 144, 1470, 921, false);
    const RoundRectPixels box = roundRectPixels(s, -100, 10, 50, 30, 0);
    EXPECT_FLOAT_EQ(box.L, -149.5f);
    EXPECT_FLOAT_EQ(box.T, 15.5f);
    EXPECT_FLOAT_EQ(box.R, -75.5f);
    EXPECT_FLOAT_EQ(box.B, 59.5f);
}

TEST(DrawGeometry, LabelSizeAndBox) {
    const LayoutScale s = designScale();
    const struct {
        const char* name;
        int32_t size, h, textSize, expected;
    } rows[] = {
        {"limited by the box", 26, 20, 0, 18},
        {"Large rounds 16.8 up", 14, 34, 2, 17},
        {"Larger", 14, 34, 1, 15},
        {"never below 1", 14, 2, 0, 1},
        {"box of 0", 14, 0, 2, 1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const LabelPixels label = labelPixels(s, 39, 244, 327, r.h, r.size, r.textSize);
        EXPECT_EQ(label.textSize, r.expected);
        EXPECT_EQ(label.fontHeight, -r.expected);
    }
    const LabelPixels row = labelPixels(s, 382, 263, 114, 34, 14, 0);
    EXPECT_EQ(row.left, 557);   // stretchX(382)
    EXPECT_EQ(row.right, 723);  // stretchX(496)
    EXPECT_EQ(row.top, 263);
    EXPECT_EQ(row.bottom, 297);

    LayoutScale hi;
    hi.layoutDpi = 144;
    EXPECT_EQ(labelPixels(hi, 0, 0, 100, 30, 14, 0).fontHeight, -21);
}

TEST(DrawGeometry, IconsAndColours) {
    EXPECT_EQ(pageIconResource(2, false), 604);
    EXPECT_EQ(pageIconResource(2, true), 605);
    EXPECT_EQ(pageIconResource(0, false), 600);
    EXPECT_EQ(pageIconResource(4, true), 609);
    EXPECT_EQ(opaqueArgb(0x1B1B1B), 0xFF1B1B1Bu);
    EXPECT_EQ(opaqueArgb(0), 0xFF000000u);
}
