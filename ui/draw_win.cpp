#include "ui/draw_win.h"

#include "base/utf16_win.h"
#include "settings/palette.h"
#include "settings/preferences.h"
#include "ui/draw_cache_win.h"
#include "ui/draw_geometry.h"
#include "ui/gdi_handles_win.h"
#include "ui/gdiplus_handles_win.h"
#include "ui/kept_drawings_win.h"

#include <optional>

namespace gp = Gdiplus::DllExports;

struct PaintTargetAccess {
    static HDC dc(PaintTarget target) { return target.dc_; }
};

namespace {

// Labels of at least this many units are kept (see drawLabel), and so are labels of this weight
// or heavier at any length: Wine draws a semibold "Segoe UI" face some 100 us a label.
constexpr size_t kKeptLabelUnits = 32;
constexpr int32_t kKeptLabelWeight = 600;

// What every kept drawing is keyed on: where it lies and the colour under it.
KeptDrawing keptAt(uint32_t under, PixelRect area, POINT origin) {
    KeptDrawing kept;
    kept.under = under;
    kept.area = area;
    kept.deviceOrigin = origin;
    return kept;
}

KeptDrawing boxDrawing(const RoundRectPixels& box, uint32_t fill, int32_t border, uint32_t under, PixelRect area,
                       POINT origin) {
    KeptDrawing kept = keptAt(under, area, origin);
    kept.box = box;
    kept.fill = fill;
    kept.border = border;
    return kept;
}

KeptDrawing iconDrawing(int32_t resource, uint32_t under, PixelRect area, POINT origin) {
    KeptDrawing kept = keptAt(under, area, origin);
    kept.icon = resource;
    return kept;
}

KeptDrawing labelDrawing(std::u16string_view text, int32_t fontHeight, int32_t weight, uint32_t colour,
                         Align alignment, uint32_t under, PixelRect area, POINT origin) {
    KeptDrawing kept = keptAt(under, area, origin);
    kept.text = text;
    kept.textColour = colour;
    kept.alignment = static_cast<uint32_t>(alignment);
    kept.fontHeight = fontHeight;
    kept.fontWeight = weight;
    return kept;
}

// The box's outline as a closed figure in pixels.
void addRoundRectFigure(Gdiplus::GpPath* path, const RoundRectPixels& box) {
    const float d = box.diameter;
    if (box.radius != 0) {
        gp::GdipAddPathArc(path, box.L, box.T, d, d, 180.0f, 90.0f);
        gp::GdipAddPathArc(path, box.R - d, box.T, d, d, 270.0f, 90.0f);
        gp::GdipAddPathArc(path, box.R - d, box.B - d, d, d, 0.0f, 90.0f);
        gp::GdipAddPathArc(path, box.L, box.B - d, d, d, 90.0f, 90.0f);
        gp::GdipClosePathFigure(path);
    } else {
        gp::GdipAddPathRectangle(path, box.L, box.T, box.R - box.L, box.B - box.T);
    }
}

// Outside a frame (a test's bitmap, a one-off drawing): objects of its own for this one box.
void fillRoundRectAlone(HDC dc, const RoundRectPixels& box, uint32_t fill, int32_t border) {
    GdipGraphics graphics;
    gdipCreate(graphics, [&](Gdiplus::GpGraphics** p) { return gp::GdipCreateFromHDC(dc, p); });
    if (!graphics) return;
    gp::GdipSetSmoothingMode(graphics.get(), Gdiplus::SmoothingModeAntiAlias);

    GdipPath path;
    gdipCreate(path, [&](Gdiplus::GpPath** p) { return gp::GdipCreatePath(Gdiplus::FillModeAlternate, p); });
    if (!path) return;
    addRoundRectFigure(path.get(), box);

    GdipBrush brush;
    gdipCreate(brush, [&](Gdiplus::GpBrush** p) {
        return gp::GdipCreateSolidFill(opaqueArgb(fill), reinterpret_cast<Gdiplus::GpSolidFill**>(p));
    });
    if (brush) gp::GdipFillPath(graphics.get(), brush.get(), path.get());

    if (border >= 0) {
        GdipPen pen;
        gdipCreate(pen, [&](Gdiplus::GpPen** p) {
            return gp::GdipCreatePen1(opaqueArgb(static_cast<uint32_t>(border)), 1.0f, Gdiplus::UnitWorld, p);
        });
        if (pen) gp::GdipDrawPath(graphics.get(), pen.get(), path.get());
    }
}

}  // namespace

