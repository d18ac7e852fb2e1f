#pragma once
#include "history/case_fold.h"
#include "history/text_units.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// True when the text looks like a password, key or token: it contains one of the markers below,
// anywhere, after folding A-Z to a-z (other letters are left as they are). Smart Paste asks with
// the text unchanged.
bool isSensitiveText(std::u16string_view text);

// The same test of the text lowered through `lower` first, as capture asks it: the text is read
// in place, unit by unit through the table, and no lowered copy is made.
bool isSensitiveLoweredText(TextUnits text, const LowerCaseTable& lower);

// Capture's one pass over a text block of `units` code units: the text is the units before the
// first NUL (all of them when there is none), and it is sensitive when, lowered through `lower`,
// it holds a marker. The pass ends at the first marker it finds, without looking for the NUL:
// `length` is then 0.
struct TextBlockScan {
    size_t length = 0;  // units before the first NUL, or `units` when there is none
    bool sensitive = false;
};
TextBlockScan scanTextBlock(const uint8_t* bytes, size_t units, const LowerCaseTable& lower);
