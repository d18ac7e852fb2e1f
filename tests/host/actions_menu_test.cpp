/*
 * Checks how the labelled regions of a painted frame become menu entries. The tests fill a HitList
 * with addHitRegion and pass it to actionsMenuItems, which keeps insertion order and takes a page
 * number that decides which entry carries the check mark. actionsMenuText is tested separately,
 * because shortening and ampersand doubling depend on the label alone.
 */
#include "ui/actions_menu.h"

#include <gtest/gtest.h>

#include <string>

static HitList setupPageFrame() {
    HitList list;
    // The regions share one 1 x 1 rectangle because the tests look only at ids, labels and order.
    auto add = [&](int32_t id, std::u16string label) { addHitRegion(list, {id, {0, 0, 1, 1}, std::move(label)}); };
    add(70, u"1   Clipboard access \u00B7 Pause");
    add(71, u"2   Expiry and top edge \u00B7 Options");
    add(72, u"3   Paste behavior \u00B7 Copy only");
    add(73, u"Open clipboard");
    add(882, u"Tarnwell");
    add(800, u"Clipboard");
    add(801, u"Notebook");
    add(802, u"Capture");
    add(803, u"Text tools");
    add(804, u"Setup");
    // Region 880 must be missing from the menu, so these twelve regions give eleven items.
    add(880, u"Actions   F10");
    add(881, u"Settings   F2");
    return list;
}

TEST(ActionsMenu, ListsTheFrameInPaintOrder) {
    // Page 4 puts the check mark on 800 + 4 = 804; the separator belongs before 800.
    const auto items = actionsMenuItems(setupPageFrame(), 4);
    const struct {
        int32_t id;
        bool separatorBefore, checked;
    } expected[] = {
        {70, false, false},  {71, false, false},  {72, false, false}, {73, false, false},
        {882, false, false}, {800, true, false},  {801, false, false}, {802, false, false},
        {803, false, false}, {804, false, true},  {881, false, false},  // no Actions item
    };
    // Stops on a count mismatch, because the loop indexes expected with the same i.
    ASSERT_EQ(items.size(), std::size(expected));
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "item " << i);
        EXPECT_EQ(items[i].id, expected[i].id);
        EXPECT_EQ(items[i].separatorBefore, expected[i].separatorBefore);
        EXPECT_EQ(items[i].checked, expected[i].checked);
    }
    EXPECT_EQ(items[0].text, u"1   Clipboard access \u00B7 Pause");
    EXPECT_EQ(items.back().text, u"Settings   F2");
}

TEST(ActionsMenu, SkipsUnlabelledRegionsAndKeepsRepeatedIds) {
    HitList list;
    addHitRegion(list, {3, {0, 0, 1, 1}, u"Options"});
    addHitRegion(list, {5, {0, 0, 1, 1}, u""});
    addHitRegion(list, {3, {0, 0, 1, 1}, u"Options again"});
    addHitRegion(list, {800, {0, 0, 1, 1}, u"Clipboard"});
    // The empty label yields no item, so four regions give three.
    const auto items = actionsMenuItems(list, 0);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].text, u"Options");
    EXPECT_EQ(items[1].text, u"Options again");
    EXPECT_EQ(items[1].id, 3);
    EXPECT_TRUE(items[2].checked);
    EXPECT_TRUE(items[2].separatorBefore);
    EXPECT_TRUE(actionsMenuItems(HitList{}, 0).empty());
}

struct LabelRow {
    const char* name;
    std::u16string label;
    std::u16string text;
};

TEST(ActionsMenu, ItemText) {
    const std::u16string x95(95, u'x');
    // The limit of 95 code units applies before doubling: 100 ampersands are cut to 95, then
    // doubled to 190. A surrogate pair on units 95 and 96 would be split by the cut, so both
    // halves go and 94 units remain.
    const LabelRow rows[] = {
        {"short label unchanged", u"Clean spacing \u00B7 Clean", u"Clean spacing \u00B7 Clean"},
        {"ampersand kept by doubling", u"Tom & Jerry", u"Tom && Jerry"},
        {"ampersand inside a link", u"https://example.test/?id=42&utm_source=mail",
         u"https://example.test/?id=42&&utm_source=mail"},
        {"tab shown as a space, pairs doubled", u"a\tb&&c", u"a b&&&&c"},
        {"ampersand at the end", u"R&", u"R&&"},
        {"95 kept whole", x95, x95},
        {"120 cut to 95", std::u16string(120, u'y'), std::u16string(95, u'y')},
        {"cut counts the label, not the doubled text", std::u16string(100, u'&'), std::u16string(190, u'&')},
        {"pair across the cut dropped whole", std::u16string(94, u'z') + u"\U0001F600" + u"tail",
         std::u16string(94, u'z')},
        {"pair ending at the cut kept", std::u16string(93, u'z') + u"\U0001F600" + u"tail",
         std::u16string(93, u'z') + u"\U0001F600"},
        {"empty", u"", u""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(actionsMenuText(r.label), r.text);
    }
}
