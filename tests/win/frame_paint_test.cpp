// The frame painter and drawing primitives in this process: a real main window painted a thousand
// times leaks no GDI or GDI+ object, and pixel probes of off-screen drawings show the primitives
// land where they belong.
#include "app/commands_win.h"
#include "app/main_window_win.h"
#include "app/page_paint_win.h"
#include "base/pages.h"
#include "base/shell_win.h"
#include "history/clip_list.h"
#include "settings/palette.h"
#include "settings/palette_win.h"
#include "settings/preferences.h"
#include "support/long_text_clips.h"
#include "support/readable_bitmap_win.h"
#include "ui/draw_cache_win.h"
#include "ui/draw_geometry.h"
#include "ui/draw_win.h"
#include "ui/frame_win.h"
#include "ui/gdi_handles_win.h"
#include "ui/hit_list.h"
#include "ui/interaction_state.h"
#include "ui/kept_drawings_win.h"
#include "ui/layout_scale.h"
#include "ui/widget_text.h"
#include "ui/widgets_win.h"

#include <gdiplus.h>
#include <gtest/gtest.h>

#include <algorithm>

#include <optional>
#include <vector>

namespace {

GdiplusSession& gdiplus() {
    static GdiplusSession session;
    return session;
}

// GDI objects alive outside the label fonts and the box atlas the primitives keep on purpose: a
// drawing call that leaves this count where it was leaked nothing.
int objectsOutsideCaches() {
    return gdiLiveObjectCount() - static_cast<int>(cachedFontCount()) - static_cast<int>(keptDrawingsObjectCount());
}

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kFill = 0x2050A0;
constexpr uint32_t kBorder = 0xC01010;

void useLayout(int width, int height, bool narrow = false) {
    gLayout = LayoutScale{};
    updateLayout(gLayout, 96, static_cast<uint16_t>(width), static_cast<uint16_t>(height), narrow);
}

void useLightPalette() {
    AppearanceInputs in;
    in.theme = 1;
    gPalette = paletteFor(in);
}

class Primitives : public testing::Test {
protected:
    void SetUp() override {
        gdiplus();
        useLayout(980, 614);
        useLightPalette();
        gInteraction = InteractionState{};
        clearHitList();
    }
};

}  // namespace

// A 100 x 50 box at the content origin (contentLeft 196 at 980 x 614, stretch 784/538).
TEST_F(Primitives, RoundRectFillsItsBoxAndLeavesTheCornerPixelAsBackground) {
    ReadableBitmap bitmap(400, 200);
    bitmap.fill(kWhite);
    const int before = gdiLiveObjectCount();
    fillRoundRect(bitmap.target(), 0, 0, 100, 50, 6, kFill, kNoBorder);
    EXPECT_EQ(gdiLiveObjectCount(), before);
    const int right = stretchX(100);  // 146
    EXPECT_EQ(bitmap.pixel(right / 2, 25), kFill);
    EXPECT_EQ(bitmap.pixel(3, 25), kFill);
    EXPECT_EQ(bitmap.pixel(right - 3, 25), kFill);
    EXPECT_EQ(bitmap.pixel(right / 2, 2), kFill);
    EXPECT_EQ(bitmap.pixel(right / 2, 47), kFill);
    // Rounded corners: the corner pixels stay background; nothing is drawn outside the box.
    EXPECT_EQ(bitmap.pixel(0, 0), kWhite);
    EXPECT_EQ(bitmap.pixel(right - 1, 0), kWhite);
    EXPECT_EQ(bitmap.pixel(0, 49), kWhite);
    EXPECT_EQ(bitmap.pixel(right - 1, 49), kWhite);
    EXPECT_EQ(bitmap.pixel(right + 2, 25), kWhite);
    EXPECT_EQ(bitmap.pixel(right / 2, 52), kWhite);
}

TEST_F(Primitives, RoundRectBorderIsDrawnOnlyWhenNotNegative) {
    ReadableBitmap bitmap(400, 200);
    bitmap.fill(kWhite);
    fillRoundRect(bitmap.target(), 0, 0, 100, 50, 0, kFill, static_cast<int32_t>(kBorder));
    // The 1-pixel outline sits on the half-pixel inset edge: the edge rows carry the border colour.
    const uint32_t top = bitmap.pixel(70, 0) == kBorder ? bitmap.pixel(70, 0) : bitmap.pixel(70, 1);
    EXPECT_EQ(top, kBorder);
    EXPECT_EQ(bitmap.pixel(70, 25), kFill);

    bitmap.fill(kWhite);
    fillRoundRect(bitmap.target(), 0, 0, 100, 50, 0, kFill, kNoBorder);
    EXPECT_EQ(bitmap.pixel(70, 1), kFill);
}

