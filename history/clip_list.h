#pragma once
#include "history/case_fold.h"
#include "history/clip_history.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// List state of the Clipboard page. visibleClips holds history positions and is valid only for
// the frame last painted; whatever empties it also repaints.
inline constexpr size_t kMaxSearchUnits = 100;
inline constexpr int32_t kRowsPerListPage = 5;
extern std::u16string searchText;
extern std::vector<int32_t> visibleClips;
extern int32_t listPage;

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
