#include "ui/content_pixels.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Window {
    const char* name;
    int32_t dpi;
    uint16_t width;
    uint16_t height;
    bool narrow;
};

LayoutScale laidOut(const Window& w) {
    LayoutScale scale;
    updateLayout(scale, w.dpi, w.width, w.height, w.narrow);
    return scale;
}

const Window kWindows[] = {
    {"980 x 614 at 96", 96, 980, 614, false},   {"664 x 491 at 96 (drawn at 77)", 96, 664, 491, false},
    {"2000 x 1200 at 96", 96, 2000, 1200, false}, {"1470 x 921 at 144", 144, 1470, 921, false},
    {"1100 x 700 at 96", 96, 1100, 700, false},  {"narrow rail", 96, 1100, 700, true},
    {"680 x 530 at 192", 192, 680, 530, false},
};

}  // namespace

TEST(ContentPixels, KnownPlaces) {
    const struct {
        Window window;
        ContentRect rect;
        PixelRect expected;
    } rows[] = {
        // The whole design fills the client area right of the rail.
        {kWindows[0], {0, 0, 538, 614}, {196, 0, 980, 614}},
        {kWindows[1], {0, 0, 538, 614}, {152, 0, 664, 492}},  // 614 units at 77 DPI round to 492 pixels
        {kWindows[3], {0, 0, 538, 614}, {294, 0, 1470, 921}},
        // Rail items: 7 units in from the window's left edge, never stretched.
        {kWindows[0], {7 - 196, 58, -7, 98}, {7, 58, 189, 98}},
        {kWindows[3], {7 - 196, 58, -7, 98}, {10, 87, 283, 147}},  // halves round away from zero
        {kWindows[5], {7 - 58, 7, -7, 47}, {7, 7 + 24, 51, 47 + 24}},
        // Taller than the design: content moves down by at most 24 units.
        {kWindows[2], {22, 244, 516, 316}, {245 + 72, 244 + 24, 245 + 1683, 316 + 24}},
        // A setting row at full scale, stretched by 784 / 538.
        {kWindows[0], {22, 244, 516, 316}, {196 + 32, 244, 196 + 752, 316}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.window.name);
        const PixelRect p = contentRectToPixels(laidOut(r.window), r.rect);
        EXPECT_EQ(p.left, r.expected.left);
        EXPECT_EQ(p.top, r.expected.top);
        EXPECT_EQ(p.right, r.expected.right);
        EXPECT_EQ(p.bottom, r.expected.bottom);
    }
}

// Every pixel of the box (bar the edges, which may round either way) maps back into the box, and
// pixels outside map outside: what a screen reader locates is what a click there hits. A click
// within half a design unit of an edge rounds onto it, so "outside" starts one unit away.
TEST(ContentPixels, BoxesMapBackThroughToContentPoint) {
    for (const Window& w : kWindows) {
        const LayoutScale scale = laidOut(w);
        const int32_t rail = railWidth(scale);
        const int32_t unit = (toPixels(scale, stretchX(scale, 10)) + 9) / 10;  // pixels per design unit, rounded up
        const ContentRect boxes[] = {
            {22, 244, 516, 316},         // setting row
            {384, 14, 516, 49},          // small button at the right edge
            {0, 0, 538, 614},            // the whole design
            {20, 568, 518, 600},         // status line
            {7 - rail, 58, -7, 98},      // rail item
            {7 - rail, 7, -7, 47},       // rail title
        };
        for (const ContentRect& box : boxes) {
            SCOPED_TRACE(std::string(w.name) + ", box at " + std::to_string(box.left) + "," + std::to_string(box.top));
            const PixelRect p = contentRectToPixels(scale, box);
            ASSERT_LT(p.left, p.right);
            ASSERT_LT(p.top, p.bottom);
            const int32_t midX = (p.left + p.right) / 2;
            const int32_t midY = (p.top + p.bottom) / 2;
            auto inside = [&](int32_t px, int32_t py) {
                const ContentPoint c = toContentPoint(scale, px, py);
                return box.left <= c.x && c.x < box.right && box.top <= c.y && c.y < box.bottom;
            };
            for (int32_t x = p.left + 1; x <= p.right - 2; ++x) EXPECT_TRUE(inside(x, midY)) << "x " << x;
            for (int32_t y = p.top + 1; y <= p.bottom - 2; ++y) EXPECT_TRUE(inside(midX, y)) << "y " << y;
            EXPECT_FALSE(inside(p.left - 1 - unit, midY));
            EXPECT_FALSE(inside(p.right + unit, midY));
            EXPECT_FALSE(inside(midX, p.top - 1 - unit));
            EXPECT_FALSE(inside(midX, p.bottom + unit));
        }
    }
}