// Square corners cover the corner pixel inside the inset; a round box of the same size does not.
TEST_F(Primitives, SquareBoxKeepsItsCorner) {
    ReadableBitmap bitmap(400, 200);
    bitmap.fill(kWhite);
    fillRoundRect(bitmap.target(), 0, 0, 100, 50, 0, kFill, static_cast<int32_t>(kFill));
    EXPECT_EQ(bitmap.pixel(1, 1), kFill);
}

// A 16 x 16 dot keeps its size and only moves its centre with the stretching.
TEST_F(Primitives, SmallSquareKeepsItsSize) {
    ReadableBitmap bitmap(400, 200);
    bitmap.fill(kWhite);
    fillRoundRect(bitmap.target(), 100, 0, 16, 16, 0, kFill, kNoBorder);
    EXPECT_EQ(bitmap.pixel(157, 8), kFill);  // centre stretchX(108) = 157
    EXPECT_EQ(bitmap.pixel(150, 8), kFill);
    EXPECT_EQ(bitmap.pixel(164, 8), kFill);
    EXPECT_EQ(bitmap.pixel(147, 8), kWhite);
    EXPECT_EQ(bitmap.pixel(167, 8), kWhite);
}

// The primitives draw relative to the viewport origin, as the frame sets it for the painters.
TEST_F(Primitives, DrawingFollowsTheViewportOrigin) {
    ReadableBitmap bitmap(400, 200);
    bitmap.fill(kWhite);
    SetViewportOrgEx(bitmap.dc(), 200, 100, nullptr);
    fillRoundRect(bitmap.target(), 0, 0, 20, 10, 0, kFill, kNoBorder);
    SetViewportOrgEx(bitmap.dc(), 0, 0, nullptr);
    EXPECT_EQ(bitmap.pixel(210, 105), kFill);
    EXPECT_EQ(bitmap.pixel(10, 5), kWhite);
}

TEST_F(Primitives, LabelStaysInsideItsBoxOnOneLine) {
    ReadableBitmap bitmap(400, 200);
    bitmap.fill(kWhite);
    const int before = objectsOutsideCaches();
    const std::u16string longText(200, u'W');
    drawLabel(bitmap.target(), longText, 0, 40, 100, 30, 14, 0x000000, 600, Align::Left);
    EXPECT_EQ(objectsOutsideCaches(), before);
    const int right = stretchX(100);
    int inside = 0, outside = 0;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 400; ++x) {
            if (bitmap.pixel(x, y) == kWhite) continue;
            (x < right && y >= 40 && y < 70 ? inside : outside)++;
        }
    }
    EXPECT_GT(inside, 50);
    EXPECT_EQ(outside, 0);
}

TEST_F(Primitives, PushButtonRegistersItsBoxAndLabel) {
    ReadableBitmap bitmap(900, 300);
    bitmap.fill(kWhite);
    const int before = objectsOutsideCaches();
    gInteraction.selectedId = 57;  // with the focus ring
    drawPushButton(bitmap.target(), 57, u"Generate QR", 20, 30, 200, 36, true);
    EXPECT_EQ(objectsOutsideCaches(), before);
    ASSERT_EQ(gHitList.regions.size(), 1u);
    EXPECT_EQ(gHitList.regions[0].id, 57);
    EXPECT_EQ(gHitList.regions[0].label, u"Generate QR");
    // Primary: the accent body, inside a ring of background colour 3 units wide.
    EXPECT_EQ(bitmap.pixel(stretchX(25), 45), gPalette.accent);
    EXPECT_EQ(bitmap.pixel(stretchX(100), 29), gPalette.background);
    EXPECT_EQ(bitmap.pixel(stretchX(100), 20), kWhite);
}

TEST_F(Primitives, SettingRowIsOneClickableCardWithTitleAndValue) {
    ReadableBitmap bitmap(900, 300);
    bitmap.fill(gPalette.background);
    gInteraction.hoveredId = 54;
    const int before = objectsOutsideCaches();
    drawSettingRow(bitmap.target(), 54, 10, u"Capture a region", u"Select part of the screen", u"Snip");
    EXPECT_EQ(objectsOutsideCaches(), before);
    ASSERT_EQ(gHitList.regions.size(), 1u);
    EXPECT_EQ(gHitList.regions[0].label, u"Capture a region \u00B7 Snip");
    EXPECT_EQ(gHitList.regions[0].rect.left, 22);
    EXPECT_EQ(gHitList.regions[0].rect.bottom, 82);
    // Hovered card: activeFill, just inside its left edge.
    EXPECT_EQ(bitmap.pixel(stretchX(24), 40), gPalette.activeFill);
}

TEST_F(Primitives, StatusLineShowsTheStatusTextOrTheHint) {
    ReadableBitmap bitmap(900, 700);
    bitmap.fill(kWhite);
    statusText = u"Copied to the clipboard.";
    drawStatusLine(bitmap.target(), u"hint");
    statusText.clear();
    int inked = 0;
    for (int x = 0; x < 900; ++x)
        for (int y = 568; y < 600; ++y) inked += bitmap.pixel(x, y) != kWhite;
    EXPECT_GT(inked, 50);
}

