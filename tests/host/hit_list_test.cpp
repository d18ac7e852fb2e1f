/*
 * Exercises the list of clickable regions that painting fills and that mouse and keyboard handling
 * read. Registration order is what ties these together: it decides which of two overlapping
 * regions gets a click, which region a relabel changes, and the order in which Tab moves. The id
 * -1 stands for no region, both as a hit test result and as a selection.
 */
#include "ui/hit_list.h"

#include <gtest/gtest.h>

#include <string>

// Registers the regions in the order written, which the tests below treat as the paint order.
static HitList listOf(std::initializer_list<HitRegion> regions) {
    HitList list;
    for (const auto& r : regions) addHitRegion(list, r);
    return list;
}

TEST(HitList, HitTestTakesTheFirstRegionInPaintOrder) {
    const HitList list = listOf({
        {22, {22, 244, 516, 316}, u"row"},
        {23, {378, 263, 500, 297}, u"inside the row, registered later"},
        {5, {0, 0, 10, 10}, u"first twin"},
        {6, {0, 0, 10, 10}, u"second twin"},
        {882, {-189, 7, -7, 47}, u"rail"},
    });
    // Boxes include their left and top edges but not the right and bottom ones, so neighbours that
    // share an edge do not both claim it. The point (400, 270) lies in regions 22 and 23, and 22
    // wins because it was registered first.
    const struct {
        const char* name;
        ContentPoint p;
        int32_t id;
    } rows[] = {
        {"overlap: the earlier region wins", {400, 270}, 22},
        {"same box: the first registered", {5, 5}, 5},
        {"left and top edges are inside", {22, 244}, 22},
        {"right edge is outside", {516, 250}, -1},
        {"bottom edge is outside", {100, 316}, -1},
        {"last pixel inside", {515, 315}, 22},
        {"rail, left of the content origin", {-10, 20}, 882},
        {"rail's right edge is outside", {-7, 20}, -1},
        {"nothing there", {300, 500}, -1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(hitTest(list, r.p), r.id);
    }
    EXPECT_EQ(hitTest(HitList{}, {0, 0}), -1);
}

TEST(HitList, RegistrationCopiesAndRelabelTouchesOnlyTheLast) {
    HitList list;
    HitRegion r{1, {0, 0, 10, 10}, u"Pause"};
    addHitRegion(list, r);
    // The stored label must not follow later changes to the caller's region, so a caller can reuse
    // one region object for several registrations.
    r.label = u"changed after registration";
    addHitRegion(list, {7, {0, 10, 10, 20}, u"Smart Paste"});
    relabelLastHitRegion(list, u"Smart Paste from the clipboard");

    ASSERT_EQ(list.regions.size(), 2u);
    EXPECT_EQ(list.regions[0].label, u"Pause");
    EXPECT_EQ(list.regions[1].label, u"Smart Paste from the clipboard");
    EXPECT_EQ(list.regions[1].id, 7);

    // With no last region to change, relabelling must leave the list empty rather than touch or
    // create an element.
    HitList empty;
    relabelLastHitRegion(empty, u"nothing to relabel");
    EXPECT_TRUE(empty.regions.empty());
}

TEST(HitList, ClearingKeepsTheCapacity) {
    HitList list;
    for (int i = 0; i < 40; ++i) addHitRegion(list, {i, {0, 0, 1, 1}, u"x"});
    // Keeping the capacity lets a list that is cleared and refilled do so without allocating
    // again, as long as it does not grow past its earlier size.
    const size_t capacity = list.regions.capacity();
    clearHitList(list);
    EXPECT_TRUE(list.regions.empty());
    EXPECT_EQ(list.regions.capacity(), capacity);
    EXPECT_EQ(hitTest(list, {0, 0}), -1);
}

TEST(HitList, ContainsFindsRepeatedAndMissingIds) {
    const HitList list = listOf({{3, {0, 0, 1, 1}, u""}, {3, {1, 1, 2, 2}, u""}, {800, {-50, 0, -7, 40}, u""}});
    EXPECT_TRUE(hitListContains(list, 3));
    EXPECT_TRUE(hitListContains(list, 800));
    EXPECT_FALSE(hitListContains(list, -1));
    EXPECT_FALSE(hitListContains(list, 801));
}

struct TabRow {
    const char* name;
    int32_t selected;
    bool shift;
    int32_t next;
};

TEST(HitList, TabWalksThePaintOrderAndWraps) {
    const HitList list = listOf(
        {{3, {0, 0, 1, 1}, u""}, {10, {0, 0, 1, 1}, u""}, {800, {0, 0, 1, 1}, u""}, {882, {0, 0, 1, 1}, u""}});
    // Moving on from the last region or back from the first wraps round. An id that is not in the
    // list is treated like -1, so the walk restarts at the end that matches the direction.
    const TabRow rows[] = {
        {"first Tab selects the first region", -1, false, 3},
        {"first Shift+Tab selects the last region", -1, true, 882},
        {"next", 3, false, 10},
        {"previous", 10, true, 3},
        {"wraps forward", 882, false, 3},
        {"wraps backward", 3, true, 882},
        {"selection not drawn: start at the front", 555, false, 3},
        {"selection not drawn, Shift: start at the back", 555, true, 882},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(tabSelection(list, r.selected, r.shift), r.next);
    }
}

TEST(HitList, TabEdgeLists) {
    // An empty list has no id to offer, so the result is nullopt whatever the old selection was.
    EXPECT_EQ(tabSelection(HitList{}, -1, false), std::nullopt);
    EXPECT_EQ(tabSelection(HitList{}, 7, true), std::nullopt);

    const HitList one = listOf({{42, {0, 0, 1, 1}, u""}});
    EXPECT_EQ(tabSelection(one, 42, false), 42);
    EXPECT_EQ(tabSelection(one, 42, true), 42);

    // A repeated id is found at its first position.
    const HitList twins = listOf({{5, {0, 0, 1, 1}, u""}, {7, {0, 0, 1, 1}, u""}, {5, {0, 0, 1, 1}, u""}});
    // From id 5 the walk counts from index 0: Tab reaches 7 at index 1, and Shift+Tab wraps to
    // index 2, which is 5 again. Tabbing on from there starts at index 0 once more.
    EXPECT_EQ(tabSelection(twins, 5, false), 7);
    EXPECT_EQ(tabSelection(twins, 5, true), 5);
    EXPECT_EQ(tabSelection(twins, 7, false), 5);
}
