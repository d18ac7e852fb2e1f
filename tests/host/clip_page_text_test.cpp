/*
 * Pins down the wording and look of the clip page: row labels, state and empty-page texts, the cut
 * of long previews, and the colours and tops of row cards. The functions under test are called
 * directly with small hand-made entries, a palette and an interaction state, so no window is
 * drawn. Expected strings are compared in full, so any change of wording or spacing has to be made
 * here as well. Cuts are counted in UTF-16 units and must not separate a surrogate pair.
 */
#include "history/clip_page_look.h"
#include "history/clip_page_text.h"

#include <gtest/gtest.h>

namespace {
// Sets just the three fields the label tests vary; format, payload and capture time keep their
// defaults.
ClipEntry entry(std::u16string kind, std::u16string preview, bool pinned = false) {
    ClipEntry e;
    e.kindLabel = std::move(kind);
    e.preview = std::move(preview);
    e.pinned = pinned;
    return e;
}
}  // namespace

// The use label keeps 42 units of the preview and the pin and remove labels 32, with no ellipsis
// added. The 61-unit sample therefore ends in "lazy do" in the first and "over t" in the others. A
// shorter preview appears whole, and a pinned clip's label offers "Unpin".
TEST(ClipPageText, RowLabelsNameTheClip) {
    const std::u16string longText = u"The quick brown fox jumps over the lazy dog and keeps running";
    const ClipEntry text = entry(u"Text", longText);
    EXPECT_EQ(useRowLabel(text), u"Use Text \u00B7 " + longText.substr(0, 42));
    EXPECT_EQ(pinRowLabel(text), u"Pin \u00B7 " + longText.substr(0, 32));
    EXPECT_EQ(removeRowLabel(text), u"Remove \u00B7 " + longText.substr(0, 32));
    const ClipEntry pinnedLink = entry(u"Link", u"https://a.example", true);
    EXPECT_EQ(useRowLabel(pinnedLink), u"Use Link \u00B7 https://a.example");
    EXPECT_EQ(pinRowLabel(pinnedLink), u"Unpin \u00B7 https://a.example");
}

TEST(ClipPageText, RowLabelsCutWholeCharacters) {
    // An emoji (two code units) straddling the cut is left out whole, never cut in half; one that
    // ends right at the cut stays.
    const std::u16string smile = u"\U0001F600";
    // The emoji takes units 41 and 42 counting from 0, so a cut at 42 would keep only its first
    // half; the label stops at 41 units instead.
    const std::u16string at41 = std::u16string(41, u'a') + smile + u"tail";
    EXPECT_EQ(useRowLabel(entry(u"Text", at41)), u"Use Text \u00B7 " + std::u16string(41, u'a'));
    // Here 40 + 2 = 42, so the pair just fits and stays.
    const std::u16string at40 = std::u16string(40, u'a') + smile + u"tail";
    EXPECT_EQ(useRowLabel(entry(u"Text", at40)), u"Use Text \u00B7 " + std::u16string(40, u'a') + smile);
    // The same two cases at the 32-unit limit: 31 + 2 is one too many, while 30 + 2 fits exactly.
    const std::u16string at31 = std::u16string(31, u'b') + smile + u"tail";
    EXPECT_EQ(pinRowLabel(entry(u"Text", at31)), u"Pin \u00B7 " + std::u16string(31, u'b'));
    EXPECT_EQ(removeRowLabel(entry(u"Text", at31)), u"Remove \u00B7 " + std::u16string(31, u'b'));
    const std::u16string at30 = std::u16string(30, u'b') + smile + u"tail";
    EXPECT_EQ(removeRowLabel(entry(u"Text", at30)), u"Remove \u00B7 " + std::u16string(30, u'b') + smile);
}

TEST(ClipPageText, StateTexts) {
    EXPECT_EQ(historyStateTitle(true), u"History on");
    EXPECT_EQ(historyStateTitle(false), u"History paused");
    EXPECT_EQ(historyStateNote(true), u"Pause before copying secrets");
    EXPECT_EQ(historyStateNote(false), u"New copies stay out of history");
    // The toggle caption names what a press will do, not the present state: "Pause" goes with
    // history on.
    EXPECT_EQ(historyToggleCaption(true), u"Pause");
    EXPECT_EQ(historyToggleCaption(false), u"Enable");
    EXPECT_EQ(pasteModeCaption(true), u"Paste back");
    EXPECT_EQ(pasteModeCaption(false), u"Copy only");
    EXPECT_EQ(listHeaderText(false), u"Recent clips");
    EXPECT_EQ(listHeaderText(true), u"Search results");
}

