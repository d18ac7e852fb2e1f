#pragma once
// The four drawing primitives. Positions are content coordinates (design x or negative
// logical x, logical y), drawn relative to the device context's viewport origin, which is the
// content origin while the painters run. Colours are palette values 0xRRGGBB.
#include <windows.h>

#include <cstdint>
#include <string_view>

inline constexpr int32_t kNoBorder = -1;

// Anti-aliased box with corners of the given radius (0: square), outlined 1 pixel in border unless
// that is negative. Small squares (w == h <= 20) keep their size; large boxes get corners of 6 at most.
void fillRoundRect(HDC dc, int32_t x, int32_t y, int32_t w, int32_t h, int32_t radius, uint32_t fill,
                   int32_t border);

enum class Align : UINT { Left = DT_LEFT, Centre = DT_CENTER, Right = DT_RIGHT };

// One line of "Segoe UI" text in the box, vertically centred, cut with an ellipsis; '&' is literal.
void drawLabel(HDC dc, std::u16string_view text, int32_t x, int32_t y, int32_t w, int32_t h, int32_t size,
               uint32_t colour, int32_t weight, Align alignment);
// drawLabel with height 22, size 11, weight 500, left-aligned.
void drawCaption(HDC dc, std::u16string_view text, int32_t x, int32_t y, int32_t w, uint32_t colour);
// Page icon 0..4 (light or dark variant by the palette) at pixel (x, y) from the viewport origin.
void drawPageIcon(HDC dc, int32_t index, int32_t x, int32_t y, int32_t size);

// Drawing on a frame's context by other means than the calls above (FillRect, BitBlt...) tells
// the frame which pixels it covered, from the viewport origin, so no box is copied over them as if
// they still showed the colour underneath.
void noteDrawnPixels(HDC dc, int32_t left, int32_t top, int32_t right, int32_t bottom);
