#include "history/text_search.h"

#include <cstddef>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// How often a lowered unit turns up in ordinary text, higher for more common (English letter
// frequencies per mille). The search filters on the needle's two rarest units, so that fewer
// places pass the filter and need a full comparison.
int commonness(char16_t unit) {
    static constexpr short kLetters[26] = {82, 15, 28, 43, 127, 22, 20, 61, 70, 2, 8, 40, 24,
                                           67, 75, 19, 1,  60, 63, 91,  28, 10, 24, 2, 20, 1};
    if (unit <= u' ') return 1000;  // controls read as spaces, and spaces are everywhere
    if (unit >= u'a' && unit <= u'z') return kLetters[unit - u'a'];
    if (unit >= u'0' && unit <= u'9') return 30;
    if (unit == u'.' || unit == u',') return 50;
    if (unit < 0x80) return 10;
    return 5;
}

// The compares a probe costs: the case bit and a second unit only when it has them.
int compares(const TwoUnitTest& test) { return 1 + (test.orBits != 0) + (test.b != test.a); }

FoldedSearch::ProbePair pairAt(const std::vector<TwoUnitTest>& tests, size_t first, size_t second) {
    FoldedSearch::ProbePair pair;
    pair.count = first == second ? 1 : 2;
    pair.at[0] = first;
    pair.at[1] = second;
    pair.test[0] = tests[first];
    pair.test[1] = tests[second];
    return pair;
}

}  // namespace

FoldedSearch::FoldedSearch(std::u16string_view lowerNeedle, const LowerCaseTable& lower, Vectors vectors)
    : needle_(lowerNeedle), lower_(&lower), vectors_(vectors) {
    const size_t m = needle_.size();
    std::vector<TwoUnitTest> tests(m);
    for (size_t k = 0; k < m; ++k) tests[k] = twoUnitTestFor(probesFor(unitsFoldingTo(needle_[k], lower, true)));
    // The rarest unit a probe can test (spaces cannot: every control reads as one), the cheaper of
    // equally common ones.
    auto rarest = [&](auto&& allowed) {
        size_t best = m;
        for (size_t k = 0; k < m; ++k) {
            if (!tests[k].valid || !allowed(k)) continue;
            const int rank = commonness(needle_[k]), bestRank = best == m ? 0 : commonness(needle_[best]);
            if (best == m || rank < bestRank || (rank == bestRank && compares(tests[k]) < compares(tests[best])))
                best = k;
        }
        return best;
    };
    const size_t first = rarest([](size_t) { return true; });
    if (first == m) return;  // nothing to filter on: unit by unit
    // Preferably another unit: in repetitive text one unit at two places passes more often.
    size_t second = rarest([&](size_t k) { return needle_[k] != needle_[first]; });
    if (second == m) second = rarest([&](size_t k) { return k != first; });
    probes_[0] = pairAt(tests, first, second == m ? first : second);

    // Rare units can still meet often in a text (both inside one of its frequent words); the
    // outermost ones, furthest apart, then take over.
    size_t left = 0, right = m - 1;
    while (!tests[left].valid) ++left;
    while (!tests[right].valid) --right;
    const ProbePair outer = pairAt(tests, left, right);
    const bool same = (outer.at[0] == probes_[0].at[0] && outer.at[1] == probes_[0].at[1]) ||
                      (outer.at[0] == probes_[0].at[1] && outer.at[1] == probes_[0].at[0]);
    if (!same) probes_[1] = outer;
}

bool FoldedSearch::matchesAt(TextUnits text, size_t start) const {
    for (size_t k = 0; k < needle_.size(); ++k)
        if (fold(text[start + k]) != needle_[k]) return false;
    return true;
}

namespace {

// A round of starts some of which pass the filter: two mask bits per start (the low one
// counts), starts at..at+31 in bits[0] and at+32..at+63 in bits[1]. No bits: no round is left,
// and the starts from `at` on are for a look unit by unit.
struct Round {
    size_t at = 0, length = 0;
    uint64_t bits[2] = {0, 0};
};

using RoundScan = Round (*)(const uint8_t* at0, const uint8_t* at1, size_t from, size_t starts,
                            const TwoUnitTest& test0, const TwoUnitTest& test1);

}  // namespace

