// Row commands of the Clipboard page after the page was painted, run the way queued input runs
// them: one after the other, with no paint in between.
#include "history/capture_state_win.h"
#include "history/clip_history.h"
#include "history/clip_list.h"
#include "history/clip_page_win.h"
#include "history/history_commands_win.h"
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

class RowCommands : public testing::Test {
protected:
    void SetUp() override {
        updateLayout(gLayout, 96, 980, 614, false);
        gPalette = paletteFor(AppearanceInputs{});
        clearClips(gClipHistory);
        gList.searchText.clear();
        gList.listPage = 0;
        gInteraction = InteractionState{};
        statusText.clear();
        for (const char16_t* text : {u"clip A", u"clip B", u"clip C", u"clip D", u"clip E", u"clip F"}) add(text);
    }
    void TearDown() override {
        clearClips(gClipHistory);
        gList.visibleClips.clear();
        gList.listPage = 0;
        clearHitList();
        gLayout = LayoutScale{};
    }
    static void add(std::u16string text) {
        ClipEntry entry;
        entry.format = kClipFormatUnicodeText;
        entry.kindLabel = u"Text";
        entry.preview = text;
        for (char16_t c : text) entry.payload.insert(entry.payload.end(), {uint8_t(c & 0xFF), uint8_t(c >> 8)});
        entry.payload.insert(entry.payload.end(), {0, 0});
        ASSERT_EQ(addClip(gClipHistory, std::move(entry)), AddClipResult::Added);
    }
    void paint() {
        paintClipboardPageAlone();
    }
    static std::vector<std::u16string> history() {
        std::vector<std::u16string> previews;
        for (const ClipEntry& e : gClipHistory.entries) previews.push_back(e.preview);
        return previews;
    }

    GdiplusSession gdiplus_;
};

using Previews = std::vector<std::u16string>;

}  // namespace

TEST_F(RowCommands, TwoQueuedRemovesOfRowOneRemoveOnlyTheClipItShowed) {
    paint();  // rows: F, E, D, C, B
    runClipboardCommand(31);
    runClipboardCommand(31);  // a double click: row 1 still shows E as far as the user knows
    EXPECT_EQ(history(), (Previews{u"clip F", u"clip D", u"clip C", u"clip B", u"clip A"}));
}

TEST_F(RowCommands, QueuedRemovesOfTwoRowsRemoveExactlyTheTwoClipsShown) {
    paint();
    runClipboardCommand(31);  // E
    runClipboardCommand(32);  // D, now one position higher than when it was painted
    EXPECT_EQ(history(), (Previews{u"clip F", u"clip C", u"clip B", u"clip A"}));

    paint();  // rows: F, C, B, A
    runClipboardCommand(34);  // nothing drawn in row 4 any more
    runClipboardCommand(33);  // A
    runClipboardCommand(21);  // pin C
    EXPECT_EQ(history(), (Previews{u"clip F", u"clip C", u"clip B"}));
    EXPECT_TRUE(clipAt(gClipHistory, 1)->pinned);
}

TEST_F(RowCommands, ACaptureBeforeThePaintDoesNotRedirectARowCommand) {
    paint();  // rows: F, E, D, C, B
    add(u"clip G");  // a copy arrives; visibleClips is emptied, the frame is not painted yet
    runClipboardCommand(22);  // pin D, the clip row 2 showed
    runClipboardCommand(30);  // remove F
    EXPECT_EQ(history(), (Previews{u"clip G", u"clip E", u"clip D", u"clip C", u"clip B", u"clip A"}));
    EXPECT_TRUE(clipAt(gClipHistory, 2)->pinned);
}
