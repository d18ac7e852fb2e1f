#pragma once
// Rounded boxes drawn once and copied in the frames after. Drawing a box through GDI+ costs tens
// of microseconds (under Wine, and on Windows where it is anti-aliased in software); copying its
// pixels costs a few. Most of a frame's boxes are drawn at the same places over the same colours
// from one frame to the next.
#include "ui/draw_geometry.h"

#include <windows.h>

#include <cstddef>
#include <cstdint>

// Starts a frame on this context of this size. The atlas (one bitmap of the frame's format and
// size) is dropped when the frame's size, format or DPI or the palette changes, since no box of
// the old set is drawn again. False when the context's bitmap is not one the atlas can copy into
// exactly (a bare memory context): the frame then draws its boxes itself.
bool beginBoxAtlasFrame(HDC dc, int width, int height);

// A box is kept as the pixels of its footprint (boxFootprint) exactly as a frame drew them, over
// one colour, at one place on the frame: the anti-aliasing of the figure depends on the colour
// under it and, through rounding, on where it lies, so a copy is exact only at the same place
// over the same colour.
struct KeptBox {
    RoundRectPixels box;
    uint32_t fill;
    int32_t border;
    uint32_t under;      // the colour of every pixel of the footprint before the box was drawn
    POINT deviceOrigin;  // the context's viewport origin
};

// Copies the box onto dc when the atlas holds it; false when it does not.
bool copyKeptBox(HDC dc, const KeptBox& kept);
// Keeps the box just drawn on dc, if the atlas has room for it in this frame.
void keepDrawnBox(HDC dc, const KeptBox& kept);

// How many boxes the atlas holds.
size_t keptBoxCount();
// GDI objects the atlas holds (they count in gdiLiveObjectCount), and letting them go.
size_t boxAtlasObjectCount();
void releaseBoxAtlas();
