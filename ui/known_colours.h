#pragma once
// What a frame knows of the colours already on its pixels: the colour it was cleared to and the
// solid boxes drawn since, newest last. A box drawn where the pixels are one known colour all
// around it can be copied from a rendering made once over that colour (anti-aliased edges blend
// with what is underneath, so the copy is exact only there); anywhere else it is drawn afresh.
// Pure bookkeeping in pixels relative to the content origin.
#include "ui/draw_geometry.h"

#include <cstdint>
#include <optional>
#include <vector>

// Pixels [left, right) x [top, bottom).
struct PixelRect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
};

struct KnownColours {
    std::optional<uint32_t> cleared;  // the colour the whole bitmap was filled with, if known
    struct Layer {
        PixelRect extent;              // every pixel the drawing may have touched
        PixelRect wide, tall;          // two rectangles of exactly `colour` (possibly empty)
        uint32_t colour = 0;
    };
    std::vector<Layer> layers;  // in drawing order
};

// Starts on a bitmap filled with `cleared` (or of unknown contents).
void startKnownColours(KnownColours& known, std::optional<uint32_t> cleared);

// Something was drawn over these pixels (text, an icon, anything but a solid box): what is
// under them is unknown from now on.
void noteDrawn(KnownColours& known, PixelRect extent);

// A rounded box drawn with this fill (outlined or not): its inside, away from the edges and the
// corners, is the fill colour.
void noteBox(KnownColours& known, const RoundRectPixels& box, uint32_t fill);

// The one colour every pixel of `area` is known to have, or nothing.
std::optional<uint32_t> uniformColourUnder(const KnownColours& known, PixelRect area);

// The pixels a box may touch: its pixel box and one more all round, for anti-aliasing.
PixelRect boxFootprint(const RoundRectPixels& box);
