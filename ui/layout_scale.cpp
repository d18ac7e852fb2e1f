/*
 * Holds the conversions between device pixels, logical units and design units, and the layout pass
 * they depend on. updateLayout fills a LayoutScale step by step, the DPI first, because its later
 * steps already convert with it. Painters go from design units to logical units to pixels, and
 * toContentPoint takes the way back for a point in pixels. The overloads without a scale read
 * gLayout, so they follow whatever layout was last stored there.
 */
#include "ui/layout_scale.h"

#include "base/muldiv.h"

#include <algorithm>

LayoutScale gLayout;

int32_t toPixels(const LayoutScale& scale, int32_t logical) { return mulDiv(logical, scale.layoutDpi, 96); }

int32_t toLogical(const LayoutScale& scale, int32_t pixels) { return mulDiv(pixels, 96, scale.layoutDpi); }

// The result is logical, not pixels: with contentWidth 807, a designX of 100 becomes 150.
int32_t stretchX(const LayoutScale& scale, int32_t designX) {
    return mulDiv(designX, scale.contentWidth, kDesignWidth);
}

int32_t stretchXSigned(const LayoutScale& scale, int32_t x) { return x < 0 ? x : stretchX(scale, x); }

int32_t railWidth(const LayoutScale& scale) { return toLogical(scale, scale.contentLeft); }

int32_t toPixels(int32_t logical) { return toPixels(gLayout, logical); }
int32_t toLogical(int32_t pixels) { return toLogical(gLayout, pixels); }
int32_t stretchX(int32_t designX) { return stretchX(gLayout, designX); }
int32_t stretchXSigned(int32_t x) { return stretchXSigned(gLayout, x); }

int32_t scaleTextSize(int32_t size, int32_t textSize) { return mulDiv(size, 100 + 10 * textSize, 100); }

static int32_t railWidthFor(int32_t logicalClientWidth, bool narrowRail) {
    if (narrowRail || logicalClientWidth <= kNarrowRailMaxClientWidth) return kNarrowRailWidth;
    // A fifth of 949 would be 189 and a fifth of 1230 would be 246, so the two limits meet the
    // division below without a jump: 950 gives 190 and 1229 gives 245.
    if (logicalClientWidth <= 949) return kWideRailMin;
    if (logicalClientWidth >= 1230) return kWideRailMax;
    return logicalClientWidth / 5;
}

void updateLayout(LayoutScale& scale, int32_t windowDpi, uint16_t clientWidth, uint16_t clientHeight,
                  bool narrowRail) {
    const int32_t w = clientWidth;
    const int32_t h = clientHeight;
    // Shrink below the window's DPI when the client area cannot hold the design at full scale.
    int32_t dpi = std::min({windowDpi, mulDiv(w, 96, kFullScaleMinWidth), mulDiv(h, 96, kDesignHeight)});
    // A client width or height of 0 brings the minimum to 0. The value must be stored before the
    // calls below, which read it through scale.
    scale.layoutDpi = dpi <= 0 ? 1 : dpi;

    const int32_t rail = railWidthFor(toLogical(scale, w), narrowRail);
    scale.contentLeft = toPixels(scale, rail);
    // At 96 DPI a width of 1000 pixels gives a rail of 200 and a content width of 800.
    scale.contentWidth = std::max(kDesignWidth, toLogical(scale, w - scale.contentLeft));

    // Taller windows move the content down, but by no more than the top margin.
    const int32_t spare = h - toPixels(scale, kDesignHeight);
    // At 96 DPI a height of 700 leaves 86 spare; half is 43, which is cut to 24. A negative spare
    // gives 0.
    scale.contentTop = std::min(spare >= 2 ? spare / 2 : 0, toPixels(scale, kMaxTopMargin));
}

ContentPoint toContentPoint(const LayoutScale& scale, int32_t px, int32_t py) {
    // With contentLeft 200, contentWidth 800 and 96 DPI, pixel 600 is 400 logical units right of
    // the origin and becomes 269 below; pixel 50 stays at -150.
    int32_t x = toLogical(scale, px - scale.contentLeft);
    const int32_t y = toLogical(scale, py - scale.contentTop);
    // The rail, left of the origin, is never stretched.
    if (x >= 0) x = mulDiv(x, kDesignWidth, scale.contentWidth);
    return {x, y};
}

ContentPoint toContentPoint(int32_t px, int32_t py) { return toContentPoint(gLayout, px, py); }
