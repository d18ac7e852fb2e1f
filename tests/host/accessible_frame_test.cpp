/*
 * Checks how one drawn frame is presented to accessibility clients as numbered children, using hit
 * lists built by hand. Numbers start at 1 and run through the regions, the page title, the
 * recorded texts and the status line, so each added region or text shifts those behind it. The
 * tests fill a list in paint order and then ask for children by number, point, state or focus,
 * with 0 meaning no child. Clearing the list stands for the start of the next frame, while
 * AnnouncedState lives across frames to tell what is new.
 */
#include "ui/accessible_frame.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Registration order matters: the region at index i becomes child i + 1. Rectangles are left, top,
// right, bottom, and the 1 by 1 ones serve tests that never look up a point.
HitList listOf(std::initializer_list<HitRegion> regions) {
    HitList list;
    for (const auto& r : regions) addHitRegion(list, r);
    return list;
}

}  // namespace

TEST(AccessibleFrame, RoleByCommandId) {
    // The rows hold both edges of each range and the ids just outside: 800 and 804 are tabs while
    // 799 and 805 are buttons, and 10 and 14 are list items while 9 and 15 are buttons.
    const struct {
        CommandId id;
        AccessibleRole role;
    } rows[] = {
        {800, AccessibleRole::PageTab},    {804, AccessibleRole::PageTab},     {805, AccessibleRole::PushButton},
        {799, AccessibleRole::PushButton}, {10, AccessibleRole::ListItem},     {14, AccessibleRole::ListItem},
        {9, AccessibleRole::PushButton},   {15, AccessibleRole::PushButton},   {20, AccessibleRole::PushButton},
        {34, AccessibleRole::PushButton},  {1, AccessibleRole::PushButton},    {7, AccessibleRole::PushButton},
        {60, AccessibleRole::PushButton},  {880, AccessibleRole::PushButton},  {881, AccessibleRole::PushButton},
        {882, AccessibleRole::PushButton},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.id);
        EXPECT_EQ(accessibleRoleFor(r.id), r.role);
    }
    EXPECT_EQ(defaultActionName(AccessibleRole::PageTab), u"Switch");
    EXPECT_EQ(defaultActionName(AccessibleRole::PushButton), u"Press");
    EXPECT_EQ(defaultActionName(AccessibleRole::ListItem), u"Click");
    EXPECT_TRUE(defaultActionName(AccessibleRole::StaticText).empty());
}

TEST(AccessibleFrame, ChildrenAreTheRegionsThenTitleThenStatusLine) {
    // The third region has an empty label and still counts as a child, so three regions, the title
    // and the status line make 5.
    const HitList list = listOf({{1, {0, 0, 1, 1}, u"Pause"}, {800, {0, 0, 1, 1}, u"Clipboard"}, {881, {0, 0, 1, 1}, u""}});
    EXPECT_EQ(frameChildCount(list), 5);
    EXPECT_EQ(pageTitleChildId(list), 4);
    EXPECT_EQ(statusLineChildId(list), 5);
    // The index is compared only for Region rows; elsewhere its 0 is filler. Numbers below 1 or
    // above 5 must give None, up to INT32_MAX.
    const struct {
        int32_t child;
        FrameChildKind kind;
        size_t index;
    } rows[] = {
        {-1, FrameChildKind::None, 0},      {0, FrameChildKind::None, 0},       {1, FrameChildKind::Region, 0},
        {3, FrameChildKind::Region, 2},     {4, FrameChildKind::PageTitle, 0},  {5, FrameChildKind::StatusLine, 0},
        {6, FrameChildKind::None, 0},       {INT32_MAX, FrameChildKind::None, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.child);
        const FrameChild child = frameChildAt(list, r.child);
        EXPECT_EQ(child.kind, r.kind);
        if (r.kind == FrameChildKind::Region) {
            EXPECT_EQ(child.regionIndex, r.index);
        }
    }

    // A frame without regions still has its two texts.
    const HitList empty;
    EXPECT_EQ(frameChildCount(empty), 2);
    EXPECT_EQ(frameChildAt(empty, 1).kind, FrameChildKind::PageTitle);
    EXPECT_EQ(frameChildAt(empty, 2).kind, FrameChildKind::StatusLine);
    EXPECT_EQ(frameChildAt(empty, 3).kind, FrameChildKind::None);
}

