// Times one paint of the Clipboard page into a memory bitmap at the history's limits: 50 entries
// whose previews are each 131,071 code units. Printed, never asserted; run it under Wine with
// scripts/wine-run.sh build/mingw/clip_page_paint_bench.exe
#include "history/clip_history.h"
#include "history/clip_list.h"
#include "history/clip_page_win.h"
#include "settings/palette.h"
#include "tests/bench_win/bench_clock_win.h"
#include "tests/support/readable_bitmap_win.h"
#include "ui/gdi_handles_win.h"
#include "ui/hit_list.h"
#include "ui/layout_scale.h"

#include <windows.h>
#include <gdiplus.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Pushes finished entries straight into gClipHistory instead of passing them through a capture
// step. All entries carry the same text, so a search matches either every clip or none, which the
// cases in wmain rely on.
void fillHistory() {
    clearClips(gClipHistory);
    const std::u16string words = u"The quick brown fox jumps over the lazy dog while the report is being written. ";
    for (int i = 0; i < 50; ++i) {
        ClipEntry entry;
        entry.format = kClipFormatUnicodeText;
        entry.kindLabel = u"Text";
        std::u16string text;
        while (text.size() < 131071) text += words;
        // The loop overshoots: the sentence is 79 units, so 1,660 copies give 131,140, and this
        // cuts the last 69.
        text.resize(131071);
        entry.preview = text;
        // Room for the text and its terminator in bytes, (131,071 + 1) * 2 = 262,144, all left
        // zero; the words themselves are only in the preview.
        entry.payload.assign((text.size() + 1) * 2, 0);
        // Pins entries 0, 9, 18, 27, 36 and 45.
        entry.pinned = i % 9 == 0;
        gClipHistory.entries.push_back(std::move(entry));
    }
}

void timePaints(const char* name, HDC dc) {
    std::vector<double> times;
    for (int run = 0; run < 60; ++run) {
        // Cleared outside the timed call, so each run starts from an empty hit list without its
        // cost entering the figure.
        clearHitList();
        times.push_back(timeMs([&] { paintClipboardPage(PaintTarget(dc)); }));
    }
    // Sorting puts the minimum first and the maximum last; times[30] is the upper of the two
    // middle values.
    std::sort(times.begin(), times.end());
    std::printf("%-40s min %6.2f ms   median %6.2f ms   max %6.2f ms   (%zu listed)\n", name, times.front(),
                times[times.size() / 2], times.back(), gList.visibleClips.size());
}

}  // namespace

int wmain() {
    const GdiplusSession gdiplus;
    updateLayout(gLayout, 96, 980, 614, false);
    gPalette = paletteFor(AppearanceInputs{});
    fillHistory();

    {
        WindowDc screen(nullptr);
        MemoryDc memory(screen.get());
        // Made from the screen DC, because a new memory DC still holds a 1 x 1 monochrome bitmap
        // and would give a monochrome one.
        Bitmap bitmap(CreateCompatibleBitmap(screen.get(), 980, 614));
        SelectionGuard selected(memory.get(), bitmap.get());
        SetViewportOrgEx(memory.get(), gLayout.contentLeft, gLayout.contentTop, nullptr);

        gList.searchText = u"no such words";
        timePaints("search matching none", memory.get());
        gList.searchText.clear();
        timePaints("no search: five long rows", memory.get());
        // The clips hold these words in lower case, so this case lists them only if the search
        // ignores case.
        gList.searchText = u"LAZY DOG";
        timePaints("search matching all: five long rows", memory.get());
    }
    clearClips(gClipHistory);
    return 0;
}
