// What painting keeps from one frame to the next (the kept drawings, the label fonts, the icons)
// never shows a stale copy: a run of frames through every look the program has, painted twice over
// without letting anything go, draws each frame exactly as a paint from nothing kept does, and
// leaves the same hit list.
#include "app/page_paint_win.h"
#include "base/pages.h"
#include "history/clip_history.h"
#include "history/clip_list.h"
#include "settings/palette.h"
#include "settings/preferences.h"
#include "support/clipboard_probe_win.h"
#include "support/long_text_clips.h"
#include "support/readable_bitmap_win.h"
#include "tools/qr_view_win.h"
#include "ui/draw_cache_win.h"
#include "ui/frame_win.h"
#include "ui/hit_list.h"
#include "ui/interaction_state.h"
#include "ui/kept_drawings_win.h"
#include "ui/layout_scale.h"
#include "ui/widget_text.h"
#include "win/test_main_window_win.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The session is built on the first call and lives until the process ends, so it outlasts what the
// caches hold: TearDown lets them go while it still stands.
GdiplusSession& gdiplus() {
    static GdiplusSession session;
    return session;
}

// One look of the window: everything a frame's pixels depend on.
struct Look {
    int dpi = 96;
    // MulDiv scales these in both apply and paint: at 144 DPI, 980 x 614 becomes 1470 x 921.
    int width = 980, height = 614;  // at 96 DPI; scaled with the DPI
    bool narrow = false;
    int32_t theme = 1;  // light
    int32_t accentChoice = 0;
    int32_t textSize = 0;
    bool compact = false;
    int32_t page = 0;
    // -1 means no element; other values are ids of parts of the window.
    int32_t hovered = -1, selected = -1, pressed = -1;
    std::u16string status;
    std::u16string search;
    bool qr = false;
};

// Sets every global the painting reads from the look alone. The layout and the interaction state
// start from fresh objects, so nothing of the look before can leak in and pass for a stale cache.
void apply(const Look& look) {
    gPreferences.theme = look.theme;
    gPreferences.accentChoice = look.accentChoice;
    gPreferences.textSize = look.textSize;
    gPreferences.compact = look.compact;
    AppearanceInputs in;
    in.theme = look.theme;
    in.accentChoice = look.accentChoice;
    gPalette = paletteFor(in);
    gLayout = LayoutScale{};
    updateLayout(gLayout, look.dpi, static_cast<uint16_t>(MulDiv(look.width, look.dpi, 96)),
                 static_cast<uint16_t>(MulDiv(look.height, look.dpi, 96)), look.narrow);
    currentPage = look.page;
    gInteraction = InteractionState{};
    gInteraction.hoveredId = look.hovered;
    gInteraction.selectedId = look.selected;
    gInteraction.pressedId = look.pressed;
    statusText = look.status;
    resetListState(true);
    // Comes after the list reset, so the search stands whatever the reset does to the list's
    // state.
    gList.searchText = look.search;
    if (look.qr) {
        // Reads the clipboard anew for each QR look, so the text the test puts there must stay for
        // the whole run.
        makeQrFromClipboard();
    } else {
        discardQr();
    }
}

struct Frame {
    std::vector<uint32_t> pixels;
    std::vector<HitRegion> regions;
};

// Paints one look into a bitmap of its own and copies out what can be compared. The size is worked
// out as in apply, so the layout and the bitmap agree.
Frame paint(const Look& look) {
    apply(look);
    const int width = MulDiv(look.width, look.dpi, 96), height = MulDiv(look.height, look.dpi, 96);
    ReadableBitmap bitmap(width, height);
    // Without this the regions of the frame before would be counted with this one's.
    clearHitList();
    paintFrame(bitmap.dc(), width, height, paintPage);
    Frame frame;
    frame.pixels.reserve(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) frame.pixels.push_back(bitmap.pixel(x, y));
    // A copy, since the next paint clears the global list.
    frame.regions = gHitList.regions;
    return frame;
}

// Empties the three caches under test. The fresh frames call it before each paint, the kept run
// only once before its two rounds.
void releaseEveryCache() {
    releaseKeptDrawings();
    releaseLabelFonts();
    releaseIconImages();
}

// Compares by position, so the same regions in another order count as different.
bool sameRegions(const std::vector<HitRegion>& a, const std::vector<HitRegion>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const HitRegion &x = a[i], &y = b[i];
        if (x.id != y.id || x.rect.left != y.rect.left || x.rect.top != y.rect.top || x.rect.right != y.rect.right ||
            x.rect.bottom != y.rect.bottom || x.label != y.label || x.subject != y.subject)
            return false;
    }
    return true;
}

size_t differingPixels(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    // Frames of different sizes count as differing in every pixel of the larger one, so a size
    // mismatch can never come out as 0.
    if (a.size() != b.size()) return a.size() > b.size() ? a.size() : b.size();
    size_t differing = 0;
    for (size_t i = 0; i < a.size(); ++i) differing += a[i] != b[i];
    return differing;
}

