#include "ui/rail_layout.h"

#include "base/hot_key_state.h"

#include <gtest/gtest.h>

static RailGeometry railFor(int32_t dpi, uint16_t w, uint16_t h, bool narrowRail, bool compact) {
    LayoutScale s;
    updateLayout(s, dpi, w, h, narrowRail);
    return railGeometry(s, h, compact);
}

struct ItemRow {
    int32_t id;
    int32_t windowY;  // distance from the window's top edge
    std::u16string_view label;
    int32_t icon;
    bool selected;
};

static void expectItems(const RailGeometry& rail, int32_t page, std::initializer_list<ItemRow> expected) {
    const auto items = railItems(rail, page);
    ASSERT_EQ(items.size(), expected.size());
    size_t i = 0;
    for (const auto& e : expected) {
        SCOPED_TRACE(testing::Message() << "item " << e.id);
        EXPECT_EQ(items[i].id, e.id);
        EXPECT_EQ(items[i].y + rail.c, e.windowY);
        EXPECT_EQ(items[i].label, e.label);
        EXPECT_EQ(items[i].iconIndex, e.icon);
        EXPECT_EQ(items[i].selected, e.selected);
        ++i;
    }
}

TEST(RailLayout, ComfortableAtDesignSize) {
    const RailGeometry rail = railFor(96, 980, 614, false, false);
    EXPECT_EQ(rail.b, 196);
    EXPECT_EQ(rail.B, 614);
    EXPECT_FALSE(rail.narrow);
    expectItems(rail, 2,
                {{882, 7, u"Tarnwell", -1, false},
                 {800, 58, u"Clipboard", 0, false},
                 {801, 101, u"Notebook", 1, false},
                 {802, 144, u"Capture", 2, true},
                 {803, 187, u"Text tools", 3, false},
                 {804, 513, u"Setup", 4, false},
                 {880, 465, u"Actions   F10", -1, false},
                 {881, 560, u"Settings   F2", 4, false}});
    // The hint lines and the divider, as laid out by the frame painter.
    EXPECT_EQ(rail.B - 233 + rail.c, 381);
    EXPECT_EQ(rail.B - 208 + rail.c, 406);
    EXPECT_EQ(rail.B - 168 + rail.c, 446);

    const ContentRect box = railItemRect(rail, 58);
    EXPECT_EQ(box.left, -189);  // 7 units in from the window's left edge
    EXPECT_EQ(box.right, -7);
    EXPECT_EQ(box.bottom - box.top, 40);
}

TEST(RailLayout, CompactItemsAreShorterAndCloser) {
    const RailGeometry rail = railFor(96, 980, 614, false, true);
    EXPECT_EQ(rail.h, 35);
    expectItems(rail, 0,
                {{882, 7, u"Tarnwell", -1, false},
                 {800, 58, u"Clipboard", 0, true},
                 {801, 96, u"Notebook", 1, false},
                 {802, 134, u"Capture", 2, false},
                 {803, 172, u"Text tools", 3, false},
                 {804, 513, u"Setup", 4, false},
                 {880, 465, u"Actions   F10", -1, false},
                 {881, 560, u"Settings   F2", 4, false}});
}

TEST(RailLayout, NarrowRailShowsIconsInA44UnitColumn) {
    const RailGeometry rail = railFor(96, 1100, 700, true, false);
    EXPECT_TRUE(rail.narrow);
    const ContentRect box = railItemRect(rail, 0);
    EXPECT_EQ(box.left + rail.b, 7);  // window x
    EXPECT_EQ(box.right + rail.b, 51);
    EXPECT_EQ(railItems(rail, 0).front().label, u"Expand navigation");
}

TEST(RailLayout, TallWindowKeepsItemsAtTheWindowEdges) {
    // The content moves 24 down; the rail's items stay put relative to the window.
    const RailGeometry rail = railFor(96, 2000, 1200, false, false);
    EXPECT_EQ(rail.c, 24);
    EXPECT_EQ(rail.B, 1176);
    expectItems(rail, 4,
                {{882, 7, u"Tarnwell", -1, false},
                 {800, 58, u"Clipboard", 0, false},
                 {801, 101, u"Notebook", 1, false},
                 {802, 144, u"Capture", 2, false},
                 {803, 187, u"Text tools", 3, false},
                 {804, 1099, u"Setup", 4, true},
                 {880, 1051, u"Actions   F10", -1, false},
                 {881, 1146, u"Settings   F2", 4, false}});
}

TEST(RailLayout, HotKeyHint) {
    HotKeyState hotKey;
    hotKey.hotKeyRegistered = true;
    hotKey.hotKeyCaption = hotKeyCaptionFor('K');
    RailHint hint = railHotKeyHint(hotKey);
    EXPECT_EQ(hint.action, u"Show clipboard");
    EXPECT_EQ(hint.caption, u"Ctrl + Alt + K");

    hotKey.hotKeyRegistered = false;
    hint = railHotKeyHint(hotKey);
    EXPECT_EQ(hint.action, u"Shortcut unavailable");
    EXPECT_EQ(hint.caption, u"Use Settings");

    EXPECT_EQ(HotKeyState{}.hotKeyCaption, hotKeyCaptionFor('V'));
}
