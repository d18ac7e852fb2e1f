#pragma once
// The drawing primitives, the painters' only way onto a frame. Positions are content coordinates
// (design x or negative logical x, logical y), drawn relative to the device context's viewport
// origin, which is the content origin while the painters run. Colours are palette values 0xRRGGBB.
#include "ui/known_colours.h"

#include <windows.h>

#include <cstdint>
#include <string_view>
#include <vector>

inline constexpr int32_t kNoBorder = -1;

// The device context painters draw on, which only the drawing primitives below can reach: a frame
// copies kept boxes where it knows the colour under them, so every pixel put on it must go through
// a call that notes what it covers. Made from a context by whoever owns it (the frame, a test's
// bitmap).
class PaintTarget {
public:
    explicit PaintTarget(HDC dc) : dc_(dc) {}

private:
    friend struct PaintTargetAccess;  // the primitives' own
    HDC dc_;
};

// Anti-aliased box with corners of the given radius (0: square), outlined 1 pixel in border unless
// that is negative. Small squares (w == h <= 20) keep their size; large boxes get corners of 6 at most.
void fillRoundRect(PaintTarget target, int32_t x, int32_t y, int32_t w, int32_t h, int32_t radius, uint32_t fill,
                   int32_t border);

enum class Align : UINT { Left = DT_LEFT, Centre = DT_CENTER, Right = DT_RIGHT };

// One line of "Segoe UI" text in the box, vertically centred, cut with an ellipsis; '&' is literal.
void drawLabel(PaintTarget target, std::u16string_view text, int32_t x, int32_t y, int32_t w, int32_t h, int32_t size,
               uint32_t colour, int32_t weight, Align alignment);
// The width in pixels of one line of text in the label font of this character height and weight
// (as labelPixels gives it for a box), or -1 when it cannot be measured. Inside a frame the font
// stays selected for the label drawn next.
int32_t labelTextWidth(PaintTarget target, std::u16string_view text, int32_t fontHeight, int32_t weight);
// drawLabel with height 22, size 11, weight 500, left-aligned.
void drawCaption(PaintTarget target, std::u16string_view text, int32_t x, int32_t y, int32_t w, uint32_t colour);
// Page icon 0..4 (light or dark variant by the palette) at pixel (x, y) from the viewport origin.
void drawPageIcon(PaintTarget target, int32_t index, int32_t x, int32_t y, int32_t size);

// Solid rectangles of whole pixels in one colour (a QR symbol's modules), all within `extent`,
// from the viewport origin. Like every call here it tells the frame what it covered, so no kept
// box is copied over it as if the colour under it were still the one before.
void fillPixelRects(PaintTarget target, const PixelRect& extent, const std::vector<PixelRect>& rects, uint32_t colour);
