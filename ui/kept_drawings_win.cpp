#include "ui/kept_drawings_win.h"

#include "settings/palette.h"
#include "ui/gdi_handles_win.h"
#include "ui/known_colours.h"
#include "ui/layout_scale.h"

#include <optional>
#include <string>
#include <vector>

namespace {

// Everything of a KeptDrawing but a label's text, which is compared after.
struct DrawingKey {
    int32_t icon;
    int32_t fontHeight, fontWeight;
    size_t textSize;
    float L, T, R, B, diameter;
    int32_t radius;
    uint32_t fill;
    int32_t border;
    uint32_t textColour;
    uint32_t alignment;
    uint32_t under;
    int32_t x, y;  // the area's top left on the device
    int32_t width, height;

    bool operator==(const DrawingKey&) const = default;
};

DrawingKey keyOf(const KeptDrawing& kept) {
    return {kept.icon,
            kept.fontHeight,
            kept.fontWeight,
            kept.text.size(),
            kept.box.L,
            kept.box.T,
            kept.box.R,
            kept.box.B,
            kept.box.diameter,
            kept.box.radius,
            kept.fill,
            kept.border,
            kept.textColour,
            kept.alignment,
            kept.under,
            kept.area.left + kept.deviceOrigin.x,
            kept.area.top + kept.deviceOrigin.y,
            kept.area.right - kept.area.left,
            kept.area.bottom - kept.area.top};
}

struct AtlasEntry {
    DrawingKey key;
    std::u16string text;
    int32_t x, y;
};

// A row of the atlas as tall as the first drawing put on it, filled left to right.
struct Shelf {
    int32_t y, height, x;
};

// Kept drawings packed in shelves, top to bottom, each drawing on the first shelf with room for it
// (the small ones of the rail fit beside the content's wide cards); when the atlas is full it
// starts again empty, at most once a frame (a frame needing more keeps no more).
struct DrawingAtlas {
    OffscreenBitmap surface;
    int32_t width = 0, height = 0;  // of the frame it was made for
    int32_t bitsPerPixel = 0;
    bool dibSection = false;
    int32_t layoutDpi = 0;
    Palette palette;
    std::vector<AtlasEntry> entries;
    std::vector<Shelf> shelves;
    int32_t shelvesBottom = 0;
    uint64_t frame = 0;
    uint64_t emptiedInFrame = 0;

    void release() {
        surface.release();
        width = height = 0;
        empty();
    }
    void empty() {
        entries.clear();
        shelves.clear();
        shelvesBottom = 0;
    }
    // As wide as the frame and twice as tall, which holds every drawing of a frame at the
    // program's usual sizes (labels lie over the cards, which are kept too, and shelves leave
    // gaps), but no larger than 2048 x 1280 (10 MB at 32 bits) for a window spread over a large
    // screen, whose larger boxes are then simply drawn.
    int32_t atlasWidth() const { return width < 2048 ? width : 2048; }
    int32_t atlasHeight() const { return height < 640 ? 2 * height : 1280; }
};
DrawingAtlas gAtlas;

// The format of the bitmap selected into dc, or nothing for a context that has none of its own.
struct SurfaceFormat {
    int32_t bitsPerPixel;
    bool dibSection;
};
std::optional<SurfaceFormat> surfaceFormat(HDC dc) {
    const HGDIOBJ bitmap = GetCurrentObject(dc, OBJ_BITMAP);
    DIBSECTION section{};
    const int size = bitmap ? GetObjectW(bitmap, sizeof section, &section) : 0;
    if (size < static_cast<int>(sizeof(BITMAP)) || section.dsBm.bmBitsPixel < 24 || section.dsBm.bmWidth <= 1)
        return std::nullopt;
    return SurfaceFormat{section.dsBm.bmBitsPixel, size == static_cast<int>(sizeof section)};
}

// Whether the area lies within the context's bitmap and no clip region cuts into it. Elsewhere a
// copy would not land as the drawing does (a frame's GDI+ surface does not see a clip region set
// after it was made, a copy does), and what is read back would not be the drawing alone.
bool liesWhollyVisible(HDC dc, const PixelRect& area) {
    RECT visible{};
    return GetClipBox(dc, &visible) == SIMPLEREGION && area.left >= visible.left && area.top >= visible.top &&
           area.right <= visible.right && area.bottom <= visible.bottom;
}

// Room for a w x h drawing, or nullopt.
std::optional<POINT> place(DrawingAtlas& atlas, int32_t w, int32_t h) {
    if (w > atlas.atlasWidth() || h > atlas.atlasHeight()) return std::nullopt;
    for (Shelf& shelf : atlas.shelves) {
        if (h > shelf.height || shelf.x + w > atlas.atlasWidth()) continue;
        const POINT at{shelf.x, shelf.y};
        shelf.x += w;
        return at;
    }
    if (atlas.shelvesBottom + h > atlas.atlasHeight()) {
        if (atlas.emptiedInFrame == atlas.frame) return std::nullopt;
        atlas.empty();
        atlas.emptiedInFrame = atlas.frame;
    }
    atlas.shelves.push_back({atlas.shelvesBottom, h, w});
    const POINT at{0, atlas.shelvesBottom};
    atlas.shelvesBottom += h;
    return at;
}

}  // namespace

