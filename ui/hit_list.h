#pragma once
#include "ui/layout_scale.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A box in content coordinates; left and top inside, right and bottom outside.
struct ContentRect {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};

struct HitRegion {
    int32_t id;           // CommandId the element runs
    ContentRect rect;
    std::u16string label; // the element's name for the Actions menu; may be empty
    // What the element acts on, for elements whose command depends on what they showed (a row's
    // clip serial); 0 for the others. A command raised from an older frame runs only while the
    // current frame's element with its id still shows the same subject.
    uint64_t subject = 0;
};

// A text the frame shows outside its elements, which screen readers read as read-only text.
struct ShownText {
    ContentRect rect;
    std::u16string text;
};

// The clickable elements of the frame last painted, in paint order (which is also the Tab order).
// Rebuilt on every paint; clearing keeps the capacity.
struct HitList {
    std::vector<HitRegion> regions;
    // Positions in `regions` that their painter marked as a checked option, ascending. Kept beside
    // the regions so HitRegion stays as every widget builds it; cleared with them.
    std::vector<size_t> checkedRegions;
    // The hint the frame's status line shows while statusText is empty (empty when it drew none),
    // so a screen reader reads the status line as it is shown.
    std::u16string statusLineHint;
    // Texts the page painter recorded besides its title and the status line, in paint order.
    std::vector<ShownText> texts;
};

extern HitList gHitList;

void addHitRegion(HitList& list, const HitRegion& region);
void relabelLastHitRegion(HitList& list, std::u16string_view label);  // nothing on an empty list
void clearHitList(HitList& list);
// First region in list order containing the point, or -1; there is no other z-order.
int32_t hitTest(const HitList& list, ContentPoint point);
bool hitListContains(const HitList& list, int32_t id);
// The first region with this id, or nullptr.
const HitRegion* findHitRegion(const HitList& list, int32_t id);
// Whether the region with this id shows `subject` (0 for elements without one).
bool hitListContains(const HitList& list, int32_t id, uint64_t subject);
// Gives the region registered last its subject; nothing on an empty list.
void setLastHitRegionSubject(HitList& list, uint64_t subject);
// Marks the region registered last as a checked option (screen readers announce it so); nothing
// on an empty list.
void markLastHitRegionChecked(HitList& list);
// Records a text drawn in `rect`; an empty text is not recorded.
void addShownText(HitList& list, const ContentRect& rect, std::u16string_view text);
bool isHitRegionChecked(const HitList& list, size_t index);

// The same over gHitList.
void addHitRegion(const HitRegion& region);
void relabelLastHitRegion(std::u16string_view label);
void setLastHitRegionSubject(uint64_t subject);
void clearHitList();
int32_t hitTest(ContentPoint point);
void markLastHitRegionChecked();
void addShownText(const ContentRect& rect, std::u16string_view text);

// Tab and Shift+Tab over the regions: the id to select next, or nothing when the list is empty.
std::optional<int32_t> tabSelection(const HitList& list, int32_t selectedId, bool shift);