// The frame at 980 x 614: the rail's pixels and the hit regions at their window positions.
TEST_F(Primitives, FrameDrawsTheRailAndRegistersItsItemsInOrder) {
    ReadableBitmap bitmap(980, 614);
    currentPage = 2;
    paintFrame(bitmap.dc(), 980, 614, paintPage);
    EXPECT_EQ(bitmap.pixel(600, 230), gPalette.background);  // between the page's header card and rows
    EXPECT_EQ(bitmap.pixel(100, 300), gPalette.rail);
    EXPECT_EQ(bitmap.pixel(8, 144 + 20), gPalette.accent);   // the shown page's selection mark
    EXPECT_EQ(bitmap.pixel(8, 58 + 20), gPalette.rail);      // no mark on the other pages
    EXPECT_EQ(bitmap.pixel(150, 144 + 3), gPalette.activeFill);
    EXPECT_EQ(bitmap.pixel(100, 446), gPalette.border);  // the one-unit divider above Actions
    EXPECT_EQ(bitmap.pixel(100, 445), gPalette.rail);
    EXPECT_EQ(bitmap.pixel(100, 447), gPalette.rail);

    // The page's own regions come first; the rail's are left of the content origin.
    std::vector<int32_t> ids, tops;
    for (const HitRegion& region : gHitList.regions) {
        if (region.rect.left >= 0) continue;
        ids.push_back(region.id);
        tops.push_back(region.rect.top);
    }
    EXPECT_EQ(ids, (std::vector<int32_t>{882, 800, 801, 802, 803, 804, 880, 881}));
    EXPECT_EQ(tops, (std::vector<int32_t>{7, 58, 101, 144, 187, 513, 465, 560}));
    currentPage = 0;
}

TEST_F(Primitives, NarrowRailShowsIconsOnly) {
    useLayout(980, 614, true);
    ReadableBitmap bitmap(980, 614);
    currentPage = 2;
    paintFrame(bitmap.dc(), 980, 614, paintPage);
    currentPage = 0;
    EXPECT_EQ(bitmap.pixel(30, 300), gPalette.rail);
    EXPECT_EQ(bitmap.pixel(100, 230), gPalette.background);
    // The rail's regions follow the page's.
    const auto first = std::find_if(gHitList.regions.begin(), gHitList.regions.end(),
                                    [](const HitRegion& region) { return region.rect.left < 0; });
    ASSERT_NE(first, gHitList.regions.end());
    EXPECT_EQ(first->label, u"Expand navigation");
    EXPECT_EQ(first->rect.left, 7 - 58);
    EXPECT_EQ(first->rect.right, -7);
}

namespace {

std::vector<uint32_t> pixelsOf(const ReadableBitmap& bitmap, int width, int height) {
    std::vector<uint32_t> pixels;
    pixels.reserve(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) pixels.push_back(bitmap.pixel(x, y));
    return pixels;
}

std::vector<uint32_t> paintedFrame(int width, int height) {
    ReadableBitmap bitmap(width, height);
    clearHitList();
    paintFrame(bitmap.dc(), width, height, paintPage);
    return pixelsOf(bitmap, width, height);
}

// Boxes of every shape the pages use: pills, dots, square corners, large cards, outlines.
void drawBoxes(PaintTarget dc) {
    fillRoundRect(dc, 0, 0, 100, 50, 6, kFill, static_cast<int32_t>(kBorder));
    fillRoundRect(dc, 10, 60, 44, 24, 12, kBorder, kNoBorder);
    fillRoundRect(dc, 120, 10, 16, 16, 8, kFill, kNoBorder);
    fillRoundRect(dc, 150, 10, 200, 1, 0, kBorder, kNoBorder);
    fillRoundRect(dc, 150, 20, 300, 72, 12, 0xE0E0E0, static_cast<int32_t>(kFill));
    fillRoundRect(dc, -60, 100, 60, 80, 0, kFill, kNoBorder);
}

}  // namespace

// Inside a frame the boxes share one GDI+ surface, path, brush and pen; they land on exactly the
// pixels that boxes drawn each with objects of their own cover.
TEST_F(Primitives, BoxesOfAFrameSurfaceMatchBoxesDrawnAlone) {
    ReadableBitmap alone(600, 200), shared(600, 200);
    for (ReadableBitmap* bitmap : {&alone, &shared}) {
        bitmap->fill(kWhite);
        SetViewportOrgEx(bitmap->dc(), 80, 0, nullptr);
    }
    drawBoxes(alone.target());
    const int before = gdiLiveObjectCount();
    {
        const FrameSurface surface(shared.dc());
        drawBoxes(shared.target());
        drawLabel(shared.target(), u"Label", 0, 100, 100, 30, 14, 0x000000, 600, Align::Left);
        drawLabel(alone.target(), u"Label", 0, 100, 100, 30, 14, 0x000000, 600, Align::Left);
    }
    EXPECT_EQ(gdiLiveObjectCount(), before);  // the surface's objects end with it
    // The surface leaves the context's own font selected.
    EXPECT_EQ(GetCurrentObject(shared.dc(), OBJ_FONT), GetStockObject(SYSTEM_FONT));
    EXPECT_TRUE(pixelsOf(alone, 600, 200) == pixelsOf(shared, 600, 200));
}