// Every state a frame's kept pixels could wrongly outlive, each one step from the one before, so
// most of what a frame keeps is asked for again under a changed look.
std::vector<std::pair<std::string, Look>> lookRun() {
    std::vector<std::pair<std::string, Look>> run;
    // One look carried through the whole run: a step changes only what it names and the rest
    // stays. "dark", for example, still has accent 2 from the step before it. Moving or removing a
    // step therefore changes the looks after it.
    Look look;
    auto step = [&](std::string name, const std::function<void(Look&)>& change) {
        change(look);
        run.emplace_back(std::move(name), look);
    };
    step("Clipboard page", [](Look&) {});
    step("a row hovered", [](Look& l) { l.hovered = 11; });
    step("a row selected", [](Look& l) { l.hovered = -1; l.selected = 21; });
    step("a button pressed", [](Look& l) { l.selected = -1; l.hovered = 30; l.pressed = 30; });
    step("rail item hovered and pressed", [](Look& l) { l.hovered = 801; l.pressed = 801; });
    step("nothing hovered", [](Look& l) { l.hovered = l.pressed = -1; });
    step("larger text", [](Look& l) { l.textSize = 1; });
    step("large text", [](Look& l) { l.textSize = 2; });
    step("standard text", [](Look& l) { l.textSize = 0; });
    step("compact", [](Look& l) { l.compact = true; });
    step("narrow rail", [](Look& l) { l.narrow = true; });
    step("wide rail", [](Look& l) { l.compact = false; l.narrow = false; });
    step("another accent", [](Look& l) { l.accentChoice = 2; });
    // The accent stays at 2 through both dark steps and "light again", so theme and accent never
    // change in the same step here.
    step("dark", [](Look& l) { l.theme = 2; });
    step("dark, a row hovered", [](Look& l) { l.hovered = 12; });
    step("light again", [](Look& l) { l.theme = 1; l.hovered = -1; });
    step("the app's accent", [](Look& l) { l.accentChoice = 0; });
    step("144 DPI", [](Look& l) { l.dpi = 144; });
    step("144 DPI, large text", [](Look& l) { l.textSize = 2; });
    step("96 DPI", [](Look& l) { l.dpi = 96; l.textSize = 0; });
    step("a small window", [](Look& l) { l.width = 680; l.height = 530; });
    // The status stays set through the return to full size and both searches, until "the search
    // cleared" empties it.
    step("a long status line", [](Look& l) {
        l.status = u"A status line long enough to be cut with an ellipsis at the foot of the page, and more";
    });
    step("the full size again", [](Look& l) { l.width = 980; l.height = 614; });
    step("a search", [](Look& l) { l.search = u"Clip C"; });
    step("a search matching none", [](Look& l) { l.search = u"no such words"; });
    step("the search cleared", [](Look& l) { l.search.clear(); l.status.clear(); });
    step("Notebook page", [](Look& l) { l.page = 1; });
    step("Capture page", [](Look& l) { l.page = 2; });
    step("the QR view", [](Look& l) { l.qr = true; });
    step("the QR view, dark, 144 DPI", [](Look& l) { l.theme = 2; l.dpi = 144; });
    // Only the QR view goes; the Capture page is then painted dark at 144 DPI, and the next two
    // steps bring back light and 96 DPI.
    step("the QR view closed", [](Look& l) { l.qr = false; });
    step("Text tools page", [](Look& l) { l.page = 3; l.theme = 1; });
    step("Setup page", [](Look& l) { l.page = 4; l.dpi = 96; });
    step("Setup page, narrow and dark", [](Look& l) { l.narrow = true; l.theme = 2; });
    return run;
}

class KeptCaches : public testing::Test {
protected:
    // A failed assertion here keeps the test body from running, so no frames are compared without
    // the clips.
    void SetUp() override {
        gdiplus();
        ASSERT_TRUE(fillWithLongTextClips(7));
    }
    // The looks are written to globals that other tests in this process read too, so each is put
    // back to its default.
    void TearDown() override {
        discardQr();
        clearClips(gClipHistory);
        resetListState(true);
        statusText.clear();
        gPreferences = Preferences{};
        gInteraction = InteractionState{};
        currentPage = 0;
        releaseEveryCache();
    }
    TestMainWindow window_;  // the clipboard's owner for the QR view
};

}  // namespace

TEST_F(KeptCaches, FramesPaintedTwiceOverWithNothingLetGoMatchFramesPaintedFromNothingKept) {
    // Must come before the first paint, as the QR looks encode this text.
    ASSERT_TRUE(clipboard_probe::setClipboardText(L"https://example.com/kept-caches"));
    const std::vector<std::pair<std::string, Look>> run = lookRun();

    // The reference frames, each painted with all three caches empty.
    std::vector<Frame> fresh;
    for (const auto& [name, look] : run) {
        releaseEveryCache();
        fresh.push_back(paint(look));
    }
    // The last look has the QR view closed, so this shows that switching it off in apply took
    // effect.
    ASSERT_TRUE(qrShown() == run.back().second.qr);

    releaseEveryCache();
    // Round 0 fills the caches while the looks change. Round 1 starts with what the whole run left
    // behind, its first light, wide Clipboard frame coming straight after the narrow, dark Setup
    // page.
    for (int round = 0; round < 2; ++round) {
        for (size_t i = 0; i < run.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "round " << round << ", " << run[i].first);
            const Frame frame = paint(run[i].second);
            // A count rather than a yes or no, so a failure tells how much of the frame was stale.
            EXPECT_EQ(differingPixels(frame.pixels, fresh[i].pixels), 0u);
            EXPECT_TRUE(sameRegions(frame.regions, fresh[i].regions));
        }
    }
}
