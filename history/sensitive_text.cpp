#include "history/sensitive_text.h"

#include "base/ascii_lower.h"
#include "history/secret_shapes.h"
#include "history/unit_probe.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// The markers whose probe unit is each ASCII unit, as bits of kMarkers: a hit is checked only
// against the markers it can belong to.
using MarkerSet = uint16_t;
static_assert(kMarkers.size() <= 16);
constexpr std::array<MarkerSet, 128> kMarkersProbedBy = [] {
    std::array<MarkerSet, 128> sets{};
    for (size_t m = 0; m < kMarkers.size(); ++m)
        sets[kMarkers[m].text[kMarkers[m].probe]] |= static_cast<MarkerSet>(1u << m);
    return sets;
}();

// The probes of every marker's probe unit under one fold, made once per fold. The block scan
// reads sixteen units at a time packed into bytes, where an ASCII unit keeps its value and every
// other one becomes 0x7F or 0x80: ASCII probes are tested there (two CaseBit and four Equal ones),
// the others on the units themselves (two Equal ones); repeats fill the unused. `packed` is false
// when the fold makes a probe set of another shape; the scan then goes unit by unit.
// Letters are common in any text: a letter hit also needs a unit after it that can follow the
// letter in a marker (one of two, as packed and folded; 0x7F and 0xA0 stand for every unit from
// 0x80 up when one of those lowers to such a unit). `nextFilter` is false when the markers need
// more; every letter hit is then checked.
// The ASCII probes are punctuation and letters common in program text ("_", "=", the k of
// "token"): a block with a hit there also tests the unit before it, which must be able to come
// before that probe in one of its markers (up to four per probe, as packed and folded; 0x7F and
// 0xA0 again stand for the units from 0x80 up that lower to one). A probe that starts a marker
// takes every unit before it (`prevAll`); `prevFilter` is false when the fold lowers other ASCII
// units to those units, and every hit is then checked.
constexpr size_t kCaseBitProbes = 2, kAsciiProbes = 4, kWideProbes = 2, kNextUnits = 2, kPrevUnits = 4;
constexpr size_t kPrevSlots = kCaseBitProbes + kAsciiProbes;  // the CaseBit probes, then the ASCII ones
struct MarkerScan {
    std::vector<UnitProbe> probes;
    bool packed = false;
    std::array<char16_t, kCaseBitProbes> caseBits{};
    std::array<char16_t, kAsciiProbes> ascii{};
    std::array<char16_t, kWideProbes> wide{};
    bool nextFilter = false;
    std::array<char16_t, kNextUnits> next{};
    std::array<char16_t, 2> nextWide{};  // 0x7F and 0xA0, or 0 (never a folded byte) for neither
    bool anyWide = false;                // a wide probe or nextWide is in use
    bool prevFilter = false;
    std::array<std::array<char16_t, kPrevUnits>, kPrevSlots> prev{};
    std::array<bool, kPrevSlots> prevAll{};
    std::array<char16_t, 2> prevWide{};  // as nextWide
};

// Fills `slots` with `values`, repeating the first; with none, with 0, which a scan stopping at a
// NUL never reports and which belongs to no marker otherwise.
template <size_t N>
bool fill(std::array<char16_t, N>& slots, const std::vector<char16_t>& values) {
    if (values.size() > N) return false;
    for (size_t i = 0; i < N; ++i) slots[i] = i < values.size() ? values[i] : (values.empty() ? 0 : values[0]);
    return true;
}

void shapeForPackedScan(MarkerScan& scan) {
    std::vector<char16_t> caseBits, ascii, wide;
    bool fits = true;
    for (const UnitProbe& p : scan.probes) {
        switch (p.kind) {
        // Only letters: the next-unit test below is made for the letters of the markers.
        case UnitProbe::Kind::CaseBit: fits &= p.value >= u'a' && p.value <= u'z'; caseBits.push_back(p.value); break;
        case UnitProbe::Kind::Equal: (p.value >= 0x80 ? wide : ascii).push_back(p.value); fits &= p.value != 0x7F; break;
        case UnitProbe::Kind::AtMost: fits = false; break;
        }
    }
    scan.packed = fits && fill(scan.caseBits, caseBits) && fill(scan.ascii, ascii) && fill(scan.wide, wide);
}

