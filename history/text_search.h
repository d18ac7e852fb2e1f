#pragma once
#include "history/case_fold.h"
#include "history/text_units.h"
#include "history/unit_probe.h"

#include <string>
#include <string_view>

// The Clipboard page's search: whether a text contains the needle ignoring case, reading the text
// in place through the system's lower-case table (the needle comes lowered through the same
// table), with units below 32 counting as spaces, as a text's preview shows them. Built once per
// search; candidates are filtered a vector of units at a time on two units of the needle (each
// with every unit that folds to it) before any full comparison: its two rarest, or its outermost
// ones where the rarest meet too often in a text.
class FoldedSearch {
public:
    // The widest filter the processor runs (AVX2, else SSE2); tests also run the narrower one.
    enum class Vectors { Widest, Sse2 };
    FoldedSearch(std::u16string_view lowerNeedle, const LowerCaseTable& lower, Vectors vectors = Vectors::Widest);
    bool foundIn(TextUnits text) const;

    // Units of the needle the filter tests: `count` of them (none when no unit folds from few
    // enough units to filter on), at positions `at` in the needle.
    struct ProbePair {
        size_t count = 0;
        size_t at[2] = {0, 0};
        TwoUnitTest test[2];
    };

private:
    bool matchesAt(TextUnits text, size_t start) const;
    char16_t fold(char16_t unit) const { return unit < 32 ? u' ' : (*lower_)[unit]; }

    std::u16string needle_;
    const LowerCaseTable* lower_;
    Vectors vectors_;
    ProbePair probes_[2];  // the rarest units; the outermost ones, when they differ
};
