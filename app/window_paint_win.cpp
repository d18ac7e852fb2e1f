#include "app/window_paint_win.h"

#include "ui/frame_win.h"
#include "ui/gdi_handles_win.h"
#include "ui/hit_list.h"

void paintMainWindow(HWND window) {
    PaintDc paint(window);
    RECT client{};
    GetClientRect(window, &client);
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    MemoryDc memory(paint.get());
    Bitmap bitmap(CreateCompatibleBitmap(paint.get(), width, height));
    SelectionGuard selected(memory.get(), bitmap.get());

    clearHitList();
    paintFrame(memory.get(), width, height);

    BitBlt(paint.get(), 0, 0, width, height, memory.get(), 0, 0, SRCCOPY);
}
