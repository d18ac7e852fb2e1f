#pragma once
#include <windows.h>

#include <optional>
#include <utility>

// Owning wrappers for every GDI handle the program creates. Each one counts itself in and out of
// a live-object tally: Wine's GetGuiResources always answers 0, so tests read this count instead
// to prove that painting leaks nothing.
int gdiLiveObjectCount();

namespace gdi_detail {
void countCreated(bool created);
void countReleased();
}  // namespace gdi_detail

// A font, brush, pen, bitmap or region, deleted with DeleteObject.
template <class Handle>
class GdiObject {
public:
    GdiObject() = default;
    explicit GdiObject(Handle handle) : handle_(handle) { gdi_detail::countCreated(handle_ != nullptr); }
    GdiObject(GdiObject&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    GdiObject& operator=(GdiObject&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, nullptr);
        }
        return *this;
    }
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;
    ~GdiObject() { reset(); }

    // The tally drops only when the object is really gone: DeleteObject refuses an object still
    // selected into a context, which then stays alive (a leak the tally keeps showing).
    void reset() {
        if (handle_) {
            if (DeleteObject(handle_)) gdi_detail::countReleased();
            handle_ = nullptr;
        }
    }
    Handle get() const { return handle_; }
    explicit operator bool() const { return handle_ != nullptr; }

private:
    Handle handle_ = nullptr;
};

using Font = GdiObject<HFONT>;
using Brush = GdiObject<HBRUSH>;
using Pen = GdiObject<HPEN>;
using Bitmap = GdiObject<HBITMAP>;
using Region = GdiObject<HRGN>;

// A memory device context from CreateCompatibleDC, deleted with DeleteDC.
class MemoryDc {
public:
    explicit MemoryDc(HDC compatibleWith);
    MemoryDc(const MemoryDc&) = delete;
    MemoryDc& operator=(const MemoryDc&) = delete;
    ~MemoryDc();
    HDC get() const { return dc_; }

private:
    HDC dc_;
};

// A window's device context from GetDC, released with ReleaseDC.
class WindowDc {
public:
    explicit WindowDc(HWND window);
    // GetDCEx with exactly these flags (DCX_USESTYLE is not added).
    WindowDc(HWND window, DWORD flags);
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;
    ~WindowDc();
    HDC get() const { return dc_; }

private:
    HWND window_;
    HDC dc_;
};

// BeginPaint / EndPaint around a WM_PAINT.
class PaintDc {
public:
    explicit PaintDc(HWND window);
    PaintDc(const PaintDc&) = delete;
    PaintDc& operator=(const PaintDc&) = delete;
    ~PaintDc();
    HDC get() const { return dc_; }

private:
    HWND window_;
    PAINTSTRUCT paint_{};
    HDC dc_;
};

// Selects an object into a device context and selects the previous one back when it ends, so the
// object can be deleted afterwards on every path.
class SelectionGuard {
public:
    SelectionGuard(HDC dc, HGDIOBJ object) : dc_(dc), previous_(object ? SelectObject(dc, object) : nullptr) {}
    SelectionGuard(const SelectionGuard&) = delete;
    SelectionGuard& operator=(const SelectionGuard&) = delete;
    ~SelectionGuard() {
        if (previous_ && previous_ != HGDI_ERROR) SelectObject(dc_, previous_);
    }

private:
    HDC dc_;
    HGDIOBJ previous_;
};

// SaveDC on construction, RestoreDC on destruction: whatever was selected or set in between is
// undone on every path. Declare it after the objects it selects, so it ends before they are deleted.
class SavedDcState {
public:
    explicit SavedDcState(HDC dc) : dc_(dc), saved_(SaveDC(dc)) {}
    SavedDcState(const SavedDcState&) = delete;
    SavedDcState& operator=(const SavedDcState&) = delete;
    ~SavedDcState() {
        if (saved_ != 0) RestoreDC(dc_, saved_);
    }

private:
    HDC dc_;
    int saved_;
};

// A memory context with a compatible bitmap selected into it, kept from one use to the next and made
// again at another size. Members end in reverse order: the bitmap is selected out before it is
// deleted, and the context goes last.
class OffscreenBitmap {
public:
    // The context holding a width x height bitmap compatible with `compatibleWith`, made when there
    // is none of that size; nullptr when it cannot be made (tried again at the next call).
    HDC ensure(HDC compatibleWith, int width, int height);
    // The context while a bitmap is held, else nullptr.
    HDC dc() const { return bitmap_ ? dc_->get() : nullptr; }
    // GDI objects held (they count in gdiLiveObjectCount).
    size_t objectCount() const { return (dc_ && dc_->get() ? 1 : 0) + (bitmap_ ? 1 : 0); }
    void release();

private:
    std::optional<MemoryDc> dc_;
    Bitmap bitmap_;
    std::optional<SelectionGuard> selected_;
    int width_ = 0;
    int height_ = 0;
};
