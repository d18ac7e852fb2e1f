#pragma once
#include "history/case_fold.h"
#include "history/text_units.h"
#include "history/unit_probe.h"

#include <string>
#include <string_view>
#include <vector>

// Whether `needle` occurs in `haystack`, code unit for code unit; an empty needle is found
// everywhere. Fifty previews of up to 131,071 units are searched on every paint of the Clipboard
// page, so candidates are filtered a block at a time on the needle's first and last unit (a loop
// the compiler turns into vector compares) before any full comparison.
bool containsText(std::u16string_view haystack, std::u16string_view needle);

// The Clipboard page's search: whether a text contains the needle ignoring case, reading the text
// in place through the system's lower-case table (the needle comes lowered through the same
// table), with units below 32 counting as spaces, as a text's preview shows them. Built once per
// search; candidates are filtered eight units at a time on two units of the needle (each with
// every unit that folds to it) before any full comparison.
class FoldedSearch {
public:
    FoldedSearch(std::u16string_view lowerNeedle, const LowerCaseTable& lower);
    bool foundIn(TextUnits text) const;

private:
    bool matchesAt(TextUnits text, size_t start) const;
    char16_t fold(char16_t unit) const { return unit < 32 ? u' ' : (*lower_)[unit]; }

    std::u16string needle_;
    const LowerCaseTable* lower_;
    size_t firstProbe_ = 0, lastProbe_ = 0;  // positions in the needle
    TwoUnitTest first_, last_;               // not valid: the unit folds from too many units to filter on
};
