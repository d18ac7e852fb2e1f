#pragma once
#include "history/case_fold.h"
#include "history/clip_history.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr size_t kMaxSearchUnits = 100;
inline constexpr int32_t kRowsPerListPage = 5;

// List state of the Clipboard page, owned by the page. visibleClips holds history positions and is
// valid only for the frame last painted; whatever empties it also repaints.
struct ListState {
    std::u16string searchText;         // at most kMaxSearchUnits
    std::vector<int32_t> visibleClips;  // brought up to date by every paint of the page
    int32_t listPage = 0;               // brought into range on every paint
    // What visibleClips was built from; a paint builds it again only when one of them differs.
    bool listed = false;
    std::u16string listedSearch;
    uint64_t listedChanges = 0;
};

extern ListState gList;

// Back to the first list page, with nothing listed until the next paint (the history or the search
// changed under the rows last drawn); with clearSearch the search is emptied too.
void resetListState(bool clearSearch);
// Nothing listed until the next paint, which builds the list again.
void forgetVisibleClips(ListState& list);

// The list's visibleClips for the history and search text as they are now. The search over every
// preview runs only when the search text or the history changed since the list was last built.
const std::vector<int32_t>& updateVisibleClips(ListState& list, const ClipHistory& history,
                                               const LowerCaseTable& lower);

// Pinned entries first, then the others, each newest first; with a search, only entries whose
// preview contains it ignoring case: previews are read through `lower`, and the caller passes the
// search lowered through it too. Kind labels are never searched.
std::vector<int32_t> buildVisibleClips(const ClipHistory& history, std::u16string_view lowerSearch,
                                       const LowerCaseTable& lower);

// listPage brought into 0..last for count listed clips.
int32_t clampListPage(int32_t page, int32_t count);
int32_t listPageCount(int32_t count);  // (count + 4) / 5

// "1 item", "2 items".
std::u16string clipCountText(int32_t count);
// "2 / 3": the shown list page and how many there are.
std::u16string listPositionText(int32_t page, int32_t count);
