#pragma once
#include "ui/layout_scale.h"

#include <cstdint>

// Palette colours 0xRRGGBB as GDI+ wants them: with an opaque alpha byte.
uint32_t opaqueArgb(uint32_t colour);

// Where a rounded box in content coordinates lands, for the GDI+ path.
struct RoundRectPixels {
    int32_t left;      // logical, after stretching
    int32_t width;     // logical
    int32_t radius;    // logical, after the large-box limit
    float L, T, R, B;  // pixel box, inset half a pixel so a 1-pixel outline sits on pixel centres;
                       // an axis at most one pixel thick is not inset (it would have no area)
    float diameter;    // corner diameter in pixels
};

// Small squares and dots (w == h <= 20) keep their size and only move their centre with the
// stretching; other boxes stretch, and large ones (r > 6, h > 26) get corners of 6 at most.
RoundRectPixels roundRectPixels(const LayoutScale& scale, int32_t x, int32_t y, int32_t w, int32_t h,
                                int32_t radius);

// Where a single line of text lands and the font's character height.
struct LabelPixels {
    int32_t left, top, right, bottom;  // pixels
    int32_t textSize;                  // logical, after the text-size preference and the box limit
    int32_t fontHeight;                // CreateFontW height: negative, a character height
};

// The text grows with the preference but never beyond its box (h - 2), and never below 1.
LabelPixels labelPixels(const LayoutScale& scale, int32_t x, int32_t y, int32_t w, int32_t h, int32_t size,
                        int32_t textSize);

// Icon resources 600..609: light and dark variant of each page.
int32_t pageIconResource(int32_t pageIndex, bool isDark);
