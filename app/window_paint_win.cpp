#include "app/window_paint_win.h"

#include "ui/gdi_handles_win.h"

void paintMainWindow(HWND window) {
    PaintDc paint(window);
    RECT client{};
    GetClientRect(window, &client);
    const int width = client.right - client.left;
    const int height = client.bottom - client.top;
    MemoryDc memory(paint.get());
    Bitmap bitmap(CreateCompatibleBitmap(paint.get(), width, height));
    SelectionGuard selected(memory.get(), bitmap.get());

    Brush background(CreateSolidBrush(GetSysColor(COLOR_WINDOW)));
    FillRect(memory.get(), &client, background.get());

    BitBlt(paint.get(), 0, 0, width, height, memory.get(), 0, 0, SRCCOPY);
}