// Kept label fonts draw what fresh ones would. The set is dropped when the text size or the DPI
// changes, so it holds only fonts of the current one.
TEST_F(Primitives, FramesFromKeptFontsMatchFramesFromFreshOnes) {
    struct Step {
        int dpi;
        int32_t textSize;
        int32_t hovered;
    };
    releaseLabelFonts();
    for (const Step step : {Step{96, 0, 801}, Step{96, 2, 802}, Step{144, 2, 881}, Step{96, 0, -1}}) {
        SCOPED_TRACE(testing::Message() << step.dpi << " DPI, text size " << step.textSize);
        const int width = MulDiv(980, step.dpi, 96), height = MulDiv(614, step.dpi, 96);
        gPreferences.textSize = step.textSize;
        gLayout = LayoutScale{};
        updateLayout(gLayout, step.dpi, static_cast<uint16_t>(width), static_cast<uint16_t>(height), false);
        gInteraction.hoveredId = step.hovered;
        const std::vector<uint32_t> kept = paintedFrame(width, height);  // fonts left from the step before
        const size_t keptFonts = cachedFontCount();
        releaseLabelFonts();
        EXPECT_TRUE(kept == paintedFrame(width, height));
        EXPECT_EQ(keptFonts, cachedFontCount());
    }
    gPreferences.textSize = 0;
}

// A repaint copies the boxes, icons and long labels the frame before drew at the same places over
// the same colours: the copies land on exactly the pixels drawing them again would, on every page
// (the Clipboard page with rows of long texts), in both rail shapes, with hover, selection and
// pressed looks, at 96 and 144 DPI.
TEST_F(Primitives, FramesFromKeptDrawingsMatchFramesDrawnAfresh) {
    ASSERT_TRUE(fillWithLongTextClips(7));
    struct Step {
        int dpi;
        int32_t page;
        bool narrow;
        int32_t hovered, selected, pressed;
    };
    const Step steps[] = {
        {96, 0, false, -1, -1, -1},  {96, 0, false, 801, 11, 20},  {96, 1, true, 800, -1, 882},
        {96, 2, false, 882, 801, -1}, {96, 3, false, -1, 880, 7}, {96, 4, true, 804, -1, -1},
        {144, 0, false, 12, 2, -1}, {144, 2, true, -1, -1, 800}, {144, 4, false, 881, -1, -1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << step.dpi << " DPI, page " << step.page << (step.narrow ? ", narrow" : ""));
        const int width = MulDiv(980, step.dpi, 96), height = MulDiv(614, step.dpi, 96);
        gLayout = LayoutScale{};
        updateLayout(gLayout, step.dpi, static_cast<uint16_t>(width), static_cast<uint16_t>(height), step.narrow);
        currentPage = step.page;
        gInteraction.hoveredId = step.hovered;
        gInteraction.selectedId = step.selected;
        gInteraction.pressedId = step.pressed;
        releaseKeptDrawings();
        const std::vector<uint32_t> drawn = paintedFrame(width, height);
        const size_t kept = keptDrawingCount();
        EXPECT_GT(kept, 5u);  // the rail's items at least
        EXPECT_TRUE(drawn == paintedFrame(width, height));
        EXPECT_EQ(keptDrawingCount(), kept);  // every box of the second frame was a copy
    }
    currentPage = 0;
    gInteraction = InteractionState{};
    clearClips(gClipHistory);
    resetListState(true);
    releaseKeptDrawings();
}

