#pragma once
#include "history/case_fold.h"
#include "history/text_units.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// True when the text looks like a password, key or token: it contains one of the short markers,
// anywhere, after folding A-Z to a-z (other letters are left as they are), or a secret of a known
// shape (history/secret_shapes.h), which is looked for in the text as it is, capitals and all.
// Smart Paste asks with the text as copied.
bool isSensitiveText(std::u16string_view text);

// The same test with the markers looked for in the text lowered through `lower`, as capture asks
// it: the text is read in place, unit by unit through the table, and no lowered copy is made. The
// shapes still see the text as it is.
bool isSensitiveLoweredText(TextUnits text, const LowerCaseTable& lower);

// Capture's one pass over a text block of `units` code units as copied: the text is the units
// before the first NUL (all of them when there is none), and it is sensitive when, lowered through
// `lower`, it holds a marker, or it holds a secret shape as it is. The pass ends at the first find,
// without looking for the NUL: `length` is then 0.
struct TextBlockScan {
    size_t length = 0;  // units before the first NUL, or `units` when there is none
    bool sensitive = false;
};
TextBlockScan scanTextBlock(const uint8_t* bytes, size_t units, const LowerCaseTable& lower);
