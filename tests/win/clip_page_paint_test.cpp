// The Clipboard page painted into a memory bitmap in this process: the regions it registers are
// the elements of its table, in order, with their boxes and fuller names; long previews and
// searches leave no GDI object behind.
#include "history/capture_state_win.h"
#include "history/clip_history.h"
#include "history/clip_list.h"
#include "history/clip_page_win.h"
#include "history/paste_back_win.h"
#include "settings/palette.h"
#include "support/clip_page_alone_win.h"
#include "support/readable_bitmap_win.h"
#include "ui/gdi_handles_win.h"
#include "ui/hit_list.h"
#include "ui/interaction_state.h"
#include "ui/layout_scale.h"
#include "ui/widget_text.h"

#include <gdiplus.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ClipPagePaint : public testing::Test {
protected:
    void SetUp() override {
        updateLayout(gLayout, 96, 980, 614, false);
        gPalette = paletteFor(AppearanceInputs{});
        clearClips(gClipHistory);
        gList.searchText.clear();
        gList.listPage = 0;
        gCapture.historyOn = false;
        gPasteBack.pasteBackOn = false;
        gInteraction = InteractionState{};
        statusText.clear();
    }
    void TearDown() override {
        clearClips(gClipHistory);
        gList.visibleClips.clear();
        gList.searchText.clear();
        gList.listPage = 0;
        gCapture.historyOn = false;
        clearHitList();
        gLayout = LayoutScale{};
    }
    void paint() {
        paintClipboardPageAlone();
    }
    static void addText(const std::u16string& text, bool pinned = false) {
        ClipEntry entry;
        entry.format = kClipFormatUnicodeText;
        entry.kindLabel = u"Text";
        entry.preview = text;
        entry.payload.assign((text.size() + 1) * 2, 0);
        entry.pinned = pinned;
        gClipHistory.entries.push_front(std::move(entry));  // newest first
    }

    GdiplusSession gdiplus_;
};

struct Region {
    int32_t id;
    ContentRect rect;
    std::u16string label;
};

void expectBox(const ContentRect& box, const ContentRect& expected) {
    EXPECT_EQ(box.left, expected.left);
    EXPECT_EQ(box.top, expected.top);
    EXPECT_EQ(box.right, expected.right);
    EXPECT_EQ(box.bottom, expected.bottom);
}

void expectRegions(const std::vector<Region>& expected) {
    ASSERT_EQ(gHitList.regions.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "region " << i << " id " << expected[i].id);
        const HitRegion& region = gHitList.regions[i];
        EXPECT_EQ(region.id, expected[i].id);
        expectBox(region.rect, expected[i].rect);
        EXPECT_EQ(region.label, expected[i].label);
    }
}

std::vector<std::u16string> shownTexts() {
    std::vector<std::u16string> texts;
    for (const ShownText& text : gHitList.texts) texts.push_back(text.text);
    return texts;
}

}  // namespace

TEST_F(ClipPagePaint, EmptyPausedPageOffersItsFourButtons) {
    paint();
    expectRegions({
        {7, {384, 14, 516, 49}, u"Smart Paste   Ctrl + Shift + V"},
        {1, {280, 89, 378, 125}, u"Enable"},
        {3, {386, 89, 502, 125}, u"Options  ..."},
        {2, {385, 162, 516, 201}, u"Copy only"},
    });
    EXPECT_TRUE(gList.visibleClips.empty());
    EXPECT_EQ(gHitList.statusLineHint, u"Ctrl + Shift + V   Smart Paste      \u2022      Ctrl + 1\u20139   Use clip");
}

TEST_F(ClipPagePaint, RowsRegisterUsePinAndRemoveWithFullerNames) {
    gCapture.historyOn = true;
    gPasteBack.pasteBackOn = true;
    addText(u"older pinned note", true);
    addText(u"a newer text that is rather longer than forty-two code units in all");
    paint();
    const std::u16string dot = u" \u00B7 ";
    const std::u16string newer = u"a newer text that is rather longer than forty-two code units in all";
    expectRegions({
        {7, {384, 14, 516, 49}, u"Smart Paste   Ctrl + Shift + V"},
        {1, {280, 89, 378, 125}, u"Pause"},
        {3, {386, 89, 502, 125}, u"Options  ..."},
        {2, {385, 162, 516, 201}, u"Paste back"},
        // Row 0 is the pinned, older clip.
        {10, {22, 244, 373, 298}, u"Use Text" + dot + u"older pinned note"},
        {20, {376, 251, 455, 287}, u"Unpin" + dot + u"older pinned note"},
        {30, {463, 251, 506, 287}, u"Remove" + dot + u"older pinned note"},
        {11, {22, 299, 373, 353}, u"Use Text" + dot + newer.substr(0, 42)},
        {21, {376, 306, 455, 342}, u"Pin" + dot + newer.substr(0, 32)},
        {31, {463, 306, 506, 342}, u"Remove" + dot + newer.substr(0, 32)},
    });
    EXPECT_EQ(gList.visibleClips, (std::vector<int32_t>{1, 0}));
}