TEST(AccessibleFrame, RecordedTextsComeBetweenTheTitleAndTheStatusLineInPaintOrder) {
    HitList list = listOf({{50, {22, 506, 138, 551}, u"Save"}, {51, {148, 506, 264, 551}, u"Copy"}});
    addShownText(list, {327, 10, 516, 54}, u"Private note");
    addShownText(list, {26, 468, 246, 490}, u"");  // nothing to read: not a child
    addShownText(list, {26, 468, 246, 490}, u"12 / 4096");
    // ASSERT stops the test here, because texts[1] is read further down and would be out of bounds
    // with fewer texts.
    ASSERT_EQ(list.texts.size(), 2u);
    // Two regions, the title, two texts and the status line. The title follows the regions as 3,
    // so text 0 is child 4 and the status line moves to 6.
    EXPECT_EQ(frameChildCount(list), 6);
    EXPECT_EQ(pageTitleChildId(list), 3);
    EXPECT_EQ(shownTextChildId(list, 0), 4);
    EXPECT_EQ(shownTextChildId(list, 1), 5);
    EXPECT_EQ(statusLineChildId(list), 6);
    const struct {
        int32_t child;
        FrameChildKind kind;
        size_t index;
    } rows[] = {
        {2, FrameChildKind::Region, 1},     {3, FrameChildKind::PageTitle, 0}, {4, FrameChildKind::Text, 0},
        {5, FrameChildKind::Text, 1},       {6, FrameChildKind::StatusLine, 0}, {7, FrameChildKind::None, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.child);
        const FrameChild child = frameChildAt(list, r.child);
        EXPECT_EQ(child.kind, r.kind);
        if (r.kind == FrameChildKind::Region) {
            EXPECT_EQ(child.regionIndex, r.index);
        }
        if (r.kind == FrameChildKind::Text) {
            EXPECT_EQ(child.textIndex, r.index);
        }
    }
    EXPECT_EQ(list.texts[1].text, u"12 / 4096");

    // Under a point: an element first, then a text, then the page title beside it.
    EXPECT_EQ(frameChildUnder(list, {30, 520}, 1), 1);
    // The point lies in the second text's rectangle, x 26 to 246 and y 468 to 490, which is text
    // index 1 and so child 5.
    EXPECT_EQ(frameChildUnder(list, {100, 480}, 1), 5);
    EXPECT_EQ(frameChildUnder(list, {400, 20}, 1), 4);
    EXPECT_EQ(frameChildUnder(list, {100, 20}, 1), 3);

    // The next frame records its own texts: none survive the clearing.
    clearHitList(list);
    EXPECT_TRUE(list.texts.empty());
    EXPECT_EQ(frameChildCount(list), 2);
}

TEST(AccessibleFrame, RegionStates) {
    HitList list = listOf({
        {1, {0, 0, 1, 1}, u"Pause"},
        {3, {0, 0, 1, 1}, u"Options  ..."},
        {3, {0, 0, 1, 1}, u"twin of Options"},
        {800, {0, 0, 1, 1}, u"Clipboard"},
        {801, {0, 0, 1, 1}, u"Notebook"},
        {882, {0, 0, 1, 1}, u"Tarnwell"},
    });
    // Mark the first region checked while it is the last registered.
    HitList marked;
    addHitRegion(marked, list.regions[0]);
    markLastHitRegionChecked(marked);
    for (size_t i = 1; i < list.regions.size(); ++i) addHitRegion(marked, list.regions[i]);

    // Hover and press match by command id, so both regions with id 3 are hot, but focus goes to
    // the first alone. The selected id here drives the focused state; the selected state instead
    // marks the rail item of the shown page, so page 1 selects id 801.
    const InteractionState interaction{/*hovered*/ 3, /*pressed*/ 882, /*selected*/ 3};
    const struct {
        size_t index;
        bool selectable, selected, focused, checked, hot, pressed;
    } rows[] = {
        {0, false, false, false, true, false, false},
        {1, false, false, true, false, true, false},   // first region with the selected id
        {2, false, false, false, false, true, false},  // its twin is hovered too, not focused
        {3, true, false, false, false, false, false},
        {4, true, true, false, false, false, false},   // page 1 is shown
        {5, false, false, false, false, false, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.index);
        const AccessibleStates s = regionStates(marked, r.index, interaction, 1);
        EXPECT_TRUE(s.focusable);
        EXPECT_FALSE(s.readOnly);
        EXPECT_EQ(s.selectable, r.selectable);
        EXPECT_EQ(s.selected, r.selected);
        EXPECT_EQ(s.focused, r.focused);
        EXPECT_EQ(s.checked, r.checked);
        EXPECT_EQ(s.hotTracked, r.hot);
        EXPECT_EQ(s.pressed, r.pressed);
    }
    // Out of range: nothing at all.
    const AccessibleStates none = regionStates(marked, 6, interaction, 1);
    // Six regions were registered, so index 6 is the first one past the end.
    EXPECT_FALSE(none.focusable || none.selected || none.focused || none.checked);

    const AccessibleStates text = textStates();
    EXPECT_TRUE(text.readOnly);
    EXPECT_FALSE(text.focusable || text.selectable);

    // Id 3 first appears at index 1, which is child 2. With nothing selected the answer is 0.
    EXPECT_EQ(focusedChildId(marked, 3), 2);
    EXPECT_EQ(focusedChildId(marked, -1), 0);
    EXPECT_EQ(focusedChildId(marked, 50), 0);  // selected but not drawn
    // Page 1 belongs to id 801 at index 4, hence child 5. Page 4 has no region in this list, so it
    // gives 0.
    EXPECT_EQ(selectedPageChildId(marked, 1), 5);
    EXPECT_EQ(selectedPageChildId(marked, 4), 0);
}

