#pragma once
#include "history/case_fold.h"
#include "history/text_units.h"

#include <string_view>

// True when the text looks like a password, key or token: it contains one of the markers below,
// anywhere, after folding A-Z to a-z (other letters are left as they are). Smart Paste asks with
// the text unchanged.
bool isSensitiveText(std::u16string_view text);

// The same test of the text lowered through `lower` first, as capture asks it: the text is read
// in place, unit by unit through the table, and no lowered copy is made.
bool isSensitiveLoweredText(TextUnits text, const LowerCaseTable& lower);
