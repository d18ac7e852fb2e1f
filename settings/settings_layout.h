#pragma once
// Geometry of the settings window in logical units (96 to the inch at scale 96): its scale, the
// sidebar and the content column, the rows the list shows, scrolling and where each control goes.
#include "settings/settings_items.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The window shrinks its contents when its client area is smaller than 650 x 410 logical units,
// never below 50 dots per inch.
int32_t settingsScale(int32_t windowDpi, int32_t clientWidth, int32_t clientHeight);

struct SettingsColumns {
    int32_t sidebarWidth;
    int32_t margin;
    int32_t columnLeft;
    int32_t columnRight;
};
// Narrow below a logical width of 850; the content column is at most about 900 wide and centred
// in the space right of the sidebar.
SettingsColumns settingsColumns(int32_t logicalWidth);

// 58 when compact, else 70, plus 4 per text-size step.
int32_t settingsRowHeight(bool compact, int32_t textSize);

// query is the lower-cased search text. Empty: the items of the section; otherwise the items whose
// title, description and section name contain it.
bool settingMatches(const SettingItem& item, std::u16string_view query, int32_t section);

struct VisibleRow {
    int32_t id;
    int32_t top;  // in list coordinates
};
inline constexpr int32_t kFirstRowTop = 132;
std::vector<VisibleRow> settingsVisibleRows(std::u16string_view query, int32_t section, int32_t rowHeight);

// The list scrolls until its last row ends 76 units above the bottom edge.
int32_t settingsMaxScroll(const std::vector<VisibleRow>& rows, int32_t rowHeight, int32_t logicalHeight);
int32_t clampScroll(int32_t scroll, int32_t maxScroll);

struct Box {
    int32_t x, y, width, height;
    bool operator==(const Box&) const = default;
};

// Where an item's control sits in a row, or nothing when the row is scrolled (even partly) out of
// the band between the search area and the bottom bar.
int32_t itemControlWidth(int32_t id);
std::optional<Box> itemControlBox(int32_t id, int32_t rowTop, int32_t rowHeight, int32_t scroll, int32_t columnRight,
                                  int32_t logicalHeight);

// The fixed controls of the settings page.
struct SettingsPageBoxes {
    Box leave;        // 2, drawn as a back link
    Box search;       // 9
    Box sections[3];  // 10, 11, 12
    Box primary;      // 1
    Box cancel;       // 5
    Box reset;        // 4 (shown only while the search is empty)
};
SettingsPageBoxes settingsPageBoxes(const SettingsColumns& columns, int32_t logicalHeight);

// The welcome card's three buttons, centred on the client area.
struct WelcomeBoxes {
    Box primary;      // 1 "Get started"
    Box personalize;  // 3
    Box leave;        // 2 "Skip"
};
WelcomeBoxes welcomeBoxes(int32_t logicalWidth, int32_t logicalHeight);
// The card itself.
Box welcomeCard(int32_t logicalWidth, int32_t logicalHeight);

// The scroll indicator's thumb right of the column, or nothing when the list does not scroll.
std::optional<Box> scrollThumb(int32_t scroll, int32_t maxScroll, int32_t columnRight, int32_t logicalHeight);

// Page Up / Page Down move by two rows; the wheel by one row per notch (120).
int32_t pagedScroll(int32_t scroll, int32_t rowHeight, int32_t direction);
int32_t wheelScroll(int32_t scroll, int32_t rowHeight, int32_t wheelDelta);

// The search field's text as the list matches it: every unit lower-cased by `lower`.
template <class Lower>
std::u16string searchQuery(std::u16string_view text, Lower lower) {
    std::u16string query;
    query.reserve(text.size());
    for (char16_t unit : text) query += static_cast<char16_t>(lower(unit));
    return query;
}
