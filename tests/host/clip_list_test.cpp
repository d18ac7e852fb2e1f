#include "history/clip_list.h"

#include "history/clip_blocks.h"
#include "history/clip_preview.h"
#include "tests/support/portable_capture_services.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

ClipEntry textEntry(std::u16string preview, bool pinned = false) {
    ClipEntry e;
    e.format = kClipFormatUnicodeText;
    e.kindLabel = u"Text";
    e.pinned = pinned;
    e.preview = std::move(preview);
    e.payload.assign(e.preview.size() * 2 + 2, 0);
    return e;
}

const LowerCaseTable& lower() { return portableLowerCaseTable(); }

// A text entry as capture makes it: a long text keeps only the head of its preview.
ClipEntry capturedText(const std::u16string& text) {
    std::vector<uint8_t> block((text.size() + 1) * 2, 0);
    std::memcpy(block.data(), text.data(), text.size() * 2);
    return *buildClipEntry(kClipFormatUnicodeText, std::move(block), 0, portableCaptureServices());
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
    EXPECT_EQ(buildVisibleClips(h, u"", lower()), (std::vector<int32_t>{2, 4, 0, 1, 3}));
}

TEST(ClipList, SearchLooksAtThePreviewOnlyIgnoringCase) {
    ClipHistory h = historyOf({textEntry(u"see the link here"), textEntry(u"plain words"), textEntry(u"800 × 600 pixels")});
    h.entries[1].kindLabel = u"Link";  // labels are never searched
    h.entries[0].preview = u"See the LINK here";  // the shown preview keeps its case
    EXPECT_EQ(buildVisibleClips(h, u"link", lower()), (std::vector<int32_t>{0}));
    EXPECT_EQ(buildVisibleClips(h, u"pixels", lower()), (std::vector<int32_t>{2}));
    EXPECT_TRUE(buildVisibleClips(h, u"nothing like this", lower()).empty());
}

// Long texts are searched in their payload, past the kept head, with line breaks and tabs read
// as the spaces the preview shows and letters folded through the lower-case table.
TEST(ClipList, SearchReadsLongTextsWhole) {
    std::u16string filler;
    while (filler.size() < 131000) filler += u"Search seas, sear the words. ";
    struct Row {
        const char* name;
        std::u16string text;
        std::u16string search;  // lowered
        bool found;
    };
    const Row rows[] = {
        {"past the head", filler + u"Needle", u"needle", true},
        {"at the very end", filler + u"zz", u"zz", true},
        {"line break as space", filler + u"two\r\nwords", u"two  words", true},
        {"tab as space", u"a\tb" + filler, u"a b", true},
        {"Kelvin sign folds to k", filler + u"\u212Aey", u"key", true},
        {"capitals", u"HEAD " + filler, u"head", true},
        {"nowhere", filler, u"no such words", false},
        {"first and last units met often", filler, u"sear seas", false},
        {"a space alone", u"ab" + filler, u" ", true},
        {"longer than the text", u"short", u"shorter", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const ClipHistory h = historyOf({capturedText(r.text)});
        EXPECT_EQ(buildVisibleClips(h, r.search, lower()).size(), r.found ? 1u : 0u);
    }
}

TEST(ClipList, LongTextKeepsOnlyTheHeadOfItsPreview) {
    std::u16string text(100000, u'w');
    text[1] = u'\n';
    const ClipEntry entry = capturedText(text);
    EXPECT_EQ(entry.preview.size(), kPreviewHeadUnits);
    EXPECT_EQ(entry.preview[1], u' ');
    EXPECT_TRUE(previewIsCut(entry));
    const std::u16string whole = wholePreview(entry);
    ASSERT_EQ(whole.size(), text.size());
    EXPECT_EQ(whole[1], u' ');
    EXPECT_EQ(whole.substr(2), text.substr(2));
    EXPECT_EQ(entry.payload.size(), (text.size() + 1) * 2);  // the text itself, unchanged

    // A high surrogate at the cut stays out of the head with its partner.
    text[kPreviewHeadUnits - 1] = 0xD83D;
    text[kPreviewHeadUnits] = 0xDE00;
    EXPECT_EQ(capturedText(text).preview.size(), kPreviewHeadUnits - 1);
    // A short text keeps its whole preview.
    EXPECT_FALSE(previewIsCut(capturedText(u"short text")));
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

// A repaint reuses the list it built; every change to the history, and any change of the search,
// builds it again, with exactly what a fresh search finds.
TEST(ClipList, VisibleClipsAreBuiltAgainOnlyWhenTheHistoryOrTheSearchChanged) {
    struct Change {
        const char* name;
        void (*apply)(ClipHistory&, ListState&);
    };
    const Change changes[] = {
        {"a new clip", [](ClipHistory& h, ListState&) { addClip(h, textEntry(u"newest note")); }},
        {"the same clip copied again", [](ClipHistory& h, ListState&) { addClip(h, textEntry(u"old note")); }},
        {"a pin", [](ClipHistory& h, ListState&) { toggleClipPin(h, 2); }},
        {"an unpin", [](ClipHistory& h, ListState&) { toggleClipPin(h, 1); }},
        {"a removal", [](ClipHistory& h, ListState&) { removeClipAt(h, 0); }},
        {"an expiry", [](ClipHistory& h, ListState&) { removeExpiredClips(h, 10 * 60'000, 5); }},
        {"clearing", [](ClipHistory& h, ListState&) { clearClips(h); }},
        {"another search", [](ClipHistory&, ListState& list) { list.searchText = u"NOTE"; }},
        {"the search emptied", [](ClipHistory&, ListState& list) { list.searchText.clear(); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        ClipHistory h;
        for (const char16_t* text : {u"old note", u"pinned words", u"fresh note"}) addClip(h, textEntry(text));
        h.entries[0].capturedAt = 9 * 60'000;  // the only clip young enough to outlive an expiry
        toggleClipPin(h, 1);
        ListState list;
        list.searchText = u"o";
        ASSERT_EQ(updateVisibleClips(list, h, lower()), (std::vector<int32_t>{1, 0, 2}));

        change.apply(h, list);
        const std::vector<int32_t> fresh = buildVisibleClips(h, lowerThrough(lower(), list.searchText), lower());
        EXPECT_EQ(updateVisibleClips(list, h, lower()), fresh);
        EXPECT_EQ(list.visibleClips, fresh);
    }
}

TEST(ClipList, AnUnchangedHistoryAndSearchReuseTheListBuilt) {
    ClipHistory h;
    addClip(h, textEntry(u"first"));
    addClip(h, textEntry(u"second"));
    ListState list;
    list.searchText = u"first";
    ASSERT_EQ(updateVisibleClips(list, h, lower()), (std::vector<int32_t>{1}));
    // Edited behind the history's back: no search runs, so the list stays as built.
    h.entries[0].preview = u"first too";
    EXPECT_EQ(updateVisibleClips(list, h, lower()), (std::vector<int32_t>{1}));
    // Forgetting the list (a capture, an expiry sweep) builds it on the next paint.
    forgetVisibleClips(list);
    EXPECT_TRUE(list.visibleClips.empty());
    EXPECT_EQ(updateVisibleClips(list, h, lower()), (std::vector<int32_t>{0, 1}));
}
