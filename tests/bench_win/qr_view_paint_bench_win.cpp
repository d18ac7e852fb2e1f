// Times one paint of the QR view into a memory bitmap for the largest symbol the program makes (500
// CJK characters) and for a one-character one, and the encoding itself. Printed, never asserted;
// run it under Wine with scripts/wine-run.sh build/mingw/qr_view_paint_bench.exe
#include "settings/palette.h"
#include "tests/bench_win/bench_clock_win.h"
#include "tests/support/readable_bitmap_win.h"
#include "tools/qr_view_win.h"
#include "ui/gdi_handles_win.h"
#include "ui/hit_list.h"
#include "ui/layout_scale.h"
#include "ui/widget_text.h"

#include <windows.h>
#include <gdiplus.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Replaces the clipboard's contents with the text and returns true only once the clipboard has
// accepted the block. After a successful open, every path reaches CloseClipboard, since an open
// clipboard would block other users of it, including the encoder that reads it next.
bool putText(const std::wstring& text) {
    if (!OpenClipboard(nullptr)) return false;
    EmptyClipboard();
    // Counts the terminator: "Q" takes 2 * 2 = 4 bytes, the 500 characters 1,002.
    const size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes);
    bool put = false;
    if (block) {
        if (void* data = GlobalLock(block)) {
            std::memcpy(data, text.c_str(), bytes);
            GlobalUnlock(block);
            // The clipboard owns the block once SetClipboardData succeeds.
            put = SetClipboardData(CF_UNICODETEXT, block) != nullptr;
        }
        // Also reached when GlobalLock failed, as put is then still false.
        if (!put) GlobalFree(block);
    }
    CloseClipboard();
    return put;
}

// Keeps all 60 runs, the first included, so a slow first call shows up in the maximum while the
// median hardly moves.
template <class Work>
void time(const char* name, Work work) {
    std::vector<double> times;
    for (int run = 0; run < 60; ++run) {
        times.push_back(timeMs(work));
    }
    std::sort(times.begin(), times.end());
    std::printf("%-40s min %6.2f ms   median %6.2f ms   max %6.2f ms\n", name, times.front(), times[times.size() / 2],
                times.back());
}

}  // namespace

int wmain() {
    const GdiplusSession gdiplus;
    updateLayout(gLayout, 96, 980, 614, false);
    gPalette = paletteFor(AppearanceInputs{});

    std::wstring cjk;
    // The largest offset is 499 * 37 = 18,463, below 0x5000, so the remainder never wraps and all
    // 500 characters are distinct, from 0x4E00 to 0x961F, one code unit each.
    for (size_t i = 0; i < 500; ++i) cjk += static_cast<wchar_t>(0x4E00 + (i * 37) % 0x5000);
    {
        WindowDc screen(nullptr);
        MemoryDc memory(screen.get());
        Bitmap bitmap(CreateCompatibleBitmap(screen.get(), 980, 614));
        SelectionGuard selected(memory.get(), bitmap.get());
        SetViewportOrgEx(memory.get(), gLayout.contentLeft, gLayout.contentTop, nullptr);

        for (const auto& [name, text] : {std::pair{"one character", std::wstring(L"Q")}, std::pair{"500 CJK", cjk}}) {
            if (!putText(text)) {
                std::printf("clipboard unavailable\n");
                // Ends the loop but still reaches discardQr below; a text that gives no symbol
                // only skips its own paint timing.
                break;
            }
            // Dropping the previous symbol makes every run start afresh. The figure includes
            // reading the clipboard, and the last run's symbol stays for the paint timing.
            time((std::string("encode ") + name).c_str(), [] {
                discardQr();
                makeQrFromClipboard();
            });
            if (!qrShown()) {
                std::printf("no symbol: %s\n", std::string(statusText.begin(), statusText.end()).c_str());
                continue;
            }
            time((std::string("paint ") + name).c_str(), [&] {
                // Runs inside the timed call, so its cost is part of the paint figure.
                clearHitList();
                paintQrView(PaintTarget(memory.get()));
            });
        }
        discardQr();
    }
    return 0;
}
