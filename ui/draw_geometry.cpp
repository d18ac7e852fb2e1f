/*
 * Turns the layout coordinates of boxes and text lines into the pixel positions and sizes used for
 * drawing, and picks page icon resources. Each result depends on the arguments alone; x is
 * stretched first, and edges are scaled to pixels after that.
 */
#include "ui/draw_geometry.h"

#include <algorithm>

uint32_t opaqueArgb(uint32_t colour) { return colour | 0xFF000000u; }

RoundRectPixels roundRectPixels(const LayoutScale& scale, int32_t x, int32_t y, int32_t w, int32_t h,
                                int32_t radius) {
    RoundRectPixels box{};
    box.radius = radius;
    if (w == h && w <= 20) {
        // The centre is stretched, not the edges: with x = 100 and w = 10, a centre moved from 105
        // to 130 gives left = 125.
        box.left = stretchXSigned(scale, x + w / 2) - w / 2;
        box.width = w;
    } else {
        box.left = stretchXSigned(scale, x);
        box.width = stretchXSigned(scale, x + w) - box.left;
        if (radius > 6 && h > 26) box.radius = 6;
    }
    // The half-pixel inset on both sides would leave a box one pixel thick (the rail's divider,
    // h = 1) with no area at all; such an axis keeps its full pixel extent instead.
    const int32_t left = toPixels(scale, box.left);
    const int32_t right = toPixels(scale, box.left + box.width);
    const int32_t top = toPixels(scale, y);
    const int32_t bottom = toPixels(scale, y + h);
    const float insetX = right - left > 1 ? 0.5f : 0.0f;
    const float insetY = bottom - top > 1 ? 0.5f : 0.0f;
    box.L = static_cast<float>(left) + insetX;
    box.T = static_cast<float>(top) + insetY;
    box.R = static_cast<float>(right) - insetX;
    box.B = static_cast<float>(bottom) - insetY;
    box.diameter = static_cast<float>(toPixels(scale, std::min({box.width, h, 2 * box.radius})));
    return box;
}

LabelPixels labelPixels(const LayoutScale& scale, int32_t x, int32_t y, int32_t w, int32_t h, int32_t size,
                        int32_t textSize) {
    const int32_t left = stretchXSigned(scale, x);
    const int32_t right = stretchXSigned(scale, x + w);
    // The floor of 1 is applied last and wins over the box limit: a scaled size of 16 gives 10 in
    // a box 12 high, and 1 in a box 2 high.
    const int32_t s = std::max(std::min(scaleTextSize(size, textSize), h - 2), 1);
    return {toPixels(scale, left), toPixels(scale, y), toPixels(scale, right), toPixels(scale, y + h), s,
            -toPixels(scale, s)};
}

int32_t pageIconResource(int32_t pageIndex, bool isDark) { return 600 + 2 * pageIndex + (isDark ? 1 : 0); }
