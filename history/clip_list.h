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
    std::vector<int32_t> visibleClips;  // rebuilt on every paint of the page
    int32_t listPage = 0;               // brought into range on every paint
};

extern ListState gList;

// Back to the first list page, with nothing listed until the next paint (the history or the search
// changed under the rows last drawn); with clearSearch the search is emptied too.
void resetListState(bool clearSearch);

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