template <class Fold>
void shapeNextFilter(MarkerScan& scan, Fold fold) {
    std::vector<char16_t> next;
    bool fits = true;
    for (const Marker& marker : kMarkers) {
        const char16_t probe = marker.text[marker.probe];
        if (probe < u'a' || probe > u'z') continue;  // not a letter: tested as an Equal probe, unfiltered
        if (marker.probe + 1 >= marker.text.size()) fits = false;
        else if (std::find(next.begin(), next.end(), marker.text[marker.probe + 1]) == next.end())
            next.push_back(marker.text[marker.probe + 1]);
    }
    bool wide = false;
    for (size_t u = 0; u < 65536 && fits; ++u) {
        const char16_t folded = fold(static_cast<char16_t>(u));
        if (std::find(next.begin(), next.end(), folded) == next.end()) continue;
        if (u >= 0x80) wide = true;
        else fits = (u | 0x20) == folded;  // the packed test folds by bit 5 alone
    }
    scan.nextFilter = fits && fill(scan.next, next);
    scan.nextWide = wide ? std::array<char16_t, 2>{0x7F, 0xA0} : std::array<char16_t, 2>{0, 0};
}

template <class Fold>
void shapePrevFilter(MarkerScan& scan, Fold fold) {
    std::vector<char16_t> units;
    for (size_t k = 0; k < kPrevSlots; ++k) {
        const char16_t probe = k < kCaseBitProbes ? scan.caseBits[k] : fold(scan.ascii[k - kCaseBitProbes]);
        std::vector<char16_t> before;
        bool all = false;
        for (MarkerSet set = probe < kMarkersProbedBy.size() ? kMarkersProbedBy[probe] : 0; set != 0;
             set &= static_cast<MarkerSet>(set - 1)) {
            const Marker& marker = kMarkers[static_cast<size_t>(__builtin_ctz(set))];
            const char16_t unit = marker.probe > 0 ? marker.text[marker.probe - 1] : u'\0';
            // Letters and the space keep their value when packed and folded by bit 5.
            if ((unit < u'a' || unit > u'z') && unit != u' ') all = true;
            else if (std::find(before.begin(), before.end(), unit) == before.end()) before.push_back(unit);
        }
        // No markers (an unused slot holding 0): no unit before it lets it through.
        scan.prevAll[k] = all || !fill(scan.prev[k], before);
        if (!scan.prevAll[k]) units.insert(units.end(), before.begin(), before.end());
    }
    bool fits = true, wide = false;
    for (size_t u = 0; u < 65536 && fits; ++u) {
        const char16_t folded = fold(static_cast<char16_t>(u));
        if (std::find(units.begin(), units.end(), folded) == units.end()) continue;
        if (u >= 0x80) wide = true;
        else fits = (u | 0x20) == folded;
    }
    scan.prevFilter = fits;
    scan.prevWide = wide ? std::array<char16_t, 2>{0x7F, 0xA0} : std::array<char16_t, 2>{0, 0};
}

void shapeWide(MarkerScan& scan) {
    const bool wideProbe = std::any_of(scan.probes.begin(), scan.probes.end(), [](const UnitProbe& p) {
        return p.kind == UnitProbe::Kind::Equal && p.value >= 0x80;
    });
    scan.anyWide = wideProbe || (scan.nextFilter && scan.nextWide[0] != 0);
}

