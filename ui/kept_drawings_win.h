#pragma once
// Boxes, icons and long labels drawn once and copied in the frames after. Drawing a rounded box
// through GDI+ costs tens of microseconds (under Wine, and on Windows where it is anti-aliased in
// software), an icon about fifty under Wine, a long text cut with an ellipsis as much; copying
// their pixels costs a few. Most of a frame is drawn at the same places over the same colours
// from one frame to the next.
#include "ui/draw_geometry.h"
#include "ui/known_colours.h"

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

// Starts a frame on this context of this size. The atlas that holds the kept pixels (one bitmap
// of the frame's format and size, up to 2048 x 1280) is dropped when the frame's size, format or DPI or the palette
// changes, since nothing of the old set is drawn again. False when the context's bitmap is not
// one the atlas can copy into exactly (a bare memory context): the frame then draws everything.
bool beginKeptDrawingsFrame(HDC dc, int width, int height);

// A drawing is kept as the pixels of its area exactly as a frame drew them, over one colour, at
// one place on the frame: anti-aliased edges and icon shadows blend with the colour under them
// and, through rounding, depend on where they lie, so a copy is exact only at the same place over
// the same colour. Equal descriptions draw equal pixels.
struct KeptDrawing {
    int32_t icon = 0;          // the icon resource drawn, or 0
    RoundRectPixels box{};     // the box drawn, or zero
    uint32_t fill = 0;         // a box's fill
    int32_t border = 0;        // a box's border colour, or negative for none
    std::u16string_view text;  // a label's text (the atlas keeps a copy)
    uint32_t textColour = 0;   // a label's colour
    uint32_t alignment = 0;    // a label's DrawTextW alignment flag
    int32_t fontHeight = 0;    // a label's font
    int32_t fontWeight = 0;
    uint32_t under = 0;        // the colour of every pixel of the area before the drawing
    PixelRect area;            // every pixel the drawing may touch, from the viewport origin
    POINT deviceOrigin{};      // the context's viewport origin
};

// Copies the drawing onto dc when the atlas holds it and the whole area lies within the
// context's clip box; false when it does not.
bool copyKeptDrawing(HDC dc, const KeptDrawing& kept);
// Keeps the drawing just made on dc, if the atlas has room for it in this frame and the whole
// area lies within the context's clip box (a clipped drawing is not kept).
void keepDrawing(HDC dc, const KeptDrawing& kept);

// How many drawings the atlas holds.
size_t keptDrawingCount();
// GDI objects the atlas holds (they count in gdiLiveObjectCount), and letting them go.
size_t keptDrawingsObjectCount();
void releaseKeptDrawings();
