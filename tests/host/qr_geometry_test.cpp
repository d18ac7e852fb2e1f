#include "tools/qr_geometry.h"
#include "ui/draw_geometry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

TEST(QrGeometry, TextLengthsFromOneToFiveHundred) {
    EXPECT_FALSE(qrTextLengthFits(0));
    EXPECT_TRUE(qrTextLengthFits(1));
    EXPECT_TRUE(qrTextLengthFits(500));
    EXPECT_FALSE(qrTextLengthFits(501));
}

TEST(QrGeometry, ModuleUnitsAtDesignScale) {
    const struct {
        int32_t side, units;
    } rows[] = {{21, 12}, {25, 11}, {57, 5}, {177, 2}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.side);
        EXPECT_EQ(qrModuleUnits(r.side), r.units);
        LayoutScale scale;  // 96 DPI, 538 wide
        const QrPlacement at = qrPlacement(scale, r.side);
        EXPECT_EQ(at.modulePixels, r.units);
    }
}

TEST(QrGeometry, VersionOneAtNinetySixDpiIsCentredOnTheSquare) {
    LayoutScale scale;
    const QrPlacement at = qrPlacement(scale, 21);
    // 21 x 12 = 252 pixels, centred on (269, 290).
    EXPECT_EQ(at.left, 269 - 126);
    EXPECT_EQ(at.top, 290 - 126);
}

TEST(QrGeometry, LargestSymbolAtTheMinimumWindowSize) {
    // A 680 x 530 window: the client area is at most that, and the layout shrinks below 96 DPI.
    for (const auto& [w, h] : {std::pair{680, 530}, std::pair{664, 491}}) {
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        LayoutScale scale;
        updateLayout(scale, 96, static_cast<uint16_t>(w), static_cast<uint16_t>(h), false);
        ASSERT_LT(scale.layoutDpi, 96);
        const QrPlacement at = qrPlacement(scale, 177);
        // Logical 2-unit modules would be 1.7 pixels here, drawn 1 and 2 pixels wide alternately.
        EXPECT_EQ(at.modulePixels, 1);
    }
}

TEST(QrGeometry, QuietZoneStaysInsideTheWhiteSquareAtEveryScale) {
    // The 680 x 530 minimum window keeps the layout above 70 DPI; below about 48 even one pixel per
    // module would not fit.
    for (int32_t dpi = 50; dpi <= 288; dpi += 7) {
        for (int32_t contentWidth : {538, 700, 1100}) {
            LayoutScale scale;
            scale.layoutDpi = dpi;
            scale.contentWidth = contentWidth;
            const RoundRectPixels white = roundRectPixels(scale, 69, 90, 400, 400, 8);
            for (int32_t side = 21; side <= 177; side += 4) {
                SCOPED_TRACE(testing::Message() << "dpi " << dpi << " width " << contentWidth << " side " << side);
                const QrPlacement at = qrPlacement(scale, side);
                ASSERT_GE(at.modulePixels, 1);
                const int32_t quiet = kQrQuietModules * at.modulePixels;
                const int32_t extent = side * at.modulePixels;
                EXPECT_GE(at.left - quiet, white.L);
                EXPECT_GE(at.top - quiet, white.T);
                EXPECT_LE(at.left + extent + quiet, white.R + 1);
                EXPECT_LE(at.top + extent + quiet, white.B + 1);
                // Centred on the square's centre, to the pixel.
                EXPECT_LE(std::abs(2 * at.left + extent - 2 * toPixels(scale, contentWidth / 2)), 1);
                EXPECT_LE(std::abs(2 * at.top + extent - 2 * toPixels(scale, kQrCentreY)), 1);
            }
        }
    }
}