template <class Fold>
MarkerScan markerScanOf(Fold fold) {
    MarkerScan scan;
    std::vector<char16_t> units;
    for (size_t u = 0; u < 65536; ++u) {
        const char16_t folded = fold(static_cast<char16_t>(u));
        if (folded < kMarkersProbedBy.size() && kMarkersProbedBy[folded] != 0) units.push_back(static_cast<char16_t>(u));
    }
    scan.probes = probesFor(std::move(units));
    shapeForPackedScan(scan);
    shapeNextFilter(scan, fold);
    shapePrevFilter(scan, fold);
    shapeWide(scan);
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

// Whether a marker lies around the probe hit at `at`. A marker never holds a NUL, so it is never
// found across one.
template <class Fold>
bool markerAround(TextUnits text, size_t at, Fold fold) {
    const char16_t unit = fold(text[at]);
    if (unit >= kMarkersProbedBy.size()) return false;
    for (MarkerSet set = kMarkersProbedBy[unit]; set != 0; set &= static_cast<MarkerSet>(set - 1)) {
        const Marker& marker = kMarkers[static_cast<size_t>(__builtin_ctz(set))];
        if (at < marker.probe) continue;
        const size_t start = at - marker.probe;
        if (start + marker.text.size() > text.size) continue;
        size_t k = 0;
        while (k < marker.text.size() && fold(text[start + k]) == marker.text[k]) ++k;
        if (k == marker.text.size()) return true;
    }
    return false;
}

// Whether a secret shape lies around the anchor hit at `at` (the text as it is, never folded).
// Anchors come in increasing order, as `shapes` needs them.
inline bool shapeAround(TextUnits text, size_t at, SecretScanState& shapes) {
    const char16_t unit = text[at];
    return isSecretShapeAnchor(unit) && secretShapeMayBeAround(unit, at, shapes) &&
           secretShapeAround(text, at, shapes) != SecretShape::None;
}

// One pass over `units` code units: with kStopAtNul, the text ends at the first NUL. The pass
// ends at the first marker; `length` is then not looked for.
#if defined(__SSE2__)
// The packed scan of the blocks of sixteen from unit 0: the result when the pass ends in them;
// otherwise nothing, with `covered` the units read. kWide when a probe or a next unit is from 0x80
// up (none under the system mapping of some systems): without, those tests are left out.
template <bool kStopAtNul, bool kWide, class Fold>
std::optional<TextBlockScan> packedScan(TextUnits text, const MarkerScan& scan, Fold fold, SecretScanState& shapes,
                                        size_t& covered) {
    __m128i caseBits[kCaseBitProbes], ascii[kAsciiProbes], wide[kWideProbes], next[kNextUnits + 2];
    for (size_t k = 0; k < kCaseBitProbes; ++k) caseBits[k] = _mm_set1_epi8(static_cast<char>(scan.caseBits[k]));
    for (size_t k = 0; k < kAsciiProbes; ++k) ascii[k] = _mm_set1_epi8(static_cast<char>(scan.ascii[k]));
    for (size_t k = 0; k < kWideProbes; ++k) wide[k] = _mm_set1_epi16(static_cast<short>(scan.wide[k]));
    for (size_t k = 0; k < kNextUnits; ++k) next[k] = _mm_set1_epi8(static_cast<char>(scan.next[k]));
    for (size_t k = 0; k < 2; ++k) next[kNextUnits + k] = _mm_set1_epi8(static_cast<char>(scan.nextWide[k]));
    const size_t nextTests = kWide ? kNextUnits + 2 : kNextUnits;
    __m128i prev[kPrevSlots][kPrevUnits], prevWide[2];
    bool prevAllBits[kPrevSlots];
    for (size_t k = 0; k < kPrevSlots; ++k) {
        for (size_t j = 0; j < kPrevUnits; ++j) prev[k][j] = _mm_set1_epi8(static_cast<char>(scan.prev[k][j]));
        prevAllBits[k] = !scan.prevFilter || scan.prevAll[k];
    }
    for (size_t k = 0; k < 2; ++k) prevWide[k] = _mm_set1_epi8(static_cast<char>(scan.prevWide[k]));
    const __m128i bit5 = _mm_set1_epi8(0x20), zero = _mm_setzero_si128();
    // The units the secret shapes are found through, as they are in the text, in two ranges and two
    // more: "-" to ":" (the digits among them) and "=" to "A", then "_" and "~". The few others in
    // the ranges are dropped unit by unit.
    const __m128i dash = _mm_set1_epi8('-'), dashToColon = _mm_set1_epi8(':' - '-');
    const __m128i equals = _mm_set1_epi8('='), equalsToA = _mm_set1_epi8('A' - '=');
    const __m128i underscore = _mm_set1_epi8('_'), tilde = _mm_set1_epi8('~');
    // The last lane's next unit is in the following block: its letters are always checked.
    const __m128i unfiltered = scan.nextFilter ? _mm_setr_epi8(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1)
                                               : _mm_set1_epi8(-1);
    __m128i lastFolded = bit5;  // the block before the first: blanks, before no marker
    size_t i = 0;
    for (; i + 16 <= text.size; i += 16) {
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.bytes + 2 * i));
        const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.bytes + 2 * i + 16));
        // Signed saturation: units 0..0x7F stay, 0x80..0x7FFF become 0x7F, 0x8000.. become 0x80.
        const __m128i packed = _mm_packs_epi16(low, high);
        const __m128i folded = _mm_or_si128(packed, bit5);
        const __m128i letters = _mm_or_si128(_mm_cmpeq_epi8(folded, caseBits[0]), _mm_cmpeq_epi8(folded, caseBits[1]));
        const __m128i following = _mm_srli_si128(folded, 1);
        __m128i nextFits = unfiltered;
        for (size_t k = 0; k < nextTests; ++k) nextFits = _mm_or_si128(nextFits, _mm_cmpeq_epi8(following, next[k]));
        __m128i anyProbed = _mm_and_si128(letters, nextFits);
        for (size_t k = 0; k < kAsciiProbes; ++k) anyProbed = _mm_or_si128(anyProbed, _mm_cmpeq_epi8(packed, ascii[k]));
        const __m128i lastBlock = lastFolded;
        lastFolded = folded;
        __m128i hits = zero;
        const __m128i fromDash = _mm_sub_epi8(packed, dash), fromEquals = _mm_sub_epi8(packed, equals);
        const __m128i inRanges = _mm_or_si128(_mm_cmpeq_epi8(_mm_min_epu8(fromDash, dashToColon), fromDash),
                                              _mm_cmpeq_epi8(_mm_min_epu8(fromEquals, equalsToA), fromEquals));
        const __m128i others = _mm_or_si128(_mm_cmpeq_epi8(packed, underscore), _mm_cmpeq_epi8(packed, tilde));
        const __m128i anchors = _mm_or_si128(inRanges, others);
        if constexpr (kWide) {
            const __m128i wideLow = _mm_or_si128(_mm_cmpeq_epi16(low, wide[0]), _mm_cmpeq_epi16(low, wide[1]));
            const __m128i wideHigh = _mm_or_si128(_mm_cmpeq_epi16(high, wide[0]), _mm_cmpeq_epi16(high, wide[1]));
            hits = _mm_or_si128(hits, _mm_packs_epi16(wideLow, wideHigh));
        }
        unsigned hitBits = unsigned(_mm_movemask_epi8(hits));
        unsigned anchorBits = unsigned(_mm_movemask_epi8(anchors));
        const unsigned probedBits = unsigned(_mm_movemask_epi8(anyProbed));
        const unsigned nulBits = kStopAtNul ? unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(packed, zero))) : 0u;
        if ((hitBits | anchorBits | probedBits | nulBits) == 0) continue;
        // Only the probes hit in a block pay for telling them apart and for the units before them.
        const __m128i before = _mm_or_si128(_mm_slli_si128(folded, 1), _mm_srli_si128(lastBlock, 15));
        unsigned unsorted = probedBits;  // a lane matches one probe (repeats test the same)
        for (size_t k = 0; k < kPrevSlots && unsorted != 0; ++k) {
            const __m128i probed = k < kCaseBitProbes
                                       ? _mm_and_si128(_mm_cmpeq_epi8(folded, caseBits[k]), nextFits)
                                       : _mm_cmpeq_epi8(packed, ascii[k - kCaseBitProbes]);
            const unsigned bits = unsigned(_mm_movemask_epi8(probed));
            if (bits == 0) continue;
            unsorted &= ~bits;
            if (prevAllBits[k]) {
                hitBits |= bits;
                continue;
            }
            __m128i fits = _mm_or_si128(_mm_cmpeq_epi8(before, prevWide[0]), _mm_cmpeq_epi8(before, prevWide[1]));
            for (size_t j = 0; j < kPrevUnits; ++j) fits = _mm_or_si128(fits, _mm_cmpeq_epi8(before, prev[k][j]));
            hitBits |= unsigned(_mm_movemask_epi8(_mm_and_si128(probed, fits)));
        }
        const unsigned nulAt = nulBits != 0 ? unsigned(__builtin_ctz(nulBits)) : 16u;
        hitBits &= (1u << nulAt) - 1u;
        anchorBits &= (1u << nulAt) - 1u;
        for (; hitBits != 0; hitBits &= hitBits - 1)
            if (markerAround(text, i + size_t(__builtin_ctz(hitBits)), fold)) return TextBlockScan{0, true};
        for (; anchorBits != 0; anchorBits &= anchorBits - 1)
            if (shapeAround(text, i + size_t(__builtin_ctz(anchorBits)), shapes)) return TextBlockScan{0, true};
        if (nulBits != 0) return TextBlockScan{i + nulAt, false};
    }
    covered = i;
    return std::nullopt;
}
#endif

