#include "history/sensitive_text.h"

#include "base/ascii_lower.h"
#include "history/unit_probe.h"

#include <algorithm>
#include <array>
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

// How the two callers read a unit: capture through the system's lower-case table and then A-Z,
// Smart Paste as it is, A-Z only (the markers are ASCII).
struct TableFold {
    const LowerCaseTable* lower;
    char16_t operator()(char16_t unit) const { return asciiLowerUnit((*lower)[unit]); }
};
struct AsciiFold {
    char16_t operator()(char16_t unit) const { return asciiLowerUnit(unit); }
};

// The probes of every marker's probe unit under one fold, made once per fold, in the fixed shape
// the block scan tests: two CaseBit probes and six Equal ones (repeats fill the unused). `fixed`
// is false when the fold makes more of either kind; the scan then goes unit by unit.
constexpr size_t kCaseBitProbes = 2, kEqualProbes = 6;
struct MarkerScan {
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

template <class Fold>
MarkerScan markerScanOf(Fold fold) {
    MarkerScan scan;
    std::vector<char16_t> units;
    for (size_t u = 0; u < 65536; ++u) {
        const char16_t folded = fold(static_cast<char16_t>(u));
        for (const Marker& marker : kMarkers)
            if (folded == marker.text[marker.probe]) units.push_back(static_cast<char16_t>(u));
    }
    scan.probes = probesFor(std::move(units));
    fixShape(scan);
    return scan;
}

const MarkerScan& markerScanFor(AsciiFold fold) {
    static const MarkerScan scan = markerScanOf(fold);
    return scan;
}

const MarkerScan& markerScanFor(TableFold fold) {
    static const LowerCaseTable* lower = nullptr;  // the system's table; another one replaces it
    static MarkerScan scan;
    if (lower != fold.lower) {
        scan = markerScanOf(fold);
        lower = fold.lower;
    }
    return scan;
}

template <class Fold>
bool markerAround(TextUnits text, size_t at, Fold fold) {
    const char16_t unit = fold(text[at]);
    for (const Marker& marker : kMarkers) {
        if (marker.text[marker.probe] != unit || at < marker.probe) continue;
        const size_t start = at - marker.probe;
        if (start + marker.text.size() > text.size) continue;
        size_t k = 0;
        while (k < marker.text.size() && fold(text[start + k]) == marker.text[k]) ++k;
        if (k == marker.text.size()) return true;
    }
    return false;
}

template <class Fold>
bool containsMarker(TextUnits text, Fold fold) {
    const MarkerScan& scan = markerScanFor(fold);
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
                if (markerAround(text, i + size_t(__builtin_ctz(bits)) / 2, fold)) return true;
        }
    }
#endif
    for (; i < text.size; ++i) {
        bool probed = false;
        for (const UnitProbe& probe : scan.probes) probed |= probe.matches(text[i]);
        if (probed && markerAround(text, i, fold)) return true;
    }
    return false;
}

}  // namespace

bool isSensitiveText(std::u16string_view text) { return containsMarker(textUnitsOf(text), AsciiFold{}); }

bool isSensitiveLoweredText(TextUnits text, const LowerCaseTable& lower) {
    return containsMarker(text, TableFold{&lower});
}
