/*
 * Creates and frees the device contexts behind the GDI wrappers and keeps the tally they share.
 * Memory contexts count in it; window and paint contexts, which are borrowed from the system, do
 * not. OffscreenBitmap builds context, bitmap and selection in that order.
 */
#include "ui/gdi_handles_win.h"

namespace {
int liveObjects = 0;  // only the user-interface thread creates GDI objects
}

int gdiLiveObjectCount() { return liveObjects; }

namespace gdi_detail {
void countCreated(bool created) {
    if (created) ++liveObjects;
}
void countReleased() { --liveObjects; }
}  // namespace gdi_detail

MemoryDc::MemoryDc(HDC compatibleWith) : dc_(CreateCompatibleDC(compatibleWith)) {
    gdi_detail::countCreated(dc_ != nullptr);
}
MemoryDc::~MemoryDc() {
    if (dc_) {
        DeleteDC(dc_);
        gdi_detail::countReleased();
    }
}

WindowDc::WindowDc(HWND window) : window_(window), dc_(GetDC(window)) {}
WindowDc::WindowDc(HWND window, DWORD flags) : window_(window), dc_(GetDCEx(window, nullptr, flags)) {}
WindowDc::~WindowDc() {
    if (dc_) ReleaseDC(window_, dc_);
}

PaintDc::PaintDc(HWND window) : window_(window), dc_(BeginPaint(window, &paint_)) {}
PaintDc::~PaintDc() { EndPaint(window_, &paint_); }

HDC OffscreenBitmap::ensure(HDC compatibleWith, int width, int height) {
    // Reuse compares only the size, and the old pixels stay; a caller whose surface format changes
    // must call release() first.
    if (bitmap_ && width_ == width && height_ == height) return dc_->get();
    release();
    dc_.emplace(compatibleWith);
    if (!dc_->get()) return nullptr;
    bitmap_ = Bitmap(CreateCompatibleBitmap(compatibleWith, width, height));
    if (!bitmap_) return nullptr;
    selected_.emplace(dc_->get(), bitmap_.get());
    width_ = width;
    height_ = height;
    return dc_->get();
}

void OffscreenBitmap::release() {
    // Deselect first: DeleteObject refuses a bitmap that is still selected.
    selected_.reset();
    bitmap_.reset();
    dc_.reset();
    width_ = height_ = 0;
}

