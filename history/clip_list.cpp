/*
 * Works out which clips the page lists, in what order, and how they divide into pages.
 * updateVisibleClips returns the stored positions while the search text and the history's change
 * counter match those of the last build, and otherwise has buildVisibleClips walk the history
 * again. Resetting or forgetting the list drops the positions and the listed flag, so the next
 * update rebuilds whatever the counter says.
 */
#include "history/clip_list.h"

#include "base/decimal.h"
#include "history/clip_preview.h"
#include "history/text_search.h"

ListState gList;

void resetListState(bool clearSearch) {
    gList.listPage = 0;
    forgetVisibleClips(gList);
    if (clearSearch) gList.searchText.clear();
}

void forgetVisibleClips(ListState& list) {
    list.visibleClips.clear();
    list.listed = false;
}

const std::vector<int32_t>& updateVisibleClips(ListState& list, const ClipHistory& history,
                                               const LowerCaseTable& lower) {
    if (list.listed && list.listedChanges == history.changes && list.listedSearch == list.searchText)
        return list.visibleClips;
    // The search is lowered here, but the text as typed is what gets remembered, since that is
    // what the next call compares.
    list.visibleClips = buildVisibleClips(history, lowerThrough(lower, list.searchText), lower);
    list.listed = true;
    list.listedSearch = list.searchText;
    list.listedChanges = history.changes;
    return list.visibleClips;
}

std::vector<int32_t> buildVisibleClips(const ClipHistory& history, std::u16string_view lowerSearch,
                                       const LowerCaseTable& lower) {
    std::vector<int32_t> positions;
    positions.reserve(history.entries.size());
    const FoldedSearch search(lowerSearch, lower);
    // Two walks over the same newest-first deque put pinned clips on top without moving entries;
    // the results stay history positions.
    for (bool pinnedWalk : {true, false}) {
        for (size_t i = 0; i < history.entries.size(); ++i) {
            const ClipEntry& entry = history.entries[i];
            if (entry.pinned != pinnedWalk) continue;
            if (!lowerSearch.empty() && !search.foundIn(searchedPreview(entry))) continue;
            positions.push_back(static_cast<int32_t>(i));
        }
    }
    return positions;
}

int32_t clampListPage(int32_t page, int32_t count) {
    // Pages count from 0: 10 clips end on page 1, 11 on page 2.
    const int32_t last = count > kRowsPerListPage ? (count - 1) / kRowsPerListPage : 0;
    if (page < 0) return 0;
    return page > last ? last : page;
}

int32_t listPageCount(int32_t count) { return (count + kRowsPerListPage - 1) / kRowsPerListPage; }

std::u16string clipCountText(int32_t count) { return decimal(count) + (count == 1 ? u" item" : u" items"); }

std::u16string listPositionText(int32_t page, int32_t count) {
    return decimal(page + 1) + u" / " + decimal(listPageCount(count));
}
