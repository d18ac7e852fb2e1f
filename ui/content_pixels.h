#pragma once
#include "ui/hit_list.h"
#include "ui/layout_scale.h"

#include <cstdint>

// A box in client pixels; left and top inside, right and bottom outside.
struct PixelRect {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};

// Where a content point is drawn: the way back from toContentPoint, so a pixel of the returned
// box maps into the content box again (each edge may round by one pixel).
int32_t contentXToPixels(const LayoutScale& scale, int32_t x);
int32_t contentYToPixels(const LayoutScale& scale, int32_t y);
PixelRect contentRectToPixels(const LayoutScale& scale, const ContentRect& rect);
