#include "history/clip_list.h"

#include <gtest/gtest.h>

namespace {

ClipEntry textEntry(std::u16string preview, bool pinned = false) {
    ClipEntry e;
    e.format = kClipFormatUnicodeText;
    e.kindLabel = u"Text";
    e.pinned = pinned;
    e.searchKey = preview;  // already lower case in these fixtures
    e.preview = std::move(preview);
    e.payload.assign(e.preview.size() * 2 + 2, 0);
    return e;
}

ClipHistory historyOf(std::initializer_list<ClipEntry> newestFirst) {
    ClipHistory h;
    for (const auto& e : newestFirst) h.entries.push_back(e);
    return h;
}

}  // namespace

TEST(ClipList, PinnedEntriesComeFirstEachGroupNewestFirst) {
    // Positions: 0 newest .. 4 oldest; 2 and 4 pinned (the pinned one captured long ago lists first).
    const ClipHistory h = historyOf({textEntry(u"a"), textEntry(u"b"), textEntry(u"c", true), textEntry(u"d"),
                                     textEntry(u"e", true)});
    EXPECT_EQ(buildVisibleClips(h, u""), (std::vector<int32_t>{2, 4, 0, 1, 3}));
}

TEST(ClipList, SearchLooksAtThePreviewOnlyIgnoringCase) {
    ClipHistory h = historyOf({textEntry(u"see the link here"), textEntry(u"plain words"), textEntry(u"800 × 600 pixels")});
    h.entries[1].kindLabel = u"Link";  // labels are never searched
    h.entries[0].preview = u"See the LINK here";  // the shown preview keeps its case
    EXPECT_EQ(buildVisibleClips(h, u"link"), (std::vector<int32_t>{0}));
    EXPECT_EQ(buildVisibleClips(h, u"pixels"), (std::vector<int32_t>{2}));
    EXPECT_TRUE(buildVisibleClips(h, u"nothing like this").empty());
}

struct PageRow {
    int32_t page, count, expected;
};

TEST(ClipList, ListPageIsBroughtIntoRange) {
    const PageRow rows[] = {
        {0, 0, 0},  {3, 0, 0},   // empty list: page 0
        {1, 5, 0},               // exactly five clips: one page
        {1, 6, 1},  {2, 6, 1},   // six: two pages
        {2, 10, 1},              // the last clip of page 3 was removed: back to page 2
        {-1, 12, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << "page " << r.page << " of " << r.count);
        EXPECT_EQ(clampListPage(r.page, r.count), r.expected);
    }
}

TEST(ClipList, CountAndPositionTexts) {
    EXPECT_EQ(clipCountText(1), u"1 item");
    EXPECT_EQ(clipCountText(2), u"2 items");
    EXPECT_EQ(clipCountText(50), u"50 items");
    EXPECT_EQ(listPositionText(0, 6), u"1 / 2");
    EXPECT_EQ(listPositionText(1, 6), u"2 / 2");
    EXPECT_EQ(listPositionText(9, 50), u"10 / 10");
}
