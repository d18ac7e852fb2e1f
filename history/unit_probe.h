#pragma once
// Sets of UTF-16 code units tested a vector at a time, for scans that look for a few units in long
// texts: the search and the sensitive-text test. A set describes a superset of the units
// wanted; the caller confirms every hit unit by unit, so a loose set costs time, never a result.
#include "history/case_fold.h"

#include <cstddef>
#include <cstdint>
#include <vector>


struct UnitProbe {
    enum class Kind : uint8_t { Equal, CaseBit, AtMost };
    Kind kind = Kind::Equal;
    char16_t value = 0;  // Equal: the unit; CaseBit: the unit with bit 5 set (unit | 0x20); AtMost: the bound

    bool matches(char16_t unit) const {
        switch (kind) {
        case Kind::Equal: return unit == value;
        case Kind::CaseBit: return char16_t(unit | 0x20) == value;
        case Kind::AtMost: return unit <= value;
        }
        return false;
    }
};

// Probes that together cover `units`: pairs that differ only in bit 5 (ASCII capitals and their
// small letters) become one CaseBit probe, and the controls with the space one AtMost probe
// when all of 1..32 are wanted.
std::vector<UnitProbe> probesFor(std::vector<char16_t> units);

// Every unit u with fold(u) == wanted, through the lower-case table, optionally with the
// controls 1..31 read as spaces.
std::vector<char16_t> unitsFoldingTo(char16_t wanted, const LowerCaseTable& lower, bool controlsAsSpaces);

// A probe set in the one shape the scans test without branching: a unit matches when
// (unit | orBits) == a or unit == b. It covers an Equal probe, a CaseBit probe, and either of
// them together with one more Equal probe; `valid` is false for any other set.
struct TwoUnitTest {
    bool valid = false;
    char16_t orBits = 0, a = 0, b = 0;
    bool matches(char16_t unit) const { return char16_t(unit | orBits) == a || unit == b; }
};
TwoUnitTest twoUnitTestFor(const std::vector<UnitProbe>& probes);
