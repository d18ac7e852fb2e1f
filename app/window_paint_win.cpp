#include "app/window_paint_win.h"

#include "ui/kept_drawings_win.h"
#include "ui/draw_cache_win.h"
#include "ui/frame_win.h"
#include "ui/gdi_handles_win.h"
#include "ui/hit_list.h"

#include <optional>

namespace {

// The off-screen bitmap, kept from one WM_PAINT to the next: a memory context and a bitmap of the
// window's size cost about half a millisecond to make under Wine, as much as clearing and blitting
// them. Made again when the client size changes. Members end in reverse order: the bitmap is
// selected out before it is deleted, and the context goes last.
struct BackBuffer {
    std::optional<MemoryDc> dc;
    Bitmap bitmap;
    std::optional<SelectionGuard> selected;
    int width = 0;
    int height = 0;

    void release() {
        selected.reset();
        bitmap.reset();
        dc.reset();
        width = height = 0;
    }
};
BackBuffer gBackBuffer;

// The back buffer for this size, or nullptr when it cannot be made.
HDC backBufferFor(HDC compatibleWith, int width, int height) {
    BackBuffer& buffer = gBackBuffer;
    if (buffer.dc && buffer.bitmap && buffer.width == width && buffer.height == height) return buffer.dc->get();
    buffer.release();
    buffer.dc.emplace(compatibleWith);
    if (!buffer.dc->get()) return nullptr;
    buffer.bitmap = Bitmap(CreateCompatibleBitmap(compatibleWith, width, height));
    if (!buffer.bitmap) return nullptr;
    buffer.selected.emplace(buffer.dc->get(), buffer.bitmap.get());
    buffer.width = width;
    buffer.height = height;
    return buffer.dc->get();
}

}  // namespace

void paintMainWindow(HWND window) {
    PaintDc paint(window);
    RECT client{};
    GetClientRect(window, &client);
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    HDC memory = backBufferFor(paint.get(), width, height);

    clearHitList();
    if (!memory) {
        // No bitmap (out of GDI memory): the frame is still laid out, so clicks keep working.
        MemoryDc scratch(paint.get());
        paintFrame(scratch.get(), width, height);
        return;
    }
    paintFrame(memory, width, height);

    BitBlt(paint.get(), 0, 0, width, height, memory, 0, 0, SRCCOPY);
}

void releasePaintResources() {
    gBackBuffer.release();
    releaseLabelFonts();
    releaseKeptDrawings();
}