namespace {

// What a probe compares, so that each filter does only the compares its probes need.
enum class Shape { Equal, CaseBit, EqualOrB, CaseBitOrB };

[[maybe_unused]] Shape shapeOf(const TwoUnitTest& test) {
    if (test.b == test.a) return test.orBits != 0 ? Shape::CaseBit : Shape::Equal;
    return test.orBits != 0 ? Shape::CaseBitOrB : Shape::EqualOrB;
}

// The filter for one pair of probe shapes, from a family of filters (one per vector width):
// `Rounds<S0, S1, Pair>::next` for every shape.
template <template <Shape, Shape, bool> class Rounds, Shape S0>
RoundScan scanWith(const TwoUnitTest& test1, bool pair) {
    if (!pair) return Rounds<S0, Shape::Equal, false>::next;
    switch (shapeOf(test1)) {
    case Shape::Equal: return Rounds<S0, Shape::Equal, true>::next;
    case Shape::CaseBit: return Rounds<S0, Shape::CaseBit, true>::next;
    case Shape::EqualOrB: return Rounds<S0, Shape::EqualOrB, true>::next;
    case Shape::CaseBitOrB: return Rounds<S0, Shape::CaseBitOrB, true>::next;
    }
    return nullptr;
}

template <template <Shape, Shape, bool> class Rounds>
[[maybe_unused]] RoundScan scanFor(const FoldedSearch::ProbePair& probes) {
    const bool pair = probes.count == 2;
    switch (shapeOf(probes.test[0])) {
    case Shape::Equal: return scanWith<Rounds, Shape::Equal>(probes.test[1], pair);
    case Shape::CaseBit: return scanWith<Rounds, Shape::CaseBit>(probes.test[1], pair);
    case Shape::EqualOrB: return scanWith<Rounds, Shape::EqualOrB>(probes.test[1], pair);
    case Shape::CaseBitOrB: return scanWith<Rounds, Shape::CaseBitOrB>(probes.test[1], pair);
    }
    return nullptr;
}

}  // namespace

#if defined(__SSE2__)
namespace {

// Lanes of eight units that pass one probe: (unit | orBits) == a, or unit == b.
template <Shape S>
inline __m128i probeLanes(const uint8_t* at, __m128i orBits, __m128i a, __m128i b) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    __m128i hit;
    if constexpr (S == Shape::CaseBit || S == Shape::CaseBitOrB)
        hit = _mm_cmpeq_epi16(_mm_or_si128(block, orBits), a);
    else
        hit = _mm_cmpeq_epi16(block, a);
    if constexpr (S == Shape::EqualOrB || S == Shape::CaseBitOrB) hit = _mm_or_si128(hit, _mm_cmpeq_epi16(block, b));
    return hit;
}

// The filter eight units at a time, on every x86-64 processor: thirty-two starts per round, then
// eight.
template <Shape S0, Shape S1, bool Pair>
struct Sse2Rounds {
    static Round next(const uint8_t* at0, const uint8_t* at1, size_t from, size_t starts, const TwoUnitTest& test0,
                      const TwoUnitTest& test1) {
        const __m128i or0 = _mm_set1_epi16(static_cast<short>(test0.orBits));
        const __m128i a0 = _mm_set1_epi16(static_cast<short>(test0.a));
        const __m128i b0 = _mm_set1_epi16(static_cast<short>(test0.b));
        const __m128i or1 = _mm_set1_epi16(static_cast<short>(test1.orBits));
        const __m128i a1 = _mm_set1_epi16(static_cast<short>(test1.a));
        const __m128i b1 = _mm_set1_epi16(static_cast<short>(test1.b));
        auto lanes = [&](size_t start) {
            const __m128i hit0 = probeLanes<S0>(at0 + 2 * start, or0, a0, b0);
            if constexpr (!Pair) return hit0;
            else return _mm_and_si128(hit0, probeLanes<S1>(at1 + 2 * start, or1, a1, b1));
        };
        auto mask = [](__m128i hits) { return uint64_t(uint32_t(_mm_movemask_epi8(hits))); };
        Round round;
        size_t i = from;
        for (; i + 32 <= starts; i += 32) {
            const __m128i h0 = lanes(i), h1 = lanes(i + 8), h2 = lanes(i + 16), h3 = lanes(i + 24);
            if (_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(h0, h1), _mm_or_si128(h2, h3))) == 0) continue;
            round.at = i;
            round.length = 32;
            round.bits[0] = mask(h0) | mask(h1) << 16 | mask(h2) << 32 | mask(h3) << 48;
            return round;
        }
        for (; i + 8 <= starts; i += 8) {
            const __m128i h = lanes(i);
            if (_mm_movemask_epi8(h) == 0) continue;
            round.at = i;
            round.length = 8;
            round.bits[0] = mask(h);
            return round;
        }
        round.at = i;
        return round;
    }
};

}  // namespace
#endif

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define TARNWELL_HAS_AVX2_SEARCH 1

