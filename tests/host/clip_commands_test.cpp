/*
 * Checks how command ids, digits, typed characters and menu choices are turned into actions on the
 * clip history. Row commands are the delicate part: a painted frame stores each clip's serial in
 * its regions, and rowCommandPosition looks that serial up in the current history, so a command
 * reaches the clip its row showed even after positions have moved. The remaining tests cover the
 * search text, the setup shortcuts and the options menu, including its check marks and position.
 */
#include "history/clip_commands.h"
#include "history/clip_list.h"

#include <gtest/gtest.h>

TEST(ClipCommands, RowIdsMapToTheirActions) {
    struct Row {
        CommandId id;
        RowAction expected;
    };
    // The rows test both ends of each block of ids: 10 to 19 use, 20 to 29 pin, and 30 to 34
    // remove. The remove block is only five long, so 35 already maps to None.
    const Row rows[] = {{9, RowAction::None},  {10, RowAction::Use},    {14, RowAction::Use},   {19, RowAction::Use},
                        {20, RowAction::Pin},  {29, RowAction::Pin},    {30, RowAction::Remove}, {34, RowAction::Remove},
                        {35, RowAction::None}, {999, RowAction::None}, {-1, RowAction::None}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.id);
        EXPECT_EQ(rowActionFor(r.id), r.expected);
    }
}

namespace {

// Builds a history whose positions follow the argument order: the first text ends up newest, at
// position 0. The texts must differ, since adding an equal one moves the existing clip instead of
// making another.
ClipHistory historyOf(std::initializer_list<const char16_t*> texts) {
    ClipHistory history;
    for (auto text = std::rbegin(texts); text != std::rend(texts); ++text) {  // oldest added first
        ClipEntry entry;
        entry.format = kClipFormatUnicodeText;
        // The + 1 is applied to the char16_t pointer, so it takes in the whole NUL unit; "A" gives
        // 4 bytes.
        entry.payload.assign(reinterpret_cast<const uint8_t*>(*text),
                             reinterpret_cast<const uint8_t*>(*text + std::char_traits<char16_t>::length(*text) + 1));
        entry.preview = *text;
        // A fatal assertion cannot be used here, because it returns without a value and this
        // function returns a history.
        EXPECT_EQ(addClip(history, std::move(entry)), AddClipResult::Added);
    }
    return history;
}

// The row elements a paint of these positions registers: use, pin and remove of row r.
HitList frameOf(const ClipHistory& history, const std::vector<int32_t>& rows) {
    HitList frame;
    for (size_t r = 0; r < rows.size(); ++r) {
        // The position must exist, as the result is dereferenced at once. Storing the serial
        // instead of the position is what lets the frame outlive changes to the history.
        const uint64_t serial = clipAt(history, rows[r])->serial;
        // At most ten rows keep the ids apart: r = 10 would make a use id of 20, which is the pin
        // id of row 0.
        for (int32_t base : {10, 20, 30}) addHitRegion(frame, {base + int32_t(r), {0, 0, 1, 1}, u"", serial});
    }
    return frame;
}

}  // namespace

TEST(ClipCommands, RowCommandsActOnTheClipTheirRowShowed) {
    ClipHistory history = historyOf({u"A", u"B", u"C", u"D"});
    const HitList frame = frameOf(history, {0, 1, 2, 3});  // rows show A, B, C, D

    // The last digit is the row and the tens choose the action: 31 removes row 1, 12 uses row 2
    // and 23 pins row 3.
    EXPECT_EQ(rowCommandPosition(31, frame, history), 1);
    EXPECT_EQ(rowCommandPosition(12, frame, history), 2);
    EXPECT_EQ(rowCommandPosition(23, frame, history), 3);

    // Row 1's Remove runs; a second Remove of row 1 and one of row 2 arrive before the next paint.
    ASSERT_TRUE(removeClipAt(history, *rowCommandPosition(31, frame, history)));
    EXPECT_EQ(rowCommandPosition(31, frame, history), std::nullopt) << "B is gone: nothing, not C";
    // C was painted in row 2 but has moved up to position 1, and its serial still finds it.
    ASSERT_EQ(rowCommandPosition(32, frame, history), 1);
    EXPECT_EQ(clipAt(history, 1)->preview, u"C");

    // A capture in front shifts every position; the rows still mean their clips.
    ClipEntry newer;
    newer.format = kClipFormatUnicodeText;
    newer.payload = {'N', 0, 0, 0};
    ASSERT_EQ(addClip(history, std::move(newer)), AddClipResult::Added);
    // The history is now N, A, C, D, so row 0 leads to position 1 and row 3 to position 3.
    EXPECT_EQ(clipAt(history, *rowCommandPosition(10, frame, history))->preview, u"A");
    EXPECT_EQ(clipAt(history, *rowCommandPosition(33, frame, history))->preview, u"D");
}