TEST_F(ClipPagePaint, PagingButtonsAppearOnlyWhereThereIsAnotherListPage) {
    for (int i = 0; i < 6; ++i) addText(u"clip " + std::u16string(1, char16_t(u'a' + i)));
    paint();
    ASSERT_FALSE(gHitList.regions.empty());
    EXPECT_EQ(gHitList.regions.back().id, 6);
    EXPECT_EQ(gHitList.regions.back().rect.left, 405);
    EXPECT_EQ(gHitList.regions.back().rect.top, 524);
    EXPECT_FALSE(hitListContains(gHitList, 5));

    gList.listPage = 7;  // raised by Next beyond the end: the paint brings it back
    paint();
    EXPECT_EQ(gList.listPage, 1);
    EXPECT_TRUE(hitListContains(gHitList, 5));
    EXPECT_FALSE(hitListContains(gHitList, 6));
    EXPECT_TRUE(hitListContains(gHitList, 10));
    EXPECT_FALSE(hitListContains(gHitList, 11));  // one row on the second list page
}

// Screen readers read these after the page title, in this order, where they are drawn.
TEST_F(ClipPagePaint, EveryTextBesidesTheElementsIsRecordedWithItsBoxInPaintOrder) {
    const struct {
        std::u16string text;
        ContentRect box;
    } shown[] = {
        {u"History on", {38, 77, 255, 105}},
        {u"Pause before copying secrets", {38, 105, 265, 130}},
        {u"Type to search clips", {34, 162, 362, 201}},
        {u"Recent clips", {23, 210, 363, 240}},
        {u"6 items", {372, 210, 516, 240}},
        {u"1 / 2", {165, 524, 375, 558}},
    };
    gCapture.historyOn = true;
    for (int i = 0; i < 6; ++i) addText(u"clip " + std::u16string(1, char16_t(u'a' + i)));
    paint();
    ASSERT_EQ(gHitList.texts.size(), std::size(shown));
    for (size_t i = 0; i < std::size(shown); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(gHitList.texts[i].text, shown[i].text);
        expectBox(gHitList.texts[i].rect, shown[i].box);
    }

    // The next list page, a search, then nothing found: each paint records what it drew, afresh.
    gList.listPage = 1;
    gList.searchText = u"clip";
    paint();
    EXPECT_EQ(shownTexts(), (std::vector<std::u16string>{u"History on", u"Pause before copying secrets", u"clip",
                                                     u"Search results", u"6 items", u"2 / 2"}));
    gList.searchText = u"none";
    paint();
    EXPECT_EQ(shownTexts(), (std::vector<std::u16string>{u"History on", u"Pause before copying secrets", u"none",
                                                     u"No matching clips", u"Press Esc to clear your search.",
                                                     u"Smart Paste works even with history paused."}));
}

TEST_F(ClipPagePaint, SearchIsLowerCasedByTheSystemAndMatchesThePreviewOnly) {
    addText(u"\u00C9COLE notes");  // read through the system's lower-case mapping, like the search
    addText(u"text");
    gList.searchText = u"\u00C9COLE";
    paint();
    EXPECT_EQ(gList.visibleClips, (std::vector<int32_t>{1}));
    gList.searchText = u"Text";  // the kind label is not searched; this preview is
    paint();
    EXPECT_EQ(gList.visibleClips, (std::vector<int32_t>{0}));
}

TEST_F(ClipPagePaint, LongPreviewsAndSearchesLeaveNoObjectBehind) {
    std::u16string longText;
    while (longText.size() < 131071) longText += u"words and more words ";
    longText.resize(131071);
    for (int i = 0; i < 50; ++i) addText(longText + std::u16string(1, char16_t(u'A' + i % 26)));
    paint();
    const int baseline = gdiLiveObjectCount();
    const std::u16string searches[] = {u"", u"nothing like it", u"WORDS", u"more"};
    for (int frame = 0; frame < 40; ++frame) {
        gList.searchText = searches[frame % 4];
        gInteraction.hoveredId = 10 + frame % 5;
        gInteraction.selectedId = frame % 3 == 0 ? 20 : -1;
        paint();
        ASSERT_EQ(gdiLiveObjectCount(), baseline) << "frame " << frame;
    }
    gList.searchText.clear();
    paint();
    EXPECT_EQ(gList.visibleClips.size(), 50u);
}