namespace {

bool avx2Available() {
    static const bool available = __builtin_cpu_supports("avx2");
    return available;
}

// Lanes of sixteen units that pass one probe: (unit | orBits) == a, or unit == b.
template <Shape S>
__attribute__((target("avx2"), always_inline)) inline __m256i probeLanes(const uint8_t* at, __m256i orBits, __m256i a,
                                                                        __m256i b) {
    const __m256i block = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
    __m256i hit;
    if constexpr (S == Shape::CaseBit || S == Shape::CaseBitOrB)
        hit = _mm256_cmpeq_epi16(_mm256_or_si256(block, orBits), a);
    else
        hit = _mm256_cmpeq_epi16(block, a);
    if constexpr (S == Shape::EqualOrB || S == Shape::CaseBitOrB)
        hit = _mm256_or_si256(hit, _mm256_cmpeq_epi16(block, b));
    return hit;
}

// The filter sixteen units at a time, for processors with AVX2: sixty-four starts per round,
// then sixteen. The caller confirms a round and comes back, so nothing is called from in here and
// the probes stay in registers (no 32-byte values on the stack, whose alignment MinGW does not
// guarantee).
template <Shape S0, Shape S1, bool Pair>
struct Avx2Rounds {
    __attribute__((target("avx2"))) static Round next(const uint8_t* at0, const uint8_t* at1, size_t from,
                                                      size_t starts, const TwoUnitTest& test0,
                                                      const TwoUnitTest& test1) {
        const __m256i or0 = _mm256_set1_epi16(static_cast<short>(test0.orBits));
        const __m256i a0 = _mm256_set1_epi16(static_cast<short>(test0.a));
        const __m256i b0 = _mm256_set1_epi16(static_cast<short>(test0.b));
        const __m256i or1 = _mm256_set1_epi16(static_cast<short>(test1.orBits));
        const __m256i a1 = _mm256_set1_epi16(static_cast<short>(test1.a));
        const __m256i b1 = _mm256_set1_epi16(static_cast<short>(test1.b));
        auto lanes = [&](size_t start) __attribute__((target("avx2"), always_inline)) {
            const __m256i hit0 = probeLanes<S0>(at0 + 2 * start, or0, a0, b0);
            if constexpr (!Pair) return hit0;
            else return _mm256_and_si256(hit0, probeLanes<S1>(at1 + 2 * start, or1, a1, b1));
        };
        auto mask = [](__m256i hits) __attribute__((target("avx2"), always_inline)) {
            return uint64_t(uint32_t(_mm256_movemask_epi8(hits)));
        };
        Round round;
        size_t i = from;
        // One test per round decides whether any of its starts needs a closer look.
        for (; i + 64 <= starts; i += 64) {
            const __m256i h0 = lanes(i), h1 = lanes(i + 16), h2 = lanes(i + 32), h3 = lanes(i + 48);
            const __m256i any = _mm256_or_si256(_mm256_or_si256(h0, h1), _mm256_or_si256(h2, h3));
            if (_mm256_testz_si256(any, any)) continue;
            round.at = i;
            round.length = 64;
            round.bits[0] = mask(h0) | mask(h1) << 32;
            round.bits[1] = mask(h2) | mask(h3) << 32;
            return round;
        }
        for (; i + 16 <= starts; i += 16) {
            const __m256i h = lanes(i);
            if (_mm256_testz_si256(h, h)) continue;
            round.at = i;
            round.length = 16;
            round.bits[0] = mask(h);
            return round;
        }
        round.at = i;
        return round;
    }
};

}  // namespace
#endif

namespace {

RoundScan roundScanFor(const FoldedSearch::ProbePair& probes, FoldedSearch::Vectors vectors) {
#if defined(TARNWELL_HAS_AVX2_SEARCH)
    if (vectors == FoldedSearch::Vectors::Widest && avx2Available()) return scanFor<Avx2Rounds>(probes);
#else
    (void)vectors;
#endif
#if defined(__SSE2__)
    return scanFor<Sse2Rounds>(probes);
#else
    (void)probes;
    return nullptr;
#endif
}

}  // namespace

bool FoldedSearch::foundIn(TextUnits text) const {
    const size_t m = needle_.size();
    if (m == 0) return true;
    if (m > text.size) return false;
    const size_t starts = text.size - m + 1;  // every position a match could begin at
    size_t i = 0;
    const ProbePair* probes = &probes_[0];
    RoundScan scan = probes->count > 0 ? roundScanFor(*probes, vectors_) : nullptr;
    size_t misses = 0;
    while (scan) {
        const Round round = scan(text.bytes + 2 * probes->at[0], text.bytes + 2 * probes->at[1], i, starts,
                                 probes->test[0], probes->test[1]);
        i = round.at;
        if ((round.bits[0] | round.bits[1]) == 0) break;
        for (size_t half = 0; half < 2; ++half) {
            for (uint64_t bits = round.bits[half] & 0x5555555555555555u; bits != 0; bits &= bits - 1) {
                if (matchesAt(text, i + 32 * half + size_t(__builtin_ctzll(bits)) / 2)) return true;
                ++misses;
            }
        }
        i += round.length;
        // More than one miss in sixty-four starts, past a first few, sends most rounds here: the
        // other pair is likely to filter better.
        if (probes == &probes_[0] && probes_[1].count > 0 && misses > 8 + i / 64) {
            probes = &probes_[1];
            scan = roundScanFor(*probes, vectors_);
        }
    }
    const size_t at = probes_[0].at[0];
    for (; i < starts; ++i)
        if (fold(text[i + at]) == needle_[at] && matchesAt(text, i)) return true;
    return false;
}
