#include "history/clip_commands.h"
#include "history/clip_list.h"

#include <gtest/gtest.h>

TEST(ClipCommands, RowIdsMapToTheirActions) {
    struct Row {
        CommandId id;
        RowAction expected;
    };
    const Row rows[] = {{9, RowAction::None},  {10, RowAction::Use},    {14, RowAction::Use},   {19, RowAction::Use},
                        {20, RowAction::Pin},  {29, RowAction::Pin},    {30, RowAction::Remove}, {34, RowAction::Remove},
                        {35, RowAction::None}, {999, RowAction::None}, {-1, RowAction::None}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.id);
        EXPECT_EQ(rowActionFor(r.id), r.expected);
    }
}

TEST(ClipCommands, RowCommandsActOnTheShownListPageAndIgnoreStalePositions) {
    // 7 listed clips: page 0 shows indices 0..4, page 1 shows 5..6.
    const std::vector<int32_t> visible = {3, 6, 0, 1, 2, 4, 5};
    struct Row {
        const char* name;
        CommandId id;
        int32_t page;
        size_t historyCount;
        std::optional<int32_t> expected;
    };
    const Row rows[] = {
        {"first row, page 1", 10, 0, 7, 3},
        {"pin of the fifth row", 24, 0, 7, 2},
        {"remove of row 1 on page 2", 30, 1, 7, 4},
        {"row 2 on page 2", 21, 1, 7, 5},
        {"row 3 on page 2 is not listed", 12, 1, 7, std::nullopt},
        {"page raised past the end by Next", 10, 2, 7, std::nullopt},
        {"negative page", 10, -1, 7, std::nullopt},
        {"huge page cannot overflow", 10, INT32_MAX, 7, std::nullopt},
        {"history shrank since the paint", 11, 0, 6, std::nullopt},
        {"not a row command", 5, 0, 7, std::nullopt},
        {"use ids beyond the drawn rows reach further", 19, 0, 7, std::nullopt},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(rowCommandPosition(r.id, r.page, visible, r.historyCount), r.expected);
    }
    EXPECT_EQ(rowCommandPosition(10, 0, {}, 7), std::nullopt);
}

TEST(ClipCommands, CtrlDigitCountsFromTheStartOfTheListedClips) {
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
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        std::u16string search = r.before;
        EXPECT_EQ(editSearchText(search, r.typed, r.selected), r.expected);
        EXPECT_EQ(search, r.after);
    }
}

TEST(ClipCommands, SetupShortcutsMapToHistoryCommands) {
    EXPECT_EQ(setupShortcutTarget(70), 1);
    EXPECT_EQ(setupShortcutTarget(71), 3);
    EXPECT_EQ(setupShortcutTarget(72), 2);
    EXPECT_EQ(setupShortcutTarget(73), 800);
    EXPECT_EQ(setupShortcutTarget(74), std::nullopt);
    EXPECT_EQ(setupShortcutTarget(1), std::nullopt);
}

TEST(ClipCommands, OptionsMenuItemsAndChecks) {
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
    const auto items = historyOptionsMenu(false, 30, true);
    for (const auto& item : items) {
        SCOPED_TRACE(item.id);
        EXPECT_FALSE(item.checked);
        EXPECT_EQ(item.greyed, item.id == kMenuClearHistory);
    }
    EXPECT_TRUE(historyOptionsMenu(true, 5, false)[1].checked);
    EXPECT_TRUE(historyOptionsMenu(true, 240, false)[3].checked);
    EXPECT_TRUE(isExpiryChoice(5) && isExpiryChoice(60) && isExpiryChoice(240));
    EXPECT_FALSE(isExpiryChoice(1) || isExpiryChoice(9) || isExpiryChoice(0));
}

TEST(ClipCommands, OptionsMenuSitsUnderItsButtonOrTheSetupRow) {
    EXPECT_EQ(historyOptionsAnchor(true).x, 375);
    EXPECT_EQ(historyOptionsAnchor(true).y, 125);
    EXPECT_EQ(historyOptionsAnchor(false).x, 375);
    EXPECT_EQ(historyOptionsAnchor(false).y, 387);
}
