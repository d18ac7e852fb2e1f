/*
 * Checks how key presses and mouse releases turn into optional commands. Function keys and page
 * keys map straight to command ids, the run key needs a selection that is in the current hit list,
 * and a click needs the same region at press and release. A result of nullopt means no command
 * came of the input.
 */
#include "app/key_routing.h"

#include <gtest/gtest.h>

namespace {

// Stacks the regions in strips 10 units high, so that no two overlap and each id has a place of
// its own.
HitList listOf(std::initializer_list<int32_t> ids) {
    HitList list;
    int32_t y = 0;
    for (int32_t id : ids) {
        addHitRegion(list, {id, {0, y, 10, y + 10}, u"x"});
        y += 10;
    }
    return list;
}

}  // namespace

TEST(FunctionKey, FirstPressOnlyAndNeverWhileModal) {
    struct Row {
        int32_t key;
        bool modal;
        bool repeat;
        std::optional<CommandId> expected;  // nullopt: not a function key; kNoCommand: swallowed
    };
    // F2 and F10 still return a value when modal or repeated, but it holds kNoCommand. The caller
    // can thus tell a key that was consumed without effect from one that is not a function key at
    // all.
    const Row rows[] = {
        {vk::f2, false, false, 881},
        {vk::f10, false, false, 880},
        {vk::f2, true, false, kNoCommand},
        {vk::f10, true, false, kNoCommand},
        {vk::f2, false, true, kNoCommand},
        {vk::f10, false, true, kNoCommand},
        {vk::f10, true, true, kNoCommand},
        {vk::tab, false, false, std::nullopt},
        {0x78 /* F9 */, false, false, std::nullopt},
        {0x7A /* F11 */, false, false, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "key " << row.key << " modal " << row.modal << " repeat " << row.repeat);
        const auto result = functionKey(row.key, row.modal, row.repeat);
        // This has to stop the test on a mismatch, because the expected value is dereferenced
        // below once a result exists.
        ASSERT_EQ(result.has_value(), row.expected.has_value());
        if (result) {
            EXPECT_EQ(result->command, *row.expected);
        }
    }
}

TEST(KeyboardRunCommand, RunsOnlyADrawnSelectionAndNotOnRepeat) {
    const HitList list = listOf({54, 55, 800, 881});
    EXPECT_EQ(keyboardRunCommand(list, 55, false), 55);
    EXPECT_EQ(keyboardRunCommand(list, 881, false), 881);
    // A held key repeats, and the command must run once for each press, even though 55 is in the
    // list.
    EXPECT_EQ(keyboardRunCommand(list, 55, true), std::nullopt);
    EXPECT_EQ(keyboardRunCommand(list, -1, false), std::nullopt);
    EXPECT_EQ(keyboardRunCommand(list, 60, false), std::nullopt);  // not on this frame
    EXPECT_EQ(keyboardRunCommand(HitList{}, 55, false), std::nullopt);
}

TEST(PageKeyCommand, WrapsAroundBothWays) {
    struct Row {
        int32_t key;
        int32_t page;
        std::optional<CommandId> expected;
    };
    // Pages 0 to 4 have commands 800 to 804. Page down from 4 gives 800 + (4 + 1) % 5 = 800, and
    // page up from 0 gives 804. Other keys yield nullopt.
    const Row rows[] = {
        {vk::pageDown, 4, 800}, {vk::pageDown, 0, 801}, {vk::pageDown, 3, 804},
        {vk::pageUp, 0, 804},   {vk::pageUp, 4, 803},   {vk::pageUp, 1, 800},
        {vk::tab, 2, std::nullopt}, {vk::enter, 2, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "key " << row.key << " page " << row.page);
        EXPECT_EQ(pageKeyCommand(row.key, row.page), row.expected);
    }
}

TEST(ClickCommand, RunsOnlyWhenReleasedOverThePressedRegion) {
    EXPECT_EQ(clickCommand(801, 801), 801);
    EXPECT_EQ(clickCommand(801, -1), std::nullopt);   // moved off before release
    EXPECT_EQ(clickCommand(801, 802), std::nullopt);  // released over another region
    EXPECT_EQ(clickCommand(-1, -1), std::nullopt);    // pressed on empty space
    EXPECT_EQ(clickCommand(-1, 800), std::nullopt);
    EXPECT_EQ(clickCommand(0, 0), 0);                 // id 0 is a command like any other
}