bool beginKeptDrawingsFrame(HDC dc, int width, int height) {
    DrawingAtlas& atlas = gAtlas;
    ++atlas.frame;
    const std::optional<SurfaceFormat> format = surfaceFormat(dc);
    if (!format) return false;
    if (atlas.width != width || atlas.height != height || atlas.bitsPerPixel != format->bitsPerPixel ||
        atlas.dibSection != format->dibSection || atlas.layoutDpi != gLayout.layoutDpi || !(atlas.palette == gPalette)) {
        atlas.release();
        atlas.width = width;
        atlas.height = height;
        atlas.bitsPerPixel = format->bitsPerPixel;
        atlas.dibSection = format->dibSection;
        atlas.layoutDpi = gLayout.layoutDpi;
        atlas.palette = gPalette;
    }
    // Compatible with the frame's context: a bitmap of the same format (a DIB section when the frame
    // draws into one), so the copy moves pixels unchanged. Tried again next frame when it fails.
    return atlas.surface.ensure(dc, atlas.atlasWidth(), atlas.atlasHeight()) != nullptr;
}

bool copyKeptDrawing(HDC dc, const KeptDrawing& kept) {
    DrawingAtlas& atlas = gAtlas;
    if (!atlas.surface.dc() || !liesWhollyVisible(dc, kept.area)) return false;
    const DrawingKey key = keyOf(kept);
    for (const AtlasEntry& entry : atlas.entries) {
        if (!(entry.key == key) || entry.text != kept.text) continue;
        return BitBlt(dc, kept.area.left, kept.area.top, key.width, key.height, atlas.surface.dc(), entry.x, entry.y,
                      SRCCOPY) != FALSE;
    }
    return false;
}

void keepDrawing(HDC dc, const KeptDrawing& kept) {
    DrawingAtlas& atlas = gAtlas;
    if (!atlas.surface.dc() || !liesWhollyVisible(dc, kept.area)) return;
    const DrawingKey key = keyOf(kept);
    const std::optional<POINT> at = place(atlas, key.width, key.height);
    if (!at) return;
    if (BitBlt(atlas.surface.dc(), at->x, at->y, key.width, key.height, dc, kept.area.left, kept.area.top, SRCCOPY))
        atlas.entries.push_back({key, std::u16string(kept.text), at->x, at->y});
}

size_t keptDrawingCount() { return gAtlas.entries.size(); }

size_t keptDrawingsObjectCount() { return gAtlas.surface.objectCount(); }

void releaseKeptDrawings() { gAtlas.release(); }