TEST(AccessibleFrame, CheckedMarksFollowTheFrame) {
    HitList list;
    markLastHitRegionChecked(list);  // nothing registered yet
    EXPECT_TRUE(list.checkedRegions.empty());

    addHitRegion(list, {2, {0, 0, 1, 1}, u"Paste back"});
    markLastHitRegionChecked(list);
    markLastHitRegionChecked(list);  // twice is still once
    addHitRegion(list, {3, {0, 0, 1, 1}, u"Options"});
    addHitRegion(list, {1, {0, 0, 1, 1}, u"Pause"});
    markLastHitRegionChecked(list);
    // Marks are looked up by region index, not by command id: the regions at 0 and 2 carry ids 2
    // and 1. Index 3 is past the end and reads as unchecked.
    EXPECT_TRUE(isHitRegionChecked(list, 0));
    EXPECT_FALSE(isHitRegionChecked(list, 1));
    EXPECT_TRUE(isHitRegionChecked(list, 2));
    EXPECT_FALSE(isHitRegionChecked(list, 3));
    EXPECT_EQ(list.checkedRegions.size(), 2u);

    // The next frame draws the same regions unchecked: no mark survives the clearing.
    clearHitList(list);
    addHitRegion(list, {2, {0, 0, 1, 1}, u"Copy only"});
    // Since marks go by index, one left from the previous frame would show this new first region
    // as checked.
    EXPECT_FALSE(isHitRegionChecked(list, 0));
}

TEST(AccessibleFrame, ChildUnderAPoint) {
    const HitList list = listOf({
        {22, {22, 244, 516, 316}, u"row"},
        {23, {378, 263, 500, 297}, u"inside the row, registered later"},
        {800, {-189, 58, -7, 98}, u"Clipboard"},
        {5, {20, 570, 60, 590}, u"button over the status line"},
    });
    // Four regions put the title at 5 and the status line at 6. The point (400, 270) lies in both
    // of the first two rectangles and the one registered first wins. The page is passed because
    // the title's width depends on it: (400, 20) misses on page 0 and hits on page 2.
    const struct {
        const char* name;
        ContentPoint p;
        int32_t page;
        int32_t child;
    } rows[] = {
        {"earlier region wins", {400, 270}, 0, 1},
        {"rail item", {-100, 60}, 0, 3},
        {"region over the status line wins", {30, 580}, 0, 4},
        {"status line", {300, 580}, 0, 6},
        {"page title", {100, 20}, 0, 5},
        {"right of the short Clipboard title", {400, 20}, 0, 0},
        {"the shared header is wider", {400, 20}, 2, 5},
        {"empty content", {300, 450}, 0, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(frameChildUnder(list, r.p, r.page), r.child);
    }
}

TEST(AccessibleFrame, PageTitles) {
    EXPECT_EQ(pageTitleText(0), u"Clipboard");
    EXPECT_EQ(pageTitleText(4), u"Setup");
    // Pages run from 0 to 4, and a number on either side gives an empty title instead of failing.
    EXPECT_TRUE(pageTitleText(-1).empty());
    EXPECT_TRUE(pageTitleText(5).empty());
}

TEST(AccessibleFrame, EachChangeIsAnnouncedOnce) {
    AnnouncedState announced;
    EXPECT_FALSE(takeStatusTextChange(announced, u""));  // nothing to say at start
    // Each call compares the text with the last one and remembers it, so the same text asked again
    // gives false. Going back to empty counts as a change too.
    EXPECT_TRUE(takeStatusTextChange(announced, u"Copied to the clipboard."));
    EXPECT_FALSE(takeStatusTextChange(announced, u"Copied to the clipboard."));
    EXPECT_TRUE(takeStatusTextChange(announced, u""));  // cleared by a page switch

    const HitList list = listOf({{1, {0, 0, 1, 1}, u"Pause"}, {3, {0, 0, 1, 1}, u"Options"}, {800, {0, 0, 1, 1}, u"Clipboard"}});
    // The steps share one AnnouncedState, so each result depends on the rows before it and their
    // order must stay. Id 1 gives child 1 once and then 0 while it stays selected. Clearing the
    // selection forgets it, which is why id 800 is reported as child 3 a second time.
    const struct {
        const char* name;
        int32_t selectedId;
        int32_t child;
    } steps[] = {
        {"nothing selected", -1, 0},
        {"Tab to the first region", 1, 1},
        {"same selection, next frame", 1, 0},
        {"Tab on", 3, 2},
        {"selected but not drawn: wait", 57, 0},
        {"still not drawn", 57, 0},
        {"back to a drawn one", 800, 3},
        {"cleared", -1, 0},
        {"selected again after clearing", 800, 3},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(takeFocusChange(announced, list, s.selectedId), s.child);
    }
}
