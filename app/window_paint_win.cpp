#include "app/window_paint_win.h"

#include "app/page_paint_win.h"
#include "ui/draw_cache_win.h"
#include "ui/frame_win.h"
#include "ui/gdi_handles_win.h"
#include "ui/hit_list.h"
#include "ui/kept_drawings_win.h"

namespace {

// The off-screen bitmap, kept from one WM_PAINT to the next: a memory context and a bitmap of the
// window's size cost about half a millisecond to make under Wine, as much as clearing and blitting
// them. Made again when the client size changes.
OffscreenBitmap gBackBuffer;

}  // namespace

void paintMainWindow(HWND window) {
    PaintDc paint(window);
    RECT client{};
    GetClientRect(window, &client);
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    HDC memory = gBackBuffer.ensure(paint.get(), width, height);

    clearHitList();
    if (!memory) {
        // No bitmap (out of GDI memory): the frame is still laid out, so clicks keep working.
        MemoryDc scratch(paint.get());
        paintFrame(scratch.get(), width, height, paintPage);
        return;
    }
    paintFrame(memory, width, height, paintPage);

    BitBlt(paint.get(), 0, 0, width, height, memory, 0, 0, SRCCOPY);
}

void releasePaintResources() {
    gBackBuffer.release();
    releaseLabelFonts();
    releaseKeptDrawings();
    releaseIconImages();
}