TEST(ClipPageText, EmptyStates) {
    EXPECT_EQ(emptyTitle(true), u"No matching clips");
    EXPECT_EQ(emptyTitle(false), u"Start with a copy");
    // A search without results takes priority: the hint is the same with history on or off. The
    // second argument matters only when the first is false.
    EXPECT_EQ(emptyHint(true, true), u"Press Esc to clear your search.");
    EXPECT_EQ(emptyHint(true, false), u"Press Esc to clear your search.");
    EXPECT_EQ(emptyHint(false, true), u"Copy text, images or files to see them here.");
    EXPECT_EQ(emptyHint(false, false), u"Turn on history to collect clips until you quit.");
}

TEST(ClipPageText, KeyboardHintSpacing) {
    EXPECT_EQ(kClipboardHint, u"Ctrl + Shift + V   Smart Paste      \u2022      Ctrl + 1\u20139   Use clip");
    EXPECT_EQ(kOptionsCaption, u"Options  ...");
}

TEST(ClipPageText, RowPreviewPrefixNeverSplitsASurrogatePair) {
    struct Row {
        const char* name;
        std::u16string preview;
        size_t limit;
        size_t expected;
    };
    // Only the fourth row backs off: its pair starts at unit 7 and would end at 9, so the limit of
    // 8 gives 7. In the last row the pair ends at exactly 8.
    const Row rows[] = {
        {"short text whole", u"abc", 8, 3},
        {"exactly the limit", u"abcdefgh", 8, 8},
        {"cut at the limit", u"abcdefghij", 8, 8},
        {"high surrogate at the cut stays out", u"abcdefg\U0001F600xyz", 8, 7},
        {"pair ends right at the cut", u"abcdef\U0001F600xyz", 8, 8},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(rowPreviewPrefixLength(r.preview, r.limit), r.expected);
    }
    // Called without a limit, the function falls back to kRowPreviewUnits, however long the
    // preview is.
    EXPECT_EQ(rowPreviewPrefixLength(std::u16string(131071, u'a')), kRowPreviewUnits);
}

// Hover decides the fill and selection the border, independently, so a card can show both. A row's
// id is 10 plus its index, so id 12 is row 2; id 13 belongs to the next row and 22 to row 2's pin
// button, and neither changes the look of card 2.
TEST(ClipPageLook, RowCardsFollowHoverAndKeyboardSelection) {
    // Four different colours, so a look that picks the wrong palette field fails the comparison.
    Palette p;
    p.control = 0x111111;
    p.surface = 0x222222;
    p.accent = 0x3333FF;
    p.border = 0x444444;
    struct Row {
        const char* name;
        int32_t hovered, selected, row;
        uint32_t fill;
        int32_t border;
    };
    const Row rows[] = {
        {"plain", -1, -1, 0, 0x222222, 0x444444},
        {"hovered", 12, -1, 2, 0x111111, 0x444444},
        {"selected", -1, 12, 2, 0x222222, 0x3333FF},
        {"hovered and selected", 10, 10, 0, 0x111111, 0x3333FF},
        {"pin button selected is not the row", -1, 22, 2, 0x222222, 0x444444},
        {"another row hovered", 13, -1, 2, 0x222222, 0x444444},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        InteractionState s;
        s.hoveredId = r.hovered;
        s.selectedId = r.selected;
        const BoxLook look = clipRowCardLook(p, s, r.row);
        EXPECT_EQ(look.fill, r.fill);
        EXPECT_EQ(look.border, r.border);
    }
    // Rows 0 and 4 are the first and last of a five-clip page. Their tops are 220 apart, which is
    // 55 a row when evenly spaced.
    EXPECT_EQ(clipRowTop(0), 251);
    EXPECT_EQ(clipRowTop(4), 471);
}
