#pragma once
// What the drawing primitives keep from one frame to the next, so that a frame does not create a
// font per label or load an icon per call (each costs tens of microseconds under Wine and on
// Windows alike). Every cached object draws exactly what a fresh one would.
#include "ui/gdi_handles_win.h"
#include "ui/gdiplus_handles_win.h"
#include "ui/known_colours.h"

#include <windows.h>

#include <cstddef>
#include <cstdint>

// The "Segoe UI" label font of this character height (CreateFontW's negative height) and weight,
// created on first use. The fonts are dropped as a whole when the layout DPI or the text-size
// preference changes, since no size of the old set is drawn again, and when the set is full.
// Outside a LabelFontSession the handle stays valid until the next call: select it for the
// duration of one drawing call only. Inside one it stays valid until the last session ends.
HFONT labelFont(int32_t fontHeight, int32_t weight);
// Fonts held by the cache, dropped ones still waiting for the sessions to end among them; they
// count in gdiLiveObjectCount.
size_t cachedFontCount();
void releaseLabelFonts();

// A painter that leaves label fonts selected in its context from one drawing call to the next
// holds one of these for as long as it does, and puts the context's own font back before it
// ends. A font the cache drops meanwhile may still be selected there; it is deleted only once the
// last session has ended, never while a context may hold it.
class LabelFontSession {
public:
    LabelFontSession();
    LabelFontSession(const LabelFontSession&) = delete;
    LabelFontSession& operator=(const LabelFontSession&) = delete;
    ~LabelFontSession();
};

// The icon of this resource at this pixel size, loaded once and kept until releaseIconImages. Not
// loaded with LR_SHARED: the system's shared copy is the first size loaded, whatever size is asked
// for later, which would stretch a 17-pixel icon after a move to 144 DPI.
HICON iconImage(int32_t resource, int32_t size);
// Destroys the kept icons; they are loaded again when next drawn.
void releaseIconImages();

// What one frame's drawing calls share on its device context: a GDI+ Graphics object with
// anti-aliasing and the path, brush and pen that every box of the frame reuses, and the label font
// left selected from one label to the next (selecting a font costs more than drawing a word under
// Wine). While one is alive, the primitives drawing on its device context use it; on any other
// device context they make and select their own. Create it after the viewport origin is set for
// the painters and let it end before the origin changes again; it puts the context's font back.
//
// A frame that starts by filling its bitmap with one colour also keeps track of what it draws
// (KnownColours), so a box or icon drawn where only one known colour lies under it is copied from
// the previous frames' (kept_drawings_win.h) instead of drawn. Painters put pixels on such a frame
// only through the drawing primitives of draw_win.h, which note what they cover.
class FrameSurface {
public:
    // A context of unknown contents: everything is drawn.
    explicit FrameSurface(HDC dc);
    // A bitmap of width x height pixels, filled with `cleared` here.
    FrameSurface(HDC dc, uint32_t cleared, int width, int height);
    FrameSurface(const FrameSurface&) = delete;
    FrameSurface& operator=(const FrameSurface&) = delete;
    ~FrameSurface();

    // Selects the font unless it is already the context's font.
    void useFont(HFONT font);

    HDC dc() const { return dc_; }
    Gdiplus::GpGraphics* graphics() const { return graphics_.get(); }
    Gdiplus::GpPath* path() const { return path_.get(); }
    Gdiplus::GpSolidFill* brush() const { return reinterpret_cast<Gdiplus::GpSolidFill*>(brush_.get()); }
    Gdiplus::GpPen* pen() const { return pen_.get(); }
    explicit operator bool() const { return graphics_ && path_ && brush_ && pen_; }
    // Whether boxes and icons may be kept and copied, where the known colours say what lies under them.
    bool keepsDrawings() const { return keepsDrawings_; }
    KnownColours& knownColours() { return known_; }
    POINT deviceOrigin() const { return deviceOrigin_; }

private:
    // The context's font from before the frame, selected again.
    void restoreFont();

    HDC dc_;
    HGDIOBJ originalFont_;
    GdipGraphics graphics_;
    GdipPath path_;
    GdipBrush brush_;
    GdipPen pen_;
    FrameSurface* previous_;
    LabelFontSession fonts_;  // ends after the context's own font is back
    bool keepsDrawings_ = false;
    KnownColours known_;
    POINT deviceOrigin_{};
};

// The surface of the frame being painted on this device context, or nullptr.
FrameSurface* frameSurfaceFor(HDC dc);
