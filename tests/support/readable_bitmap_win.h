#pragma once
// Drawing-test helpers: GDI+ started as the product starts it, and an off-screen 32-bit DIB that
// painters draw into and tests read back pixel by pixel.
#include "settings/palette.h"
#include "tests/support/dib_info_win.h"
#include "ui/draw_win.h"
#include "ui/gdi_handles_win.h"

#include <windows.h>

#include <gdiplus.h>

#include <cstdint>
#include <optional>

// GDI+ for as long as this lives.
class GdiplusSession {
public:
    GdiplusSession() {
        Gdiplus::GdiplusStartupInput input;
        Gdiplus::GdiplusStartup(&token_, &input, nullptr);
    }
    ~GdiplusSession() { Gdiplus::GdiplusShutdown(token_); }
    GdiplusSession(const GdiplusSession&) = delete;
    GdiplusSession& operator=(const GdiplusSession&) = delete;

private:
    ULONG_PTR token_ = 0;
};

// A 32-bit top-down DIB selected into a memory context, readable pixel by pixel.
class ReadableBitmap {
public:
    ReadableBitmap(int width, int height) : memory_(nullptr), width_(width) {
        const BITMAPINFO info = topDownDib32(width, height);
        void* bits = nullptr;
        bitmap_ = Bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
        bits_ = static_cast<uint32_t*>(bits);
        selected_.emplace(memory_.get(), bitmap_.get());
    }
    HDC dc() const { return memory_.get(); }
    // The bitmap for the drawing primitives and painters.
    PaintTarget target() const { return PaintTarget(memory_.get()); }
    // 0xRRGGBB, the palette's order.
    uint32_t pixel(int x, int y) const {
        GdiFlush();
        return bits_[y * width_ + x] & 0xFFFFFFu;
    }
    void fill(uint32_t colour) {
        Brush brush(CreateSolidBrush(swapRedBlue(colour)));
        RECT all{0, 0, width_, 10000};
        FillRect(memory_.get(), &all, brush.get());
    }

private:
    MemoryDc memory_;
    Bitmap bitmap_;
    uint32_t* bits_ = nullptr;
    int width_;
    std::optional<SelectionGuard> selected_;
};
