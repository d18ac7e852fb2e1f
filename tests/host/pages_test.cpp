/*
 * Checks that stepping through the five pages wraps at both ends and that the command router
 * claims only its own ids.
 */
#include "base/pages.h"

#include <gtest/gtest.h>

TEST(Pages, PageKeysWrap) {
    const struct {
        int32_t page, step, expected;
    } rows[] = {
        {4, +1, 0},  // Page Down on Setup goes to Clipboard
        {0, -1, 4},  // Page Up on Clipboard goes to Setup
        {2, +1, 3},
        {2, -1, 1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.page << " step " << r.step);
        EXPECT_EQ(steppedPage(r.page, r.step), r.expected);
    }
}

TEST(Pages, DispatcherKeepsWindowCommandsAndPassesTheRest) {
    // ShowPage starts at 800 and ends at 804, so 799 and 805 test just outside both edges. An id
    // the window does not claim, even -1, must come back as Tool so that it can be passed on.
    const struct {
        CommandId id;
        CommandRoute route;
    } rows[] = {
        {882, CommandRoute::ToggleRail}, {880, CommandRoute::ActionsMenu}, {881, CommandRoute::Settings},
        {800, CommandRoute::ShowPage},   {804, CommandRoute::ShowPage},   {805, CommandRoute::Tool},
        {799, CommandRoute::Tool},       {1, CommandRoute::Tool},         {73, CommandRoute::Tool},
        {999, CommandRoute::Tool},       {-1, CommandRoute::Tool},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.id);
        EXPECT_EQ(routeCommand(r.id), r.route);
    }
}
