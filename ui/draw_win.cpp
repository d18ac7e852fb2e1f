#include "ui/draw_win.h"

#include "base/utf16_win.h"
#include "settings/palette.h"
#include "settings/preferences.h"
#include "ui/draw_geometry.h"
#include "ui/gdi_handles_win.h"
#include "ui/gdiplus_handles_win.h"

namespace gp = Gdiplus::DllExports;

void fillRoundRect(HDC dc, int32_t x, int32_t y, int32_t w, int32_t h, int32_t radius, uint32_t fill,
                   int32_t border) {
    const RoundRectPixels box = roundRectPixels(gLayout, x, y, w, h, radius);

    GdipGraphics graphics;
    gdipCreate(graphics, [&](Gdiplus::GpGraphics** p) { return gp::GdipCreateFromHDC(dc, p); });
    if (!graphics) return;
    gp::GdipSetSmoothingMode(graphics.get(), Gdiplus::SmoothingModeAntiAlias);

    GdipPath path;
    gdipCreate(path, [&](Gdiplus::GpPath** p) { return gp::GdipCreatePath(Gdiplus::FillModeAlternate, p); });
    if (!path) return;
    const float d = box.diameter;
    if (box.radius != 0) {
        gp::GdipAddPathArc(path.get(), box.L, box.T, d, d, 180.0f, 90.0f);
        gp::GdipAddPathArc(path.get(), box.R - d, box.T, d, d, 270.0f, 90.0f);
        gp::GdipAddPathArc(path.get(), box.R - d, box.B - d, d, d, 0.0f, 90.0f);
        gp::GdipAddPathArc(path.get(), box.L, box.B - d, d, d, 90.0f, 90.0f);
        gp::GdipClosePathFigure(path.get());
    } else {
        gp::GdipAddPathRectangle(path.get(), box.L, box.T, box.R - box.L, box.B - box.T);
    }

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

void drawLabel(HDC dc, std::u16string_view text, int32_t x, int32_t y, int32_t w, int32_t h, int32_t size,
               uint32_t colour, int32_t weight, Align alignment) {
    const LabelPixels box = labelPixels(gLayout, x, y, w, h, size, gPreferences.textSize);
    Font font(CreateFontW(box.fontHeight, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                          OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                          L"Segoe UI"));
    if (!font) return;
    SelectionGuard selected(dc, font.get());
    SetTextColor(dc, swapRedBlue(colour));
    SetBkMode(dc, TRANSPARENT);
    RECT rect{box.left, box.top, box.right, box.bottom};
    const std::wstring wide = toWide(text);
    DrawTextW(dc, wide.c_str(), -1, &rect,
              static_cast<UINT>(alignment) | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
}

void drawCaption(HDC dc, std::u16string_view text, int32_t x, int32_t y, int32_t w, uint32_t colour) {
    drawLabel(dc, text, x, y, w, 22, 11, colour, 500, Align::Left);
}

void drawPageIcon(HDC dc, int32_t index, int32_t x, int32_t y, int32_t size) {
    const int32_t resource = pageIconResource(index, gPalette.isDark);
    // Shared icons are cached by the system per size and never destroyed by the program.
    auto icon = static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(resource), IMAGE_ICON, size, size, LR_SHARED));
    if (!icon) return;
    DrawIconEx(dc, x, y, icon, size, size, 0, nullptr, DI_NORMAL);
}
