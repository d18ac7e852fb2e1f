#pragma once
#include "base/hot_key_state.h"
#include "ui/hit_list.h"
#include "ui/layout_scale.h"

#include <cstdint>
#include <string_view>
#include <vector>

// Rail geometry in content coordinates, recomputed every frame. The rail lies left of the content
// origin, so its x values are negative logical units.
struct RailGeometry {
    int32_t b;       // rail width
    int32_t c;       // window top edge to content origin
    int32_t H;       // client height
    int32_t B;       // y of the window's bottom edge
    bool narrow;     // icons only
    int32_t itemX;   // left edge of every item
    int32_t h;       // item height
    int32_t step;    // distance between the tops of the top-anchored page items
};

RailGeometry railGeometry(const LayoutScale& scale, int32_t clientHeight, bool compact);

struct RailItem {
    int32_t id;
    int32_t y;
    std::u16string_view label;
    int32_t iconIndex;         // page icon, or -1
    std::u16string_view glyph; // drawn instead of an icon when not empty
    bool selected;             // its page is shown
};

// Every rail item in paint order: title, pages, Actions, Settings.
std::vector<RailItem> railItems(const RailGeometry& rail, int32_t shownPage);
ContentRect railItemRect(const RailGeometry& rail, int32_t y);

// Where the rail's texts go across it: an item's label right of the icon, the glyph drawn in the
// icon's place (the Actions item), both as high as the item, and the hot-key hint. The glyph and the
// hint reach as far as the item and the rail allow, so that they stay whole at the larger text sizes.
struct RailTextBox {
    int32_t x;
    int32_t w;
};
struct RailLabelBoxes {
    RailTextBox label;
    RailTextBox glyph;
    RailTextBox hint;  // both lines of the hot-key hint
};
RailLabelBoxes railLabelBoxes(const RailGeometry& rail);
inline constexpr int32_t kRailGlyphSize = 16;

// The two lines of the hot-key hint above the divider; drawn only on a wide rail.
struct RailHint {
    std::u16string_view action;
    std::u16string_view caption;
};
RailHint railHotKeyHint(const HotKeyState& hotKey);

inline constexpr std::u16string_view kRailTitle = u"Tarnwell";
inline constexpr std::u16string_view kRailTitleNarrow = u"Expand navigation";
inline constexpr std::u16string_view kActionsLabel = u"Actions   F10";
inline constexpr std::u16string_view kActionsGlyph = u"\u2022\u2022\u2022";
inline constexpr std::u16string_view kSettingsLabel = u"Settings   F2";