// Pixels filled on a frame with fillPixelRects (not a box) keep a kept box from being
// copied over them: the box lands as one drawn afresh on the same pixels would.
TEST_F(Primitives, ABoxOverPixelsDrawnOtherwiseIsDrawnAfresh) {
    ReadableBitmap kept(600, 200), alone(600, 200);
    auto frame = [](ReadableBitmap& bitmap, bool patch) {
        SetViewportOrgEx(bitmap.dc(), 0, 0, nullptr);
        bitmap.fill(kWhite);
        SetViewportOrgEx(bitmap.dc(), 80, 0, nullptr);
        const FrameSurface surface(bitmap.dc(), kWhite, 600, 200);
        if (patch) {
            // A red square over the box's top left corner, which the rounding leaves uncovered.
            fillPixelRects(bitmap.target(), {-1, 9, 4, 14}, {{-1, 9, 4, 14}}, 0xFF0000);
        }
        fillRoundRect(bitmap.target(), 0, 10, 100, 50, 6, kFill, static_cast<int32_t>(kBorder));
    };
    releaseKeptDrawings();
    frame(kept, false);
    ASSERT_EQ(keptDrawingCount(), 1u);
    frame(kept, true);

    alone.fill(kWhite);
    SetViewportOrgEx(alone.dc(), 80, 0, nullptr);
    const RECT square{-1, 9, 4, 14};
    SetDCBrushColor(alone.dc(), RGB(255, 0, 0));
    FillRect(alone.dc(), &square, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    fillRoundRect(alone.target(), 0, 10, 100, 50, 6, kFill, static_cast<int32_t>(kBorder));
    EXPECT_EQ(kept.pixel(80, 10), 0xFF0000u);
    EXPECT_TRUE(pixelsOf(kept, 600, 200) == pixelsOf(alone, 600, 200));
    releaseKeptDrawings();
}

// A semibold label is kept however short it is (Wine draws that face slowly), and its copy lands
// as the label drawn afresh would; a short label of normal weight is simply drawn each time.
TEST_F(Primitives, ShortSemiboldLabelsAreKeptAndCopiedAsDrawn) {
    struct Case {
        int32_t weight;
        size_t kept;
    };
    for (const Case c : {Case{600, 1}, Case{700, 1}, Case{500, 0}, Case{400, 0}}) {
        SCOPED_TRACE(testing::Message() << "weight " << c.weight);
        auto frame = [&](ReadableBitmap& bitmap) {
            bitmap.fill(kWhite);
            SetViewportOrgEx(bitmap.dc(), 80, 0, nullptr);
            const FrameSurface surface(bitmap.dc(), kWhite, 600, 200);
            drawLabel(bitmap.target(), u"Recent clips", 0, 10, 200, 30, 14, 0x000000, c.weight, Align::Left);
            return pixelsOf(bitmap, 600, 200);
        };
        ReadableBitmap first(600, 200), second(600, 200), alone(600, 200);
        releaseKeptDrawings();
        const std::vector<uint32_t> drawn = frame(first);
        EXPECT_EQ(keptDrawingCount(), c.kept);
        alone.fill(kWhite);
        SetViewportOrgEx(alone.dc(), 80, 0, nullptr);
        drawLabel(alone.target(), u"Recent clips", 0, 10, 200, 30, 14, 0x000000, c.weight, Align::Left);
        const std::vector<uint32_t> expected = pixelsOf(alone, 600, 200);
        EXPECT_TRUE(drawn == expected);
        EXPECT_TRUE(frame(second) == expected);
        EXPECT_EQ(keptDrawingCount(), c.kept);  // the second frame copied it
    }
    releaseKeptDrawings();
}

// Under a clip region a box is neither kept nor copied: the frame draws what it would draw with
// nothing kept, and a later frame without the clip shows the box whole.
TEST_F(Primitives, UnderAClipRegionBoxesAreDrawnAfresh) {
    auto frame = [](ReadableBitmap& bitmap, bool clip) {
        bitmap.fill(kWhite);
        SetViewportOrgEx(bitmap.dc(), 80, 0, nullptr);
        const FrameSurface surface(bitmap.dc(), kWhite, 600, 200);
        if (clip) IntersectClipRect(bitmap.dc(), 0, 0, 40, 200);
        fillRoundRect(bitmap.target(), 0, 10, 100, 50, 6, kFill, static_cast<int32_t>(kBorder));
        SelectClipRgn(bitmap.dc(), nullptr);
        return pixelsOf(bitmap, 600, 200);
    };
    ReadableBitmap first(600, 200), whole(600, 200), again(600, 200), alone(600, 200);
    releaseKeptDrawings();
    const std::vector<uint32_t> clipped = frame(first, true);
    EXPECT_EQ(keptDrawingCount(), 0u);
    alone.fill(kWhite);
    SetViewportOrgEx(alone.dc(), 80, 0, nullptr);
    fillRoundRect(alone.target(), 0, 10, 100, 50, 6, kFill, static_cast<int32_t>(kBorder));
    EXPECT_TRUE(frame(whole, false) == pixelsOf(alone, 600, 200));
    ASSERT_EQ(keptDrawingCount(), 1u);
    EXPECT_TRUE(frame(again, true) == clipped);
    releaseKeptDrawings();
}

namespace {

// A real main window of this process, painted through WM_PAINT.
class MainWindowInTest : public testing::Test {
protected:
    // One window for the suite: creating and showing a window under Wine takes about two seconds.
    static void SetUpTestSuite() {
        gdiplus();
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = mainWindowProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"Tarnwell.FrameTest";
        RegisterClassW(&windowClass);
        RECT rect{0, 0, 980, 614};
        AdjustWindowRectEx(&rect, kMainWindowStyle, FALSE, 0);
        window_ = CreateWindowExW(0, L"Tarnwell.FrameTest", L"Frame test", kMainWindowStyle, 0, 0,
                                  rect.right - rect.left, rect.bottom - rect.top, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
        gShell.mainWindow = window_;
        ShowWindow(window_, SW_SHOWNOACTIVATE);
    }
    static void TearDownTestSuite() {
        KillTimer(window_, RepaintTimer);
        // Messages the window posted to itself (the accessibility announcement after a paint) are
        // handled before it goes, so no state waits for a message that will never come.
        MSG pending;
        while (PeekMessageW(&pending, window_, 0, 0, PM_REMOVE)) DispatchMessageW(&pending);
        gShell.mainWindow = nullptr;
        DestroyWindow(window_);
        // WM_DESTROY posts WM_QUIT for the product's message loop; this thread has none.
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        }
        window_ = nullptr;
    }
    void SetUp() override {
        ASSERT_NE(window_, nullptr);
        currentPage = 0;
        gInteraction = InteractionState{};
        gAppSettings.narrowRail = false;
        computePalette(window_);
        SendMessageW(window_, WM_SIZE, SIZE_RESTORED, MAKELPARAM(980, 614));
        UpdateWindow(window_);
    }
    void TearDown() override {
        KillTimer(window_, RepaintTimer);
        currentPage = 0;
        gInteraction = InteractionState{};
    }
    void paintNow() {
        InvalidateRect(window_, nullptr, FALSE);
        UpdateWindow(window_);
    }
    static HWND window_;
};

HWND MainWindowInTest::window_ = nullptr;

}  // namespace

TEST_F(MainWindowInTest, AThousandFramesWithPageSwitchesLeaveNoObjectBehind) {
    paintNow();
    const int baseline = objectsOutsideCaches();
    int everyPageShown = 0;  // all objects once each page has been painted and kept its label fonts
    for (int frame = 0; frame < 1000; ++frame) {
        if (frame % 10 == 0) dispatchCommand(800 + (frame / 10) % kPageCount);
        if (frame % 250 == 0) dispatchCommand(882);  // both rail shapes, and the relayout
        gInteraction.hoveredId = 800 + frame % 7;  // hover fills on some frames, none on others
        gInteraction.selectedId = frame % 3 == 0 ? 881 : -1;
        gInteraction.pressedId = frame % 5 == 0 ? 882 : -1;
        paintNow();
        ASSERT_EQ(objectsOutsideCaches(), baseline) << "frame " << frame;
        if (frame == 10 * kPageCount) everyPageShown = gdiLiveObjectCount();
        if (frame > 10 * kPageCount) {
            ASSERT_EQ(gdiLiveObjectCount(), everyPageShown) << "frame " << frame;
        }
    }
    // The last switch showed Setup: its three rows and its button, then the rail's eight items.
    EXPECT_EQ(gHitList.regions.size(), 12u);
    EXPECT_FALSE(gAppSettings.narrowRail);  // toggled four times
}

TEST_F(MainWindowInTest, ResizingRelaysOutAtTheWindowsDpi) {
    SendMessageW(window_, WM_SIZE, SIZE_RESTORED, MAKELPARAM(1100, 700));
    EXPECT_EQ(gLayout.contentLeft, 220);
    SendMessageW(window_, WM_SIZE, SIZE_RESTORED, MAKELPARAM(980, 614));
    EXPECT_EQ(gLayout.contentLeft, 196);
    EXPECT_EQ(gLayout.contentWidth, 784);
}

TEST_F(MainWindowInTest, PageKeysWrapAndSwitchingClearsStatusAndSelection) {
    dispatchCommand(804);
    statusText = u"Something happened.";
    gInteraction.selectedId = 881;
    gInteraction.hoveredId = 800;
    SendMessageW(window_, WM_KEYDOWN, VK_NEXT, 0);
    EXPECT_EQ(currentPage, 0);
    EXPECT_TRUE(statusText.empty());
    EXPECT_EQ(gInteraction.selectedId, -1);
    EXPECT_EQ(gInteraction.hoveredId, -1);
    SendMessageW(window_, WM_KEYDOWN, VK_PRIOR, 0);
    EXPECT_EQ(currentPage, 4);
}

TEST_F(MainWindowInTest, OnOtherPagesEscShowsTheClipboardPageAndTypingDoesNothing) {
    gList.searchText.clear();
    for (int32_t page : {1, 2, 3, 4}) {
        SCOPED_TRACE(page);
        dispatchCommand(pageCommand(page));
        SendMessageW(window_, WM_CHAR, L'x', 0);
        EXPECT_EQ(currentPage, page);
        SendMessageW(window_, WM_KEYDOWN, VK_ESCAPE, 0);
        EXPECT_EQ(currentPage, 0);
        EXPECT_TRUE(gList.searchText.empty());
    }
}

TEST_F(MainWindowInTest, SpaceThatShowsTheClipboardPageTypesNoSpaceIntoTheSearch) {
    gList.searchText.clear();
    dispatchCommand(pageCommand(3));
    paintNow();
    gInteraction.selectedId = pageCommand(0);  // Tab has reached the rail's Clipboard item
    // What TranslateMessage and the loop deliver for one press of Space.
    SendMessageW(window_, WM_KEYDOWN, VK_SPACE, 0);
    SendMessageW(window_, WM_CHAR, L' ', 0);
    EXPECT_EQ(currentPage, 0);
    EXPECT_TRUE(gList.searchText.empty());
    // Typing a space afterwards still goes into the search.
    SendMessageW(window_, WM_CHAR, L' ', 0);
    EXPECT_EQ(gList.searchText, u" ");
    gList.searchText.clear();
}

TEST_F(MainWindowInTest, TabWalksTheRegionsAndEnterRunsTheSelection) {
    // Walks backwards from the rail's end, so whatever the page paints first does not matter
    // (the Clipboard page's first regions open question boxes and menus).
    paintNow();
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    keys[VK_SHIFT] = 0x80;
    SetKeyboardState(keys);
    SendMessageW(window_, WM_KEYDOWN, VK_TAB, 0);
    EXPECT_EQ(gInteraction.selectedId, 881);
    SendMessageW(window_, WM_KEYDOWN, VK_TAB, 0);
    EXPECT_EQ(gInteraction.selectedId, 880);
    SendMessageW(window_, WM_KEYDOWN, VK_TAB, 0);
    EXPECT_EQ(gInteraction.selectedId, 804);
    keys[VK_SHIFT] = 0;
    SetKeyboardState(keys);
    SendMessageW(window_, WM_KEYDOWN, VK_RETURN, 1 << 30);  // auto-repeat: nothing
    EXPECT_EQ(currentPage, 0);
    SendMessageW(window_, WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_EQ(currentPage, 4);
}

TEST_F(MainWindowInTest, PressMoveOffAndReleaseRunsNothing) {
    paintNow();
    const LPARAM onNotebook = MAKELPARAM(100, 101 + 20);
    const LPARAM onEmptyRail = MAKELPARAM(100, 300);
    SendMessageW(window_, WM_LBUTTONDOWN, MK_LBUTTON, onNotebook);
    EXPECT_EQ(gInteraction.pressedId, 801);
    EXPECT_EQ(gInteraction.selectedId, 801);
    SendMessageW(window_, WM_LBUTTONUP, 0, onEmptyRail);
    EXPECT_EQ(currentPage, 0);
    EXPECT_EQ(gInteraction.pressedId, -1);
    SendMessageW(window_, WM_LBUTTONDOWN, MK_LBUTTON, onNotebook);
    SendMessageW(window_, WM_LBUTTONUP, 0, onNotebook);
    EXPECT_EQ(currentPage, 1);
    // A click on empty space clears the keyboard selection.
    SendMessageW(window_, WM_LBUTTONDOWN, MK_LBUTTON, onEmptyRail);
    EXPECT_EQ(gInteraction.selectedId, -1);
    SendMessageW(window_, WM_LBUTTONUP, 0, onEmptyRail);
}

TEST_F(MainWindowInTest, FunctionKeysIgnoreAutoRepeatAndModalState) {
    // F2 opens the settings window and runs it until it is left (here by the Esc queued first);
    // the key never reaches the page.
    PostMessageW(window_, WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_EQ(SendMessageW(window_, WM_KEYDOWN, VK_F2, 0), 0);
    EXPECT_EQ(FindWindowExW(window_, nullptr, L"FM.InlineSettings", nullptr), nullptr);
    EXPECT_FALSE(gShell.modalActive);
    // Held down, F2 does not open it again; while a modal screen runs, neither key does anything.
    EXPECT_EQ(SendMessageW(window_, WM_KEYDOWN, VK_F2, 1 << 30), 0);
    gShell.modalActive = true;
    EXPECT_EQ(SendMessageW(window_, WM_KEYDOWN, VK_F2, 0), 0);
    EXPECT_EQ(SendMessageW(window_, WM_SYSKEYDOWN, VK_F10, 0), 0);  // no menu while modal
    gShell.modalActive = false;
    EXPECT_EQ(SendMessageW(window_, WM_SYSKEYDOWN, VK_F10, 1 << 30), 0);  // auto-repeat: no menu
    EXPECT_FALSE(gShell.modalActive);
}

TEST_F(MainWindowInTest, HoverSetsTheHandCursorOverRegionsOnly) {
    paintNow();
    SendMessageW(window_, WM_MOUSEMOVE, 0, MAKELPARAM(100, 78));
    EXPECT_EQ(gInteraction.hoveredId, 800);
    SendMessageW(window_, WM_MOUSEMOVE, 0, MAKELPARAM(600, 300));
    EXPECT_EQ(gInteraction.hoveredId, -1);
}

// Window effects on a real top-level window: glass 50 makes it layered with alpha 239,
// glass 0 takes the style away again.
TEST_F(MainWindowInTest, GlassMakesTheWindowLayeredWithItsAlpha) {
    const int32_t saved = gPreferences.glass;
    gPreferences.glass = 50;
    applyWindowEffects(window_);
    EXPECT_TRUE(GetWindowLongPtrW(window_, GWL_EXSTYLE) & WS_EX_LAYERED);
    BYTE alpha = 0;
    DWORD flags = 0;
    ASSERT_TRUE(GetLayeredWindowAttributes(window_, nullptr, &alpha, &flags));
    EXPECT_EQ(alpha, 239);
    EXPECT_EQ(flags, static_cast<DWORD>(LWA_ALPHA));
    gPreferences.glass = 0;
    applyWindowEffects(window_);
    EXPECT_FALSE(GetWindowLongPtrW(window_, GWL_EXSTYLE) & WS_EX_LAYERED);
    gPreferences.glass = saved;
}

TEST_F(MainWindowInTest, ThemeChoiceDecidesThePalette) {
    const int32_t saved = gPreferences.theme;
    gPreferences.theme = 2;
    SendMessageW(window_, WM_THEMECHANGED, 0, 0);
    EXPECT_TRUE(gPalette.isDark);
    EXPECT_EQ(gPalette.background, 0x282828u);
    gPreferences.theme = 1;
    SendMessageW(window_, WM_SETTINGCHANGE, 0, 0);
    EXPECT_FALSE(gPalette.isDark);
    EXPECT_EQ(gPalette.background, 0xF5F5F5u);
    gPreferences.theme = saved;
}

namespace {

std::vector<uint32_t> framePixels(int width, int height) {
    ReadableBitmap bitmap(width, height);
    clearHitList();
    paintFrame(bitmap.dc(), width, height, paintPage);
    return pixelsOf(bitmap, width, height);
}

}  // namespace

// Turning text smoothing (ClearType) on or off reaches the window as WM_SETTINGCHANGE. Kept labels
// carry the smoothing they were drawn with, so the window lets every kept drawing go: the next
// frame is what a frame from nothing kept is. (Wine draws these labels alike either way, so there
// only the emptied atlas shows it.)
TEST_F(MainWindowInTest, ASmoothingChangeLetsEveryKeptDrawingGo) {
    statusText = u"A status line long enough to be kept and copied like a box, and more";
    BOOL smoothing = TRUE;
    SystemParametersInfoW(SPI_GETFONTSMOOTHING, 0, &smoothing, 0);
    releaseKeptDrawings();
    const std::vector<uint32_t> before = framePixels(980, 614);
    ASSERT_GT(keptDrawingCount(), 0u);

    SystemParametersInfoW(SPI_SETFONTSMOOTHING, !smoothing, nullptr, 0);
    SendMessageW(window_, WM_SETTINGCHANGE, SPI_SETFONTSMOOTHING, 0);
    EXPECT_EQ(keptDrawingCount(), 0u);
    const std::vector<uint32_t> after = framePixels(980, 614);
    releaseKeptDrawings();
    const std::vector<uint32_t> fresh = framePixels(980, 614);

    SystemParametersInfoW(SPI_SETFONTSMOOTHING, smoothing, nullptr, 0);
    SendMessageW(window_, WM_SETTINGCHANGE, SPI_SETFONTSMOOTHING, 0);
    statusText.clear();
    EXPECT_TRUE(after == fresh);
    if (before == fresh) std::printf("note: this system draws the labels alike with smoothing on and off\n");
}

// An icon asked for at one size and then another comes at each, not stretched from the first (as
// the system's shared copy would be on Windows after a move from 96 to 144 DPI).
TEST_F(Primitives, AnIconAskedForAtTwoSizesComesAtEach) {
    for (const int32_t size : {17, 26, 17, 32}) {
        SCOPED_TRACE(size);
        const HICON icon = iconImage(pageIconResource(1, false), size);
        ASSERT_NE(icon, nullptr);
        ICONINFO info{};
        ASSERT_TRUE(GetIconInfo(icon, &info));
        BITMAP colour{};
        GetObjectW(info.hbmColor ? info.hbmColor : info.hbmMask, sizeof colour, &colour);
        if (info.hbmColor) DeleteObject(info.hbmColor);
        if (info.hbmMask) DeleteObject(info.hbmMask);
        EXPECT_EQ(colour.bmWidth, size);
    }
    releaseIconImages();
}
