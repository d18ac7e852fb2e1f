#pragma once
// One paint of the Clipboard page alone, as the frame calls it: an off-screen 980 x 614 bitmap with
// the viewport at the content origin, the hit list rebuilt by the paint.
#include "history/clip_page_win.h"
#include "ui/gdi_handles_win.h"
#include "ui/hit_list.h"
#include "ui/layout_scale.h"

#include <windows.h>

inline void paintClipboardPageAlone() {
    WindowDc screen(nullptr);
    MemoryDc memory(screen.get());
    Bitmap bitmap(CreateCompatibleBitmap(screen.get(), 980, 614));
    SelectionGuard selected(memory.get(), bitmap.get());
    SetViewportOrgEx(memory.get(), gLayout.contentLeft, gLayout.contentTop, nullptr);
    clearHitList();
    paintClipboardPage(PaintTarget(memory.get()));
}
