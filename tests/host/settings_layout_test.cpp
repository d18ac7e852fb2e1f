/*
 * Checks the geometry of the settings window as plain arithmetic on sizes, with no window
 * involved. The window size gives a scale and a set of columns, search text and section select the
 * rows, and row height and scroll position then decide where rows, their controls and the scroll
 * thumb land. Paging and wheel functions return raw positions, so clampScroll has to follow them.
 * Controls that do not fit between header and footer come back as no box at all.
 */
#include "settings/settings_layout.h"

#include <gtest/gtest.h>

#include <cwctype>

// The design size is 650 x 410 at 96 dpi and the tighter direction decides. For 2000 x 600 the
// height gives 600 * 96 / 410 = 140.5, which ends as 140. The window's own dpi is the ceiling and
// 50 the floor.
TEST(SettingsLayout, ScaleShrinksBelowTheDesignSizeButNotUnderFifty) {
    const struct {
        const char* name;
        int32_t dpi, width, height, scale;
    } rows[] = {
        {"520 x 328 at 96 dpi", 96, 520, 328, 77},
        {"650 x 410 keeps 96", 96, 650, 410, 96},
        {"larger keeps the window's dpi", 96, 1600, 1000, 96},
        {"144 dpi with room", 144, 1112, 697, 144},
        {"144 dpi, height decides", 144, 2000, 600, 140},
        {"tiny", 96, 40, 30, 50},
        {"600 x 380 at 96 dpi", 96, 600, 380, 89},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(settingsScale(r.dpi, r.width, r.height), r.scale);
    }
}

// Sidebar and margin switch at width 850. Above 900 the spare width is halved with integer
// division and taken from both sides: at 1500 the column would be 1224 wide, so 324 / 2 = 162 goes
// from each. An odd spare unit stays, which is why 1177 keeps 901.
TEST(SettingsLayout, ColumnsNarrowWideAndCappedAt900) {
    const struct {
        int32_t width, sidebar, margin, left, right;
    } rows[] = {
        {849, 177, 18, 195, 831},
        {850, 212, 32, 244, 818},
        {1500, 212, 32, 244 + 162, 1468 - 162},
        {1144, 212, 32, 244, 1112},  // exactly 868 wide: not narrowed
        {1177, 212, 32, 244 + 0, 1145},  // 901 wide: d is 0
        {1178, 212, 32, 245, 1145},      // 902 wide: one unit each side
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.width);
        const SettingsColumns c = settingsColumns(r.width);
        EXPECT_EQ(c.sidebarWidth, r.sidebar);
        EXPECT_EQ(c.margin, r.margin);
        EXPECT_EQ(c.columnLeft, r.left);
        EXPECT_EQ(c.columnRight, r.right);
    }
    const SettingsColumns wide = settingsColumns(1500);
    EXPECT_EQ(wide.columnRight - wide.columnLeft, 900);
}

// Each text size step adds 4 units to a base of 70, or 58 when compact.
TEST(SettingsLayout, RowHeightByLayoutAndTextSize) {
    EXPECT_EQ(settingsRowHeight(false, 0), 70);
    EXPECT_EQ(settingsRowHeight(false, 2), 78);
    EXPECT_EQ(settingsRowHeight(true, 0), 58);
    EXPECT_EQ(settingsRowHeight(true, 1), 62);
}

namespace {
// Keeps the order of the rows, so comparing ids also checks the sequence on screen.
std::vector<int32_t> idsOf(const std::vector<VisibleRow>& rows) {
    std::vector<int32_t> ids;
    for (const VisibleRow& r : rows) ids.push_back(r.id);
    return ids;
}
}  // namespace

// An empty query lists just the given section. With a query the section argument no longer
// restricts anything, and hits come in section order, which is why 103 follows 110 for "a".
TEST(SettingsLayout, SearchMatchesTitlesDescriptionsAndSectionNames) {
    const struct {
        const char16_t* query;
        int32_t section;
        std::vector<int32_t> ids;
    } rows[] = {
        {u"", 0, {101, 102, 108, 109, 110}},
        {u"", 1, {103, 105, 106}},
        {u"", 2, {104, 107}},
        {u"motion", 0, {105}},
        {u"startup", 1, {104, 107}},  // the section name, from any section
        {u"xyz", 0, {}},
        {u"translucency", 2, {109}},  // a description
        {u"a", 0, {101, 102, 108, 109, 110, 103, 105, 106, 104, 107}},
        {u"& keys", 0, {104, 107}},
    };
    for (const auto& r : rows) {
        // The queries are plain ASCII, so narrowing them unit by unit loses nothing in the trace.
        SCOPED_TRACE(std::string(r.query, r.query + std::char_traits<char16_t>::length(r.query)));
        EXPECT_EQ(idsOf(settingsVisibleRows(r.query, r.section, 70)), r.ids);
    }
}

TEST(SettingsLayout, SearchTextIsLowerCasedBeforeMatching) {
    // The case mapping is supplied by the caller, which keeps searchQuery independent of a
    // particular runtime's tables.
    const auto lower = [](char16_t c) { return static_cast<char16_t>(std::towlower(c)); };
    const std::u16string query = searchQuery(u"MOTION", lower);
    EXPECT_EQ(query, u"motion");
    EXPECT_EQ(idsOf(settingsVisibleRows(query, 0, 70)), std::vector<int32_t>{105});
}

