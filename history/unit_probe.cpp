/*
 * Turns a wanted folded unit into a filter that can be run over long text. unitsFoldingTo inverts
 * the lower-case table for one unit, probesFor packs the resulting units into few probes, and
 * twoUnitTestFor squeezes one or two probes into a single branch-free test, or leaves it invalid
 * when they do not fit. The inverted table is kept in a function-level cache shared by all calls.
 */
#include "history/unit_probe.h"

#include <algorithm>

std::vector<UnitProbe> probesFor(std::vector<char16_t> units) {
    std::sort(units.begin(), units.end());
    units.erase(std::unique(units.begin(), units.end()), units.end());
    std::vector<UnitProbe> probes;
    // Counting to 32 proves that all of 1..32 are present only because duplicates are already
    // gone. The AtMost probe also matches 0, so 0 is dropped with the rest.
    const bool allControls = std::count_if(units.begin(), units.end(), [](char16_t u) { return u >= 1 && u <= 32; }) == 32;
    if (allControls) {
        probes.push_back({UnitProbe::Kind::AtMost, 32});
        std::erase_if(units, [](char16_t u) { return u <= 32; });
    }
    for (size_t i = 0; i < units.size(); ++i) {
        const char16_t u = units[i];
        const char16_t pair = char16_t(u ^ 0x20);
        const bool isPair = std::binary_search(units.begin(), units.end(), pair);
        // With K (0x4B), k (0x6B) and U+212A, 0x4B yields CaseBit 0x6B, 0x6B is skipped here, and
        // U+212A becomes an Equal probe.
        if (isPair && u > pair) continue;  // taken with its partner
        probes.push_back(isPair ? UnitProbe{UnitProbe::Kind::CaseBit, char16_t(u | 0x20)}
                                : UnitProbe{UnitProbe::Kind::Equal, u});
    }
    return probes;
}

namespace {

// The units the table changes, as (lowered, unit) pairs in order, made once per table: a search
// asks for the units folding to two of its own at every paint.
struct ChangedUnits {
    const LowerCaseTable* lower = nullptr;
    std::vector<std::pair<char16_t, char16_t>> pairs;
};

const ChangedUnits& changedUnits(const LowerCaseTable& lower) {
    static ChangedUnits cache;
    // The key is the table's address, so a table's contents must stay unchanged while it is
    // cached.
    if (cache.lower == &lower) return cache;
    cache.pairs.clear();
    for (size_t u = 0; u < lower.size(); ++u)
        if (lower[u] != u) cache.pairs.emplace_back(lower[u], char16_t(u));
    std::sort(cache.pairs.begin(), cache.pairs.end());
    cache.lower = &lower;
    return cache;
}

}  // namespace

std::vector<char16_t> unitsFoldingTo(char16_t wanted, const LowerCaseTable& lower, bool controlsAsSpaces) {
    std::vector<char16_t> units;
    if (lower[wanted] == wanted && !(controlsAsSpaces && wanted < 32)) units.push_back(wanted);
    const auto& pairs = changedUnits(lower).pairs;
    // Second member 0 sorts before any other pair with the same lowered unit, so the scan starts
    // at the first match.
    for (auto it = std::lower_bound(pairs.begin(), pairs.end(), std::pair<char16_t, char16_t>{wanted, 0});
         it != pairs.end() && it->first == wanted; ++it) {
        if (!(controlsAsSpaces && it->second < 32)) units.push_back(it->second);
    }
    if (controlsAsSpaces && wanted == u' ')
        for (char16_t u = 0; u < 32; ++u) units.push_back(u);
    return units;
}

TwoUnitTest twoUnitTestFor(const std::vector<UnitProbe>& probes) {
    TwoUnitTest test;
    auto usable = [](const UnitProbe& p) { return p.kind != UnitProbe::Kind::AtMost; };
    if (probes.empty() || probes.size() > 2 || !std::all_of(probes.begin(), probes.end(), usable)) return test;
    // The second probe, if any, must be an Equal one; the first may be either kind.
    const UnitProbe* first = &probes[0];
    const UnitProbe* second = probes.size() == 2 ? &probes[1] : nullptr;
    // Only `a` is compared after orBits is applied, so a CaseBit probe must come first; two of
    // them cannot fit.
    if (second && second->kind != UnitProbe::Kind::Equal) std::swap(first, second);
    if (second && second->kind != UnitProbe::Kind::Equal) return test;
    test.valid = true;
    test.orBits = first->kind == UnitProbe::Kind::CaseBit ? 0x20 : 0;
    test.a = first->value;
    // A lone probe repeats its value in `b`, which adds no further matches.
    test.b = second ? second->value : first->value;
    if (!second && first->kind == UnitProbe::Kind::CaseBit) test.b = first->value;  // already covered by a
    return test;
}