TEST(ClipCommands, RowCommandsWithoutTheirElementOrClipDoNothing) {
    const ClipHistory history = historyOf({u"A", u"B"});
    const HitList frame = frameOf(history, {0, 1});
    struct Row {
        const char* name;
        CommandId id;
        HitList frame;
    };
    HitList withoutSubject;
    addHitRegion(withoutSubject, {10, {0, 0, 1, 1}, u"Use"});
    HitList otherHistory;
    // One above the last serial given out, so it cannot belong to a clip in this history.
    addHitRegion(otherHistory, {10, {0, 0, 1, 1}, u"Use", history.lastSerial + 1});
    // Every row must give no position: either the frame has no region with that id, or the
    // region's serial matches no clip, or the id is no row command.
    const Row rows[] = {
        {"row not drawn", 12, frame},
        {"use id beyond the drawn rows", 19, frame},
        {"not a row command", 5, frame},
        {"nothing painted yet", 10, HitList{}},
        {"element without a clip", 10, withoutSubject},
        {"a clip this history never had", 10, otherHistory},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(rowCommandPosition(r.id, r.frame, history), std::nullopt);
    }
}

TEST(ClipCommands, CopyingAnItemAgainKeepsItTheSameClip) {
    ClipHistory history = historyOf({u"A", u"B"});
    const uint64_t serialOfB = clipAt(history, 1)->serial;
    ClipEntry again;
    again.format = kClipFormatUnicodeText;
    // An equal payload is what makes this the same clip: B moves to the front with its old serial
    // and A drops to position 1.
    again.payload = clipAt(history, 1)->payload;
    ASSERT_EQ(addClip(history, std::move(again)), AddClipResult::Added);
    EXPECT_EQ(clipAt(history, 0)->serial, serialOfB);
    EXPECT_NE(clipAt(history, 1)->serial, serialOfB);
    EXPECT_EQ(clipPositionOf(history, serialOfB), 0);
    // Serial 0 belongs to no clip here, so it finds nothing.
    EXPECT_EQ(clipPositionOf(history, 0), std::nullopt);
}

TEST(ClipCommands, CtrlDigitCountsFromTheStartOfTheListedClips) {
    // Digit n reads entry n - 1 of this list, so 1 gives position 4 and 6 gives position 5. The
    // last argument is the history size: with 5 clips, position 5 is out of range and the digit
    // does nothing.
    const std::vector<int32_t> visible = {4, 0, 1, 2, 3, 5};
    EXPECT_EQ(clipForDigit(1, visible, 6), 4);
    EXPECT_EQ(clipForDigit(6, visible, 6), 5);  // on list page 2, still reachable
    EXPECT_EQ(clipForDigit(7, visible, 6), std::nullopt);
    EXPECT_EQ(clipForDigit(6, visible, 5), std::nullopt);  // stale position
    EXPECT_EQ(clipForDigit(0, visible, 6), std::nullopt);
    EXPECT_EQ(clipForDigit(1, {}, 6), std::nullopt);
}