void fillRoundRect(PaintTarget target, int32_t x, int32_t y, int32_t w, int32_t h, int32_t radius, uint32_t fill,
                   int32_t border) {
    const HDC dc = PaintTargetAccess::dc(target);
    const RoundRectPixels box = roundRectPixels(gLayout, x, y, w, h, radius);
    FrameSurface* frame = frameSurfaceFor(dc);
    if (!frame) return fillRoundRectAlone(dc, box, fill, border);
    // Over one known colour the box may have been drawn at this very place before: its pixels
    // are copied, or kept once drawn.
    std::optional<KeptDrawing> kept;
    if (frame->keepsDrawings()) {
        const PixelRect footprint = boxFootprint(box);
        if (const std::optional<uint32_t> under = uniformColourUnder(frame->knownColours(), footprint))
            kept = boxDrawing(box, fill, border, *under, footprint, frame->deviceOrigin());
        noteBox(frame->knownColours(), box, fill);
        if (kept && copyKeptDrawing(dc, *kept)) return;
    }

    // The frame's path, brush and pen, refilled for this box: the same figure and colours as
    // objects made for it alone.
    gp::GdipResetPath(frame->path());
    addRoundRectFigure(frame->path(), box);
    gp::GdipSetSolidFillColor(frame->brush(), opaqueArgb(fill));
    gp::GdipFillPath(frame->graphics(), reinterpret_cast<Gdiplus::GpBrush*>(frame->brush()), frame->path());
    if (border >= 0) {
        gp::GdipSetPenColor(frame->pen(), opaqueArgb(static_cast<uint32_t>(border)));
        gp::GdipDrawPath(frame->graphics(), frame->pen(), frame->path());
    }
    if (kept) {
        gp::GdipFlush(frame->graphics(), Gdiplus::FlushIntentionSync);  // on the context before it is read
        keepDrawing(dc, *kept);
    }
}

void drawLabel(PaintTarget target, std::u16string_view text, int32_t x, int32_t y, int32_t w, int32_t h, int32_t size,
               uint32_t colour, int32_t weight, Align alignment) {
    const HDC dc = PaintTargetAccess::dc(target);
    const LabelPixels box = labelPixels(gLayout, x, y, w, h, size, gPreferences.textSize);
    const HFONT font = labelFont(box.fontHeight, weight);
    if (!font) return;
    FrameSurface* frame = frameSurfaceFor(dc);
    // A long text costs tens of microseconds to lay out and cut with an ellipsis, a heavy one as
    // much to draw: over one known colour it is kept and copied like a box. Other short ones cost
    // about what a copy does.
    std::optional<KeptDrawing> kept;
    if (frame) {
        const PixelRect area{box.left, box.top, box.right, box.bottom};  // DrawTextW clips to it
        if (frame->keepsDrawings() && (text.size() >= kKeptLabelUnits || weight >= kKeptLabelWeight))
            if (const std::optional<uint32_t> under = uniformColourUnder(frame->knownColours(), area))
                kept = labelDrawing(text, box.fontHeight, weight, colour, alignment, *under, area, frame->deviceOrigin());
        noteDrawn(frame->knownColours(), area);
        if (kept && copyKeptDrawing(dc, *kept)) return;
        frame->useFont(font);
    }
    // Outside a frame the previous font goes back at once.
    SelectionGuard selected(dc, frame ? nullptr : font);
    SetTextColor(dc, swapRedBlue(colour));
    SetBkMode(dc, TRANSPARENT);
    RECT rect{box.left, box.top, box.right, box.bottom};
    const std::wstring wide = toWide(text);
    DrawTextW(dc, wide.c_str(), -1, &rect,
              static_cast<UINT>(alignment) | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    if (kept) keepDrawing(dc, *kept);
}

int32_t labelTextWidth(PaintTarget target, std::u16string_view text, int32_t fontHeight, int32_t weight) {
    const HDC dc = PaintTargetAccess::dc(target);
    const HFONT font = labelFont(fontHeight, weight);
    if (!font) return -1;
    FrameSurface* frame = frameSurfaceFor(dc);
    if (frame) frame->useFont(font);
    SelectionGuard selected(dc, frame ? nullptr : font);
    const std::wstring wide = toWide(text);
    SIZE extent{};
    if (!GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &extent)) return -1;
    return extent.cx;
}

void drawCaption(PaintTarget target, std::u16string_view text, int32_t x, int32_t y, int32_t w, uint32_t colour) {
    drawLabel(target, text, x, y, w, 22, 11, colour, 500, Align::Left);
}

void drawPageIcon(PaintTarget target, int32_t index, int32_t x, int32_t y, int32_t size) {
    const HDC dc = PaintTargetAccess::dc(target);
    const int32_t resource = pageIconResource(index, gPalette.isDark);
    const HICON icon = iconImage(resource, size);
    if (!icon) return;
    // Icons blend their edges with what is under them: kept like boxes, over one known colour.
    std::optional<KeptDrawing> kept;
    if (FrameSurface* frame = frameSurfaceFor(dc)) {
        const PixelRect area{x, y, x + size, y + size};
        if (frame->keepsDrawings())
            if (const std::optional<uint32_t> under = uniformColourUnder(frame->knownColours(), area))
                kept = iconDrawing(resource, *under, area, frame->deviceOrigin());
        noteDrawn(frame->knownColours(), area);
        if (kept && copyKeptDrawing(dc, *kept)) return;
    }
    DrawIconEx(dc, x, y, icon, size, size, 0, nullptr, DI_NORMAL);
    if (kept) keepDrawing(dc, *kept);
}

void fillPixelRects(PaintTarget target, const PixelRect& extent, const std::vector<PixelRect>& rects, uint32_t colour) {
    const HDC dc = PaintTargetAccess::dc(target);
    if (FrameSurface* frame = frameSurfaceFor(dc)) noteDrawn(frame->knownColours(), extent);
    const COLORREF previous = SetDCBrushColor(dc, swapRedBlue(colour));
    const auto brush = static_cast<HBRUSH>(GetStockObject(DC_BRUSH));
    for (const PixelRect& r : rects) {
        const RECT rect{r.left, r.top, r.right, r.bottom};
        FillRect(dc, &rect, brush);
    }
    SetDCBrushColor(dc, previous);
}