TEST(SettingsLayout, RowsStackFrom132WithTwoUnitsBetween) {
    const auto rows = settingsVisibleRows(u"", 0, 70);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].top, 132);
    EXPECT_EQ(rows[1].top, 204);
    // Each row advances by its height plus the gap, 70 + 2 = 72, so the fifth starts at 420.
    EXPECT_EQ(rows[4].top, 132 + 4 * 72);
}

TEST(SettingsLayout, PageDownScrollsTwoRowsAndClamps) {
    // Appearance, comfortable, standard text, in a window 400 units high: five rows end at 492.
    const auto rows = settingsVisibleRows(u"", 0, 70);
    // The extra 76 lets the last row scroll clear of the bottom: 492 - 400 + 76 = 168.
    const int32_t maxScroll = settingsMaxScroll(rows, 70, 400);
    EXPECT_EQ(maxScroll, 492 - 400 + 76);
    EXPECT_EQ(pagedScroll(0, 70, 1), 140);
    EXPECT_EQ(clampScroll(pagedScroll(0, 70, 1), maxScroll), 140);
    // 140 + 2 * 70 = 280 lies past the end and is pulled back to 168.
    EXPECT_EQ(clampScroll(pagedScroll(140, 70, 1), maxScroll), maxScroll);
    EXPECT_EQ(clampScroll(pagedScroll(0, 70, -1), maxScroll), 0);
    // A tall window does not scroll at all.
    EXPECT_EQ(settingsMaxScroll(rows, 70, 614), 0);
    EXPECT_EQ(clampScroll(140, 0), 0);
    // The wheel: one row per notch, up is positive.
    EXPECT_EQ(wheelScroll(100, 70, -120), 170);
    // Two notches up give 100 - 2 * 70 = -40. The negative result is passed on as it is, so the
    // caller must clamp it.
    EXPECT_EQ(wheelScroll(100, 70, 240), -40);
}

TEST(SettingsLayout, ItemControlsShowOnlyInsideTheBand) {
    // Row top 132, height 70: control top 150.
    EXPECT_EQ(itemControlBox(101, 132, 70, 0, 818, 614), (Box{818 - 157 - 14, 150, 157, 34}));
    EXPECT_EQ(itemControlBox(105, 132, 70, 0, 818, 614), (Box{818 - 87 - 14, 150, 87, 34}));
    EXPECT_EQ(itemControlBox(109, 132, 70, 0, 818, 614), (Box{818 - 174 - 14, 150, 174, 34}));
    // Top must be > 128: scrolled by 22 gives 128, hidden; by 21 gives 129, shown.
    EXPECT_FALSE(itemControlBox(101, 132, 70, 22, 818, 614));
    EXPECT_TRUE(itemControlBox(101, 132, 70, 21, 818, 614));
    // Bottom: top + 34 < H - 64.
    EXPECT_FALSE(itemControlBox(101, 500, 70, 0, 818, 616));  // 518 + 34 == 552
    EXPECT_TRUE(itemControlBox(101, 500, 70, 0, 818, 617));
}

// Boxes hang at fixed offsets from the window centre, here 490, 307. The card reaches 174 units
// above it and 180 below, so it is not vertically symmetrical.
TEST(SettingsLayout, WelcomeCardAndButtonsCentred) {
    const WelcomeBoxes b = welcomeBoxes(980, 614);
    EXPECT_EQ(b.primary, (Box{490 + 66, 307 + 107, 140, 38}));
    EXPECT_EQ(b.personalize, (Box{490 - 75, 307 + 107, 131, 38}));
    EXPECT_EQ(b.leave, (Box{490 - 207, 307 + 107, 82, 38}));
    EXPECT_EQ(welcomeCard(980, 614), (Box{251, 133, 478, 354}));
}

TEST(SettingsLayout, FixedControlsOfTheSettingsPage) {
    // Width 980 gives a column from 244 to 948, below the 900 cap. The footer buttons share a top
    // of 614 - 53 = 561, with cancel ending at 800, 9 units before primary.
    const SettingsPageBoxes b = settingsPageBoxes(settingsColumns(980), 614);
    EXPECT_EQ(b.leave, (Box{12, 16, 188, 38}));
    EXPECT_EQ(b.search, (Box{244 + 88, 85, 948 - 244 - 100, 23}));
    EXPECT_EQ(b.sections[2], (Box{10, 192, 192, 38}));
    EXPECT_EQ(b.primary, (Box{948 - 139, 561, 139, 35}));
    EXPECT_EQ(b.cancel, (Box{948 - 244, 561, 96, 35}));
    EXPECT_EQ(b.reset, (Box{244, 561, 130, 35}));
}

TEST(SettingsLayout, ScrollThumb) {
    EXPECT_FALSE(scrollThumb(0, 0, 800, 400));
    // track 199, thumb 199 * 199 / (168 + 199) = 107
    EXPECT_EQ(scrollThumb(0, 168, 800, 400), (Box{805, 130, 4, 107}));
    // At full scroll the thumb has moved by 199 - 107 = 92, so its lower edge meets the end of the
    // track at 329.
    EXPECT_EQ(scrollThumb(168, 168, 800, 400), (Box{805, 130 + 92, 4, 107}));
    // A window too short for a track draws none rather than a negative box.
    EXPECT_FALSE(scrollThumb(10, 100, 800, 150));
}
