/*
 * Computes where the rail's items and texts go and what they say, without drawing. railGeometry
 * turns the stored layout into logical units, and the other layout functions build on its result,
 * so the scale must be up to date first. Since y counts from the content origin, the window's top
 * edge is at -c and its bottom edge at B.
 */
#include "ui/rail_layout.h"

#include "base/command_ids.h"
#include "base/pages.h"

RailGeometry railGeometry(const LayoutScale& scale, int32_t clientHeight, bool compact) {
    RailGeometry rail{};
    rail.b = toLogical(scale, scale.contentLeft);
    rail.c = toLogical(scale, scale.contentTop);
    rail.H = toLogical(scale, clientHeight);
    rail.B = rail.H - rail.c;
    rail.narrow = rail.b < kNarrowDrawnBelow;
    // Leaves 7 units free on both sides: a rail of 58 has items from -51 to -7.
    rail.itemX = 7 - rail.b;
    rail.h = compact ? 35 : 40;
    rail.step = compact ? 38 : 43;
    return rail;
}

std::vector<RailItem> railItems(const RailGeometry& rail, int32_t shownPage) {
    std::vector<RailItem> items;
    items.reserve(kPageCount + 3);
    items.push_back({cmd::toggleRail, 7 - rail.c, rail.narrow ? kRailTitleNarrow : kRailTitle, -1, {}, false});
    for (int32_t i = 0; i < kPageCount; ++i) {
        // The last page (Setup) is anchored to the bottom; the others hang from the top.
        const int32_t y = i == kPageCount - 1 ? rail.B - 101 : 58 - rail.c + i * rail.step;
        items.push_back({pageCommand(i), y, pageNames[i], i, {}, i == shownPage});
    }
    // Placed by hand to sit above the bottom-anchored page item: at normal height this one ends at
    // B - 109, Setup runs from B - 101 to B - 61, and Settings starts at B - 54.
    items.push_back({cmd::actionsMenu, rail.B - 149, kActionsLabel, -1, kActionsGlyph, false});
    items.push_back({cmd::openSettings, rail.B - 54, kSettingsLabel, kPageCount - 1, {}, false});
    return items;
}

ContentRect railItemRect(const RailGeometry& rail, int32_t y) { return {rail.itemX, y, -7, y + rail.h}; }

RailLabelBoxes railLabelBoxes(const RailGeometry& rail) {
    // With b 200 the label runs from -151 to -11, 4 units short of the item's right edge. With b
    // 58 its width would be -2, so it is usable only on a wide rail.
    return {{rail.itemX + 42, rail.b - 60}, {rail.itemX + 2, 37}, {14 - rail.b, rail.b - 20}};
}

RailHint railHotKeyHint(const HotKeyState& hotKey) {
    if (!hotKey.hotKeyRegistered) return {u"Shortcut unavailable", u"Use Settings"};
    return {hotKey.hotKeyAction, hotKey.hotKeyCaption};
}
