#include "history/sensitive_text.h"

#include "history/unit_probe.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace {

struct Marker {
    std::u16string_view text;
    size_t probe;  // the position of its least common unit, which the scan looks for
};

// No word boundaries: a short prefix inside an ordinary word also counts. Each marker is found
// through one of its rarer units (punctuation, then b or k), so a scan stops at few places.
constexpr std::array<Marker, 11> kMarkers = {{
    {u"password=", 8},
    {u"password:", 8},
    {u"api_key", 3},
    {u"bearer ", 0},
    {u"private key", 8},
    {u"sk-", 2},
    {u"ghp_", 3},
    {u"akia", 1},
    {u"secret=", 6},
    {u"access_token=", 6},
    {u"refresh_token=", 7},
}};

char16_t foldAsciiCapital(char16_t unit) {
    return unit >= u'A' && unit <= u'Z' ? static_cast<char16_t>(unit - u'A' + u'a') : unit;
}

const LowerCaseTable& identityTable() {
    static const std::unique_ptr<LowerCaseTable> table = [] {
        auto t = std::make_unique<LowerCaseTable>();
        for (size_t u = 0; u < t->size(); ++u) (*t)[u] = static_cast<char16_t>(u);
        return t;
    }();
    return *table;
}

// The probes of every marker's probe unit under one lowering, made once per table, in the fixed
// shape the block scan tests: two CaseBit probes and six Equal ones (repeats fill the unused).
// `fixed` is false when the table makes more of either kind; the scan then goes unit by unit.
constexpr size_t kCaseBitProbes = 2, kEqualProbes = 6;
struct MarkerScan {
    const LowerCaseTable* lower = nullptr;
    std::vector<UnitProbe> probes;
    bool fixed = false;
    std::array<char16_t, kCaseBitProbes> caseBits{};
    std::array<char16_t, kEqualProbes> equals{};
};

void fixShape(MarkerScan& scan) {
    std::vector<char16_t> caseBits, equals;
    for (const UnitProbe& p : scan.probes)
        (p.kind == UnitProbe::Kind::CaseBit ? caseBits : equals).push_back(p.value);
    const bool atMost = std::any_of(scan.probes.begin(), scan.probes.end(),
                                    [](const UnitProbe& p) { return p.kind == UnitProbe::Kind::AtMost; });
    scan.fixed = !atMost && !caseBits.empty() && !equals.empty() && caseBits.size() <= kCaseBitProbes &&
                 equals.size() <= kEqualProbes;
    if (!scan.fixed) return;
    for (size_t i = 0; i < kCaseBitProbes; ++i) scan.caseBits[i] = caseBits[std::min(i, caseBits.size() - 1)];
    for (size_t i = 0; i < kEqualProbes; ++i) scan.equals[i] = equals[std::min(i, equals.size() - 1)];
}

const MarkerScan& markerScanFor(const LowerCaseTable& lower) {
    static MarkerScan scans[2];  // the identity and the system's table; anything else replaces one
    for (const MarkerScan& scan : scans)
        if (scan.lower == &lower) return scan;
    MarkerScan& scan = scans[&lower == &identityTable() ? 0 : 1];
    std::vector<char16_t> units;
    for (size_t u = 0; u < lower.size(); ++u) {
        const char16_t folded = foldAsciiCapital(lower[u]);
        for (const Marker& marker : kMarkers)
            if (folded == marker.text[marker.probe]) units.push_back(static_cast<char16_t>(u));
    }
    scan.probes = probesFor(std::move(units));
    fixShape(scan);
    scan.lower = &lower;
    return scan;
}

bool markerAround(TextUnits text, size_t at, const LowerCaseTable& lower) {
    const char16_t unit = foldAsciiCapital(lower[text[at]]);
    for (const Marker& marker : kMarkers) {
        if (marker.text[marker.probe] != unit || at < marker.probe) continue;
        const size_t start = at - marker.probe;
        if (start + marker.text.size() > text.size) continue;
        size_t k = 0;
        while (k < marker.text.size() && foldAsciiCapital(lower[text[start + k]]) == marker.text[k]) ++k;
        if (k == marker.text.size()) return true;
    }
    return false;
}

bool containsMarker(TextUnits text, const LowerCaseTable& lower) {
    const MarkerScan& scan = markerScanFor(lower);
    size_t i = 0;
#if defined(__SSE2__)
    if (scan.fixed) {
        __m128i caseBits[kCaseBitProbes], equals[kEqualProbes];
        for (size_t k = 0; k < kCaseBitProbes; ++k) caseBits[k] = _mm_set1_epi16(static_cast<short>(scan.caseBits[k]));
        for (size_t k = 0; k < kEqualProbes; ++k) equals[k] = _mm_set1_epi16(static_cast<short>(scan.equals[k]));
        const __m128i bit5 = _mm_set1_epi16(0x20);
        for (; i + 8 <= text.size; i += 8) {
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.bytes + 2 * i));
            const __m128i folded = _mm_or_si128(block, bit5);
            __m128i hits = _mm_or_si128(_mm_cmpeq_epi16(folded, caseBits[0]), _mm_cmpeq_epi16(folded, caseBits[1]));
            for (size_t k = 0; k < kEqualProbes; ++k) hits = _mm_or_si128(hits, _mm_cmpeq_epi16(block, equals[k]));
            const unsigned mask = unsigned(_mm_movemask_epi8(hits));
            for (unsigned bits = mask & 0x5555u; bits != 0; bits &= bits - 1)
                if (markerAround(text, i + size_t(__builtin_ctz(bits)) / 2, lower)) return true;
        }
    }
#endif
    for (; i < text.size; ++i) {
        bool probed = false;
        for (const UnitProbe& probe : scan.probes) probed |= probe.matches(text[i]);
        if (probed && markerAround(text, i, lower)) return true;
    }
    return false;
}

}  // namespace

bool isSensitiveText(std::u16string_view text) { return containsMarker(textUnitsOf(text), identityTable()); }

bool isSensitiveLoweredText(TextUnits text, const LowerCaseTable& lower) { return containsMarker(text, lower); }