TEST(ClipCommands, TypedCharactersEditTheSearch) {
    struct Row {
        const char* name;
        std::u16string before;
        char16_t typed;
        bool selected;
        SearchKey expected;
        std::u16string after;
    };
    const std::u16string full(100, u'x');
    // Dropped and NotHandled both leave the text alone, so only the result tells them apart. The
    // limit is 100 code units, and a high half is accepted only if its low half will fit as well:
    // at 99 it is refused, at 98 the pair ends exactly at 100. Backspace takes a whole pair at
    // once, and a letter typed after a lone high half replaces it, so no broken pair stays inside
    // the text.
    const Row rows[] = {
        {"letter appended", u"ab", u'c', false, SearchKey::Changed, u"abc"},
        {"letter appended while a command is selected", u"ab", u'c', true, SearchKey::Changed, u"abc"},
        {"space appended", u"ab", u' ', false, SearchKey::Changed, u"ab "},
        {"space dropped while a command is selected", u"ab", u' ', true, SearchKey::Dropped, u"ab"},
        {"backspace removes the last", u"ab", 8, false, SearchKey::Changed, u"a"},
        {"backspace on empty text", u"", 8, false, SearchKey::NotHandled, u""},
        {"control character", u"ab", 9, false, SearchKey::NotHandled, u"ab"},
        {"Ctrl + S character", u"ab", 19, false, SearchKey::NotHandled, u"ab"},
        {"delete character", u"ab", 127, false, SearchKey::NotHandled, u"ab"},
        {"non-ASCII", u"", u'\u00E9', false, SearchKey::Changed, u"\u00E9"},
        {"101st character", full, u'y', false, SearchKey::NotHandled, full},
        {"backspace at 100", full, 8, false, SearchKey::Changed, std::u16string(99, u'x')},
        // U+1F600 is D83D DE00 and arrives as two characters.
        {"backspace after an emoji removes all of it", u"a\U0001F600", 8, false, SearchKey::Changed, u"a"},
        {"backspace after two emoji removes the last", u"\U0001F600\U0001F601", 8, false, SearchKey::Changed,
         u"\U0001F600"},
        {"backspace after a high half still waiting for its low half", u"a\xD83D", 8, false, SearchKey::Changed, u"a"},
        {"high half appended", u"a", 0xD83D, false, SearchKey::Changed, u"a\xD83D"},
        {"low half completes the pair", u"a\xD83D", 0xDE00, false, SearchKey::Changed, u"a\U0001F600"},
        {"low half without its high half", u"a", 0xDE00, false, SearchKey::NotHandled, u"a"},
        {"low half after a whole emoji", u"\U0001F600", 0xDE00, false, SearchKey::NotHandled, u"\U0001F600"},
        {"high half with room for one unit only", std::u16string(99, u'x'), 0xD83D, false, SearchKey::NotHandled,
         std::u16string(99, u'x')},
        {"emoji filling the last two units", std::u16string(98, u'x'), 0xD83D, false, SearchKey::Changed,
         std::u16string(98, u'x') + u"\xD83D"},
        {"a letter after a high half whose low half never came", u"a\xD83D", u'b', false, SearchKey::Changed, u"ab"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // Works on a copy, because editSearchText changes its argument and the rows are const.
        std::u16string search = r.before;
        EXPECT_EQ(editSearchText(search, r.typed, r.selected), r.expected);
        EXPECT_EQ(search, r.after);
    }
}

TEST(ClipCommands, SetupShortcutsMapToHistoryCommands) {
    // The targets do not follow the order of the shortcuts: 71 leads to 3 and 72 to 2.
    EXPECT_EQ(setupShortcutTarget(70), 1);
    EXPECT_EQ(setupShortcutTarget(71), 3);
    EXPECT_EQ(setupShortcutTarget(72), 2);
    EXPECT_EQ(setupShortcutTarget(73), 800);
    EXPECT_EQ(setupShortcutTarget(74), std::nullopt);
    EXPECT_EQ(setupShortcutTarget(1), std::nullopt);
}

TEST(ClipCommands, OptionsMenuItemsAndChecks) {
    // The arguments are the top-center setting, the lifetime in minutes and whether the history is
    // empty. Lifetime entries use their minutes as id, so 60 checks the item with id 60.
    const auto items = historyOptionsMenu(true, 60, false);
    ASSERT_EQ(items.size(), 6u);
    const int32_t ids[] = {1, 5, 60, 240, 0, 9};
    const char16_t* texts[] = {u"Open at top center", u"Expire after 5 minutes", u"Expire after 60 minutes",
                               u"Expire after 240 minutes", u"", u"Clear history\u2026"};
    const bool checked[] = {true, false, true, false, false, false};
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items[i].id, ids[i]);
        EXPECT_EQ(items[i].text, texts[i]);
        EXPECT_EQ(items[i].checked, checked[i]);
        EXPECT_EQ(items[i].separator, i == 4);
        EXPECT_FALSE(items[i].greyed);
    }
}

TEST(ClipCommands, OptionsMenuGreysClearOnEmptyHistoryAndChecksNoOddLifetime) {
    // A lifetime of 30 matches none of the three choices, so no item is checked, and an empty
    // history greys only the clear command.
    const auto items = historyOptionsMenu(false, 30, true);
    for (const auto& item : items) {
        SCOPED_TRACE(item.id);
        EXPECT_FALSE(item.checked);
        EXPECT_EQ(item.greyed, item.id == kMenuClearHistory);
    }
    EXPECT_TRUE(historyOptionsMenu(true, 5, false)[1].checked);
    EXPECT_TRUE(historyOptionsMenu(true, 240, false)[3].checked);
    EXPECT_TRUE(isExpiryChoice(5) && isExpiryChoice(60) && isExpiryChoice(240));
    // Ids 1, 9 and 0 are the menu's other entries; taking one for a lifetime would set an expiry
    // by mistake.
    EXPECT_FALSE(isExpiryChoice(1) || isExpiryChoice(9) || isExpiryChoice(0));
}

TEST(ClipCommands, OptionsMenuSitsUnderItsButtonOrTheSetupRow) {
    // The flag changes only the height: both anchors have x = 375, with y = 125 for true and 387
    // for false.
    EXPECT_EQ(historyOptionsAnchor(true).x, 375);
    EXPECT_EQ(historyOptionsAnchor(true).y, 125);
    EXPECT_EQ(historyOptionsAnchor(false).x, 375);
    EXPECT_EQ(historyOptionsAnchor(false).y, 387);
}
