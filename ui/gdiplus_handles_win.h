#pragma once
// Owning wrappers for the GDI+ flat-interface objects the drawing primitives create. They count
// themselves in the same live-object tally as the GDI wrappers (gdiLiveObjectCount), so the
// thousand-frame test covers GDI+ too.
#include "ui/gdi_handles_win.h"

#include <windows.h>
#include <gdiplus.h>

#include <utility>

template <class Object, Gdiplus::GpStatus(WINGDIPAPI* Delete)(Object*)>
class GdipObject {
public:
    GdipObject() = default;
    GdipObject(const GdipObject&) = delete;
    GdipObject& operator=(const GdipObject&) = delete;
    ~GdipObject() { reset(); }

    // For the creating call's out parameter; releases what was held first. The tally counts the
    // object when the wrapper sees it (after the call), in adopt().
    Object** out() {
        reset();
        return &object_;
    }
    // Call after the creating function: counts a created object.
    void adopt() { gdi_detail::countCreated(object_ != nullptr); }

    void reset() {
        if (object_) {
            Delete(object_);
            gdi_detail::countReleased();
            object_ = nullptr;
        }
    }
    Object* get() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    Object* object_ = nullptr;
};

using GdipGraphics = GdipObject<Gdiplus::GpGraphics, Gdiplus::DllExports::GdipDeleteGraphics>;
using GdipPath = GdipObject<Gdiplus::GpPath, Gdiplus::DllExports::GdipDeletePath>;
using GdipBrush = GdipObject<Gdiplus::GpBrush, Gdiplus::DllExports::GdipDeleteBrush>;
using GdipPen = GdipObject<Gdiplus::GpPen, Gdiplus::DllExports::GdipDeletePen>;

// Runs a creating flat-API call into a wrapper and counts what it made, in one step:
//   gdipCreate(graphics, [&](auto** p) { return GdipCreateFromHDC(dc, p); });
template <class Wrapper, class Create>
void gdipCreate(Wrapper& wrapper, Create create) {
    create(wrapper.out());
    wrapper.adopt();
}