// One pass over the units: with kStopAtNul, the text ends at the first NUL. The pass ends at the
// first marker; `length` is then not looked for.
template <bool kStopAtNul, class Fold>
TextBlockScan scanUnits(TextUnits text, Fold fold) {
    const MarkerScan& scan = markerScanFor(fold);
    SecretScanState shapes;
    size_t i = 0;
#if defined(__SSE2__)
    if (scan.packed) {
        const std::optional<TextBlockScan> ended = scan.anyWide
                                                       ? packedScan<kStopAtNul, true>(text, scan, fold, shapes, i)
                                                       : packedScan<kStopAtNul, false>(text, scan, fold, shapes, i);
        if (ended) return *ended;
    }
#endif
    for (; i < text.size; ++i) {
        const char16_t unit = text[i];
        if (kStopAtNul && unit == 0) return {i, false};
        bool probed = false;
        for (const UnitProbe& probe : scan.probes) probed |= probe.matches(unit);
        if (probed && markerAround(text, i, fold)) return {0, true};
        if (shapeAround(text, i, shapes)) return {0, true};
    }
    return {text.size, false};
}

}  // namespace

bool isSensitiveText(std::u16string_view text) { return scanUnits<false>(textUnitsOf(text), AsciiFold{}).sensitive; }

bool isSensitiveLoweredText(TextUnits text, const LowerCaseTable& lower) {
    return scanUnits<false>(text, TableFold{&lower}).sensitive;
}

TextBlockScan scanTextBlock(const uint8_t* bytes, size_t units, const LowerCaseTable& lower) {
    return scanUnits<true>(TextUnits{bytes, units}, TableFold{&lower});
}
