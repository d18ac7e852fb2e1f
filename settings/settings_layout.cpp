/*
 * Works out scale, columns, rows and control boxes from plain numbers, keeping no state. The
 * caller takes the scale first, converts the client size to logical units with it, then derives
 * the columns. The visible rows give the maximum scroll, and the scroll clamped to it places the
 * item controls and the thumb.
 */
#include "settings/settings_layout.h"

#include "base/ascii_lower.h"
#include "base/muldiv.h"

#include <algorithm>

int32_t settingsScale(int32_t windowDpi, int32_t clientWidth, int32_t clientHeight) {
    // The tightest limit wins: at 144 DPI a 650 x 820 client gives min(144, 96, 192) = 96.
    const int32_t scale = std::min({windowDpi, mulDiv(clientWidth, 96, 650), mulDiv(clientHeight, 96, 410)});
    return std::max(scale, 50);
}

SettingsColumns settingsColumns(int32_t logicalWidth) {
    SettingsColumns c{};
    const bool wide = logicalWidth >= 850;
    c.sidebarWidth = wide ? 212 : 177;
    c.margin = wide ? 32 : 18;
    c.columnLeft = c.sidebarWidth + c.margin;
    c.columnRight = logicalWidth - c.margin;
    if (c.columnRight - c.columnLeft > 900) {
        // Trims both sides equally: at width 1400 the column 244..1368 has d = 112 and becomes
        // 356..1256.
        const int32_t d = (c.columnRight - c.columnLeft) / 2 - 450;
        c.columnLeft += d;
        c.columnRight -= d;
    }
    return c;
}

int32_t settingsRowHeight(bool compact, int32_t textSize) { return (compact ? 58 : 70) + 4 * textSize; }

bool settingMatches(const SettingItem& item, std::u16string_view query, int32_t section) {
    // A non-empty query ignores section and searches them all.
    if (query.empty()) return item.section == section;
    std::u16string haystack(item.title);
    haystack += u' ';
    haystack += item.description;
    haystack += u' ';
    haystack += kSectionNames[static_cast<size_t>(item.section)];
    // The item texts are fixed ASCII; lower-casing them needs no locale.
    return asciiLower(haystack).find(query) != std::u16string::npos;
}

std::vector<VisibleRow> settingsVisibleRows(std::u16string_view query, int32_t section, int32_t rowHeight) {
    std::vector<VisibleRow> rows;
    int32_t y = kFirstRowTop;
    for (const SettingItem& item : kSettingItems) {
        if (!settingMatches(item, query, section)) continue;
        rows.push_back({item.id, y});
        y += rowHeight + 2;
    }
    return rows;
}

int32_t settingsMaxScroll(const std::vector<VisibleRow>& rows, int32_t rowHeight, int32_t logicalHeight) {
    const int32_t end = kFirstRowTop + static_cast<int32_t>(rows.size()) * (rowHeight + 2);
    return std::max(end - logicalHeight + 76, 0);
}

// std::clamp needs a lower bound no greater than the upper, so a negative maxScroll counts as 0.
int32_t clampScroll(int32_t scroll, int32_t maxScroll) { return std::clamp(scroll, 0, std::max(maxScroll, 0)); }

int32_t itemControlWidth(int32_t id) {
    if (isToggleItem(id)) return 87;
    if (id == settings_id::glass) return 174;
    return 157;
}

std::optional<Box> itemControlBox(int32_t id, int32_t rowTop, int32_t rowHeight, int32_t scroll, int32_t columnRight,
                                  int32_t logicalHeight) {
    const int32_t top = rowTop + (rowHeight - 34) / 2 - scroll;
    // Tests the control's box, not the whole row: with 70-unit rows the first control shows at
    // scroll 21 (top 129) and is gone at 22.
    if (!(top > 128 && top + 34 < logicalHeight - 64)) return std::nullopt;
    const int32_t width = itemControlWidth(id);
    return Box{columnRight - width - 14, top, width, 34};
}

SettingsPageBoxes settingsPageBoxes(const SettingsColumns& c, int32_t h) {
    SettingsPageBoxes b{};
    b.leave = {12, 16, c.sidebarWidth - 24, 38};
    b.search = {c.columnLeft + 88, 85, c.columnRight - c.columnLeft - 100, 23};
    for (int32_t i = 0; i < 3; ++i) b.sections[i] = {10, 106 + 43 * i, c.sidebarWidth - 20, 38};
    b.primary = {c.columnRight - 139, h - 53, 139, 35};
    b.cancel = {c.columnRight - 244, h - 53, 96, 35};
    b.reset = {c.columnLeft, h - 53, 130, 35};
    return b;
}

WelcomeBoxes welcomeBoxes(int32_t w, int32_t h) {
    const int32_t b = w / 2, c = h / 2;
    return {{b + 66, c + 107, 140, 38}, {b - 75, c + 107, 131, 38}, {b - 207, c + 107, 82, 38}};
}

Box welcomeCard(int32_t w, int32_t h) { return {w / 2 - 239, h / 2 - 174, 478, 354}; }

std::optional<Box> scrollThumb(int32_t scroll, int32_t maxScroll, int32_t columnRight, int32_t h) {
    if (maxScroll <= 0) return std::nullopt;
    const int32_t track = h - 201;
    if (track <= 0) return std::nullopt;
    // The thumb is to the track as the track is to track + maxScroll: height 410 and maxScroll 158
    // give 209 * 209 / 367 = 119.
    const int32_t thumb = track * track / (maxScroll + track);
    return Box{columnRight + 5, (track - thumb) * scroll / maxScroll + 130, 4, thumb};
}

int32_t pagedScroll(int32_t scroll, int32_t rowHeight, int32_t direction) { return scroll + 2 * rowHeight * direction; }

// A positive delta scrolls up. Multiplying before dividing keeps part notches: 30 with 70-unit
// rows moves 17. The layout pass clamps the result.
int32_t wheelScroll(int32_t scroll, int32_t rowHeight, int32_t wheelDelta) { return scroll - rowHeight * wheelDelta / 120; }
