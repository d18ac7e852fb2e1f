/*
 * Keeps label fonts and icons from frame to frame and sets up the drawing objects that one frame's
 * calls share. labelFont and iconImage search their cache first, then create and store an entry on
 * a miss; the fonts belong to one layout DPI and text size, while icons stay until released. A
 * FrameSurface registers itself as the innermost frame, and frameSurfaceFor hands it to calls on
 * its device context. Surfaces must end in the reverse order of their creation, since each puts
 * the one before it back.
 */
#include "ui/draw_cache_win.h"

#include "settings/palette.h"
#include "settings/preferences.h"
#include "ui/kept_drawings_win.h"
#include "ui/layout_scale.h"

#include <utility>
#include <vector>

namespace gp = Gdiplus::DllExports;

namespace {

struct CachedFont {
    int32_t height;
    int32_t weight;
    Font font;
};

// A frame uses about ten (height, weight) pairs; a set that grows past this is a bug, not a
// frame, and is simply started again.
constexpr size_t kMaxCachedFonts = 48;

struct FontCache {
    int32_t layoutDpi = 0;  // what the set was made for
    int32_t textSize = -1;
    std::vector<CachedFont> fonts;
    // Dropped while a session was open: deleted when the last one ends.
    std::vector<CachedFont> dropped;
    int32_t openSessions = 0;

    // With no session open the fonts are deleted here. Otherwise they move to dropped, where
    // labelFont no longer finds them but their handles stay usable.
    void dropAll() {
        if (openSessions == 0) {
            fonts.clear();
            return;
        }
        for (CachedFont& font : fonts) dropped.push_back(std::move(font));
        fonts.clear();
    }
};
FontCache gFontCache;

// An icon of the program's own, destroyed with DestroyIcon.
class OwnedIcon {
public:
    explicit OwnedIcon(HICON icon) : icon_(icon) {}
    OwnedIcon(OwnedIcon&& other) noexcept : icon_(std::exchange(other.icon_, nullptr)) {}
    OwnedIcon& operator=(OwnedIcon&& other) noexcept {
        std::swap(icon_, other.icon_);
        return *this;
    }
    OwnedIcon(const OwnedIcon&) = delete;
    OwnedIcon& operator=(const OwnedIcon&) = delete;
    ~OwnedIcon() {
        if (icon_) DestroyIcon(icon_);
    }
    HICON get() const { return icon_; }

private:
    HICON icon_;
};

struct CachedIcon {
    int32_t resource;
    int32_t size;
    OwnedIcon icon;
};
std::vector<CachedIcon> gIconCache;

FrameSurface* gFrameSurface = nullptr;  // innermost frame being painted

}  // namespace

HFONT labelFont(int32_t fontHeight, int32_t weight) {
    // This check runs before the search: once 48 fonts are held, even a request for one of them
    // starts a new set.
    if (gFontCache.layoutDpi != gLayout.layoutDpi || gFontCache.textSize != gPreferences.textSize ||
        gFontCache.fonts.size() >= kMaxCachedFonts) {
        gFontCache.dropAll();
        gFontCache.layoutDpi = gLayout.layoutDpi;
        gFontCache.textSize = gPreferences.textSize;
    }
    for (const CachedFont& cached : gFontCache.fonts)
        if (cached.height == fontHeight && cached.weight == weight) return cached.font.get();
    Font font(CreateFontW(fontHeight, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                          CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_DONTCARE, L"Segoe UI"));
    if (!font) return nullptr;  // not cached: the next frame tries again
    // Read before the move below empties font; the handle's value stays the same when the vector
    // reallocates.
    const HFONT handle = font.get();
    gFontCache.fonts.push_back({fontHeight, weight, std::move(font)});
    return handle;
}

size_t cachedFontCount() { return gFontCache.fonts.size() + gFontCache.dropped.size(); }

void releaseLabelFonts() {
    gFontCache.dropAll();
    gFontCache.layoutDpi = 0;
    gFontCache.textSize = -1;
}

LabelFontSession::LabelFontSession() { ++gFontCache.openSessions; }

LabelFontSession::~LabelFontSession() {
    if (--gFontCache.openSessions == 0) gFontCache.dropped.clear();
}

HICON iconImage(int32_t resource, int32_t size) {
    for (const CachedIcon& cached : gIconCache)
        if (cached.resource == resource && cached.size == size) return cached.icon.get();
    auto icon = static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(resource), IMAGE_ICON, size, size, 0));
    if (icon) gIconCache.push_back({resource, size, OwnedIcon(icon)});  // a missing resource is looked up again
    return icon;
}

void releaseIconImages() { gIconCache.clear(); }

// If one of the GDI+ objects cannot be made, the surface is still registered but tests false, so
// frameSurfaceFor returns nullptr and the primitives draw as they do outside a frame.
FrameSurface::FrameSurface(HDC dc) : dc_(dc), originalFont_(GetCurrentObject(dc, OBJ_FONT)), previous_(gFrameSurface) {
    gdipCreate(graphics_, [&](Gdiplus::GpGraphics** p) { return gp::GdipCreateFromHDC(dc, p); });
    if (graphics_) gp::GdipSetSmoothingMode(graphics_.get(), Gdiplus::SmoothingModeAntiAlias);
    gdipCreate(path_, [&](Gdiplus::GpPath** p) { return gp::GdipCreatePath(Gdiplus::FillModeAlternate, p); });
    gdipCreate(brush_, [&](Gdiplus::GpBrush** p) {
        return gp::GdipCreateSolidFill(0xFF000000u, reinterpret_cast<Gdiplus::GpSolidFill**>(p));
    });
    gdipCreate(pen_, [&](Gdiplus::GpPen** p) { return gp::GdipCreatePen1(0xFF000000u, 1.0f, Gdiplus::UnitWorld, p); });
    gFrameSurface = this;
}

FrameSurface::FrameSurface(HDC dc, uint32_t cleared, int width, int height) : FrameSurface(dc) {
    keepsDrawings_ = beginKeptDrawingsFrame(dc, width, height);
    GetViewportOrgEx(dc, &deviceOrigin_);
    {
        Brush background(CreateSolidBrush(swapRedBlue(cleared)));
        // FillRect takes logical coordinates, so the origin is subtracted to cover the whole
        // bitmap: with the origin at (60, 40) and a size of 800 x 600, the rectangle runs from
        // (-60, -40) to (740, 560).
        const RECT all{-deviceOrigin_.x, -deviceOrigin_.y, width - deviceOrigin_.x, height - deviceOrigin_.y};
        FillRect(dc, &all, background.get());
    }
    known_.layers.reserve(128);
    startKnownColours(known_, cleared);
}

FrameSurface::~FrameSurface() {
    // This has to happen before the members are destroyed: the end of fonts_ may delete dropped
    // fonts, and one of them could still be selected here.
    restoreFont();
    gFrameSurface = previous_;
}

void FrameSurface::useFont(HFONT font) {
    // Asked of the context rather than remembered: a page may select a font of its own meanwhile.
    if (GetCurrentObject(dc_, OBJ_FONT) != font) SelectObject(dc_, font);
}

void FrameSurface::restoreFont() {
    if (originalFont_ && GetCurrentObject(dc_, OBJ_FONT) != originalFont_) SelectObject(dc_, originalFont_);
}

FrameSurface* frameSurfaceFor(HDC dc) {
    // Only the innermost frame is compared: while a nested one on another context is alive, the
    // outer frame's context gets nullptr.
    return gFrameSurface && gFrameSurface->dc() == dc && *gFrameSurface ? gFrameSurface : nullptr;
}
