/*
 * Records what a painted frame shows and answers pointer, keyboard and lookup queries by scanning
 * the regions in the order they were added. The functions that adjust the last region act on
 * whichever was added most recently, so they must run before the next addHitRegion. The overloads
 * without a list forward to the same code with gHitList.
 */
#include "ui/hit_list.h"

#include <algorithm>

HitList gHitList;

void addHitRegion(HitList& list, const HitRegion& region) { list.regions.push_back(region); }

void relabelLastHitRegion(HitList& list, std::u16string_view label) {
    if (!list.regions.empty()) list.regions.back().label.assign(label);
}

void clearHitList(HitList& list) {
    list.regions.clear();
    // These are positions in regions, so they are meaningless once that vector is emptied.
    list.checkedRegions.clear();
    list.statusLineHint.clear();
    list.texts.clear();
}

static bool contains(const ContentRect& r, ContentPoint p) {
    // Half-open edges keep touching boxes apart: with spans 0 to 10 and 10 to 20, x = 10 belongs
    // only to the second.
    return r.left <= p.x && p.x < r.right && r.top <= p.y && p.y < r.bottom;
}

int32_t hitTest(const HitList& list, ContentPoint point) {
    for (const HitRegion& region : list.regions) {
        if (contains(region.rect, point)) return region.id;
    }
    return -1;
}

bool hitListContains(const HitList& list, int32_t id) {
    for (const HitRegion& region : list.regions) {
        if (region.id == id) return true;
    }
    return false;
}

const HitRegion* findHitRegion(const HitList& list, int32_t id) {
    for (const HitRegion& region : list.regions) {
        if (region.id == id) return &region;
    }
    return nullptr;
}

bool hitListContains(const HitList& list, int32_t id, uint64_t subject) {
    // Only the first region with the id is compared, even if a later one shows the subject.
    const HitRegion* region = findHitRegion(list, id);
    return region && region->subject == subject;
}

void setLastHitRegionSubject(HitList& list, uint64_t subject) {
    if (!list.regions.empty()) list.regions.back().subject = subject;
}

void markLastHitRegionChecked(HitList& list) {
    if (list.regions.empty()) return;
    const size_t last = list.regions.size() - 1;
    // Regions are only appended, so positions arrive in ascending order; checking the last entry
    // is enough to stop a region being marked twice.
    if (list.checkedRegions.empty() || list.checkedRegions.back() != last) list.checkedRegions.push_back(last);
}

void addShownText(HitList& list, const ContentRect& rect, std::u16string_view text) {
    if (!text.empty()) list.texts.push_back({rect, std::u16string(text)});
}

bool isHitRegionChecked(const HitList& list, size_t index) {
    // Binary search depends on the ascending order that marking keeps.
    return std::binary_search(list.checkedRegions.begin(), list.checkedRegions.end(), index);
}

void addHitRegion(const HitRegion& region) { addHitRegion(gHitList, region); }
void relabelLastHitRegion(std::u16string_view label) { relabelLastHitRegion(gHitList, label); }
void setLastHitRegionSubject(uint64_t subject) { setLastHitRegionSubject(gHitList, subject); }
void clearHitList() { clearHitList(gHitList); }
int32_t hitTest(ContentPoint point) { return hitTest(gHitList, point); }
void markLastHitRegionChecked() { markLastHitRegionChecked(gHitList); }
void addShownText(const ContentRect& rect, std::u16string_view text) { addShownText(gHitList, rect, text); }

std::optional<int32_t> tabSelection(const HitList& list, int32_t selectedId, bool shift) {
    const auto& regions = list.regions;
    const size_t n = regions.size();
    if (n == 0) return std::nullopt;
    size_t i = 0;
    while (i < n && regions[i].id != selectedId) ++i;
    size_t next;
    if (i == n) {
        next = shift ? n - 1 : 0;  // nothing selected on this frame: start at an end
    } else {
        // Adding n before subtracting keeps the unsigned index from wrapping below zero: with n =
        // 3, Shift+Tab from 0 gives (3 + 0 - 1) % 3 = 2, and Tab from 2 gives 0.
        next = shift ? (n + i - 1) % n : (i + 1) % n;
    }
    return regions[next].id;
}
