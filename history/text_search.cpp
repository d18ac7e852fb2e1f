#include "history/text_search.h"

#include <cstddef>

namespace {

bool matchesAt(const char16_t* at, std::u16string_view needle) {
    for (size_t k = 1; k + 1 < needle.size(); ++k)
        if (at[k] != needle[k]) return false;
    return true;
}

}  // namespace

bool containsText(std::u16string_view haystack, std::u16string_view needle) {
    const size_t m = needle.size();
    if (m == 0) return true;
    if (m > haystack.size()) return false;

    const char16_t first = needle[0];
    const char16_t last = needle[m - 1];
    const char16_t* text = haystack.data();
    const size_t starts = haystack.size() - m + 1;  // every position a match could begin at

    constexpr size_t kBlock = 32;
    size_t i = 0;
    for (; i + kBlock <= starts; i += kBlock) {
        unsigned candidates = 0;
        for (size_t j = 0; j < kBlock; ++j)
            candidates |= unsigned(text[i + j] == first) & unsigned(text[i + j + m - 1] == last);
        if (candidates == 0) continue;
        for (size_t j = 0; j < kBlock; ++j)
            if (text[i + j] == first && text[i + j + m - 1] == last && matchesAt(text + i + j, needle)) return true;
    }
    for (; i < starts; ++i)
        if (text[i] == first && text[i + m - 1] == last && matchesAt(text + i, needle)) return true;
    return false;
}

namespace {

TwoUnitTest testFolding(char16_t wanted, const LowerCaseTable& lower) {
    return twoUnitTestFor(probesFor(unitsFoldingTo(wanted, lower, true)));
}

}  // namespace

FoldedSearch::FoldedSearch(std::u16string_view lowerNeedle, const LowerCaseTable& lower)
    : needle_(lowerNeedle), lower_(&lower) {
    const size_t m = needle_.size();
    if (m == 0) return;
    // Spaces are everywhere in text: filter on the outermost other units when there are any.
    firstProbe_ = 0;
    while (firstProbe_ + 1 < m && needle_[firstProbe_] == u' ') ++firstProbe_;
    lastProbe_ = m - 1;
    while (lastProbe_ > firstProbe_ && needle_[lastProbe_] == u' ') --lastProbe_;
    first_ = testFolding(needle_[firstProbe_], lower);
    last_ = testFolding(needle_[lastProbe_], lower);
}

bool FoldedSearch::matchesAt(TextUnits text, size_t start) const {
    for (size_t k = 0; k < needle_.size(); ++k)
        if (fold(text[start + k]) != needle_[k]) return false;
    return true;
}

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define TARNWELL_HAS_AVX2_SEARCH 1

namespace {

bool avx2Available() {
    static const bool available = __builtin_cpu_supports("avx2");
    return available;
}

// Lanes of sixteen units that pass one probe: (unit | orBits) == a, or unit == b when the probe
// has a second unit at all (a compare fewer for the common letter or punctuation mark).
template <bool WithB>
__attribute__((target("avx2"), always_inline)) inline __m256i probeLanes(__m256i block, __m256i orBits, __m256i a,
                                                                        __m256i b) {
    const __m256i hit = _mm256_cmpeq_epi16(_mm256_or_si256(block, orBits), a);
    if constexpr (WithB) return _mm256_or_si256(hit, _mm256_cmpeq_epi16(block, b));
    return hit;
}

bool confirmStarts(size_t at, unsigned mask, bool (*confirm)(const void*, size_t), const void* context) {
    for (unsigned bits = mask & 0x55555555u; bits != 0; bits &= bits - 1)
        if (confirm(context, at + size_t(__builtin_ctz(bits)) / 2)) return true;
    return false;
}

// The block filter of FoldedSearch::foundIn sixteen units at a time, for processors with AVX2.
// Everything stays in registers (no 32-byte values on the stack, whose alignment MinGW does not
// guarantee). Returns the first start from which the caller goes on unit by unit, or a match.
template <bool FirstB, bool LastB>
__attribute__((target("avx2"))) size_t avx2Candidates(const uint8_t* firstAt, const uint8_t* lastAt, size_t starts,
                                                       const TwoUnitTest& first, const TwoUnitTest& last,
                                                       bool (*confirm)(const void*, size_t), const void* context,
                                                       bool& found) {
    const __m256i firstOr = _mm256_set1_epi16(static_cast<short>(first.orBits));
    const __m256i firstA = _mm256_set1_epi16(static_cast<short>(first.a));
    const __m256i firstB = _mm256_set1_epi16(static_cast<short>(first.b));
    const __m256i lastOr = _mm256_set1_epi16(static_cast<short>(last.orBits));
    const __m256i lastA = _mm256_set1_epi16(static_cast<short>(last.a));
    const __m256i lastB = _mm256_set1_epi16(static_cast<short>(last.b));
    size_t i = 0;
    // Thirty-two starts per round; one test decides whether any of them needs a closer look.
    for (; i + 32 <= starts; i += 32) {
        const __m256i* f = reinterpret_cast<const __m256i*>(firstAt + 2 * i);
        const __m256i* l = reinterpret_cast<const __m256i*>(lastAt + 2 * i);
        const __m256i low = _mm256_and_si256(probeLanes<FirstB>(_mm256_loadu_si256(f), firstOr, firstA, firstB),
                                             probeLanes<LastB>(_mm256_loadu_si256(l), lastOr, lastA, lastB));
        const __m256i high = _mm256_and_si256(probeLanes<FirstB>(_mm256_loadu_si256(f + 1), firstOr, firstA, firstB),
                                              probeLanes<LastB>(_mm256_loadu_si256(l + 1), lastOr, lastA, lastB));
        if (_mm256_testz_si256(_mm256_or_si256(low, high), _mm256_or_si256(low, high))) continue;
        if (confirmStarts(i, unsigned(_mm256_movemask_epi8(low)), confirm, context) ||
            confirmStarts(i + 16, unsigned(_mm256_movemask_epi8(high)), confirm, context)) {
            found = true;
            return i;
        }
    }
    return i;
}

using Avx2Scan = size_t (*)(const uint8_t*, const uint8_t*, size_t, const TwoUnitTest&, const TwoUnitTest&,
                            bool (*)(const void*, size_t), const void*, bool&);

Avx2Scan avx2ScanFor(const TwoUnitTest& first, const TwoUnitTest& last) {
    const bool firstB = first.b != first.a, lastB = last.b != last.a;
    if (firstB) return lastB ? avx2Candidates<true, true> : avx2Candidates<true, false>;
    return lastB ? avx2Candidates<false, true> : avx2Candidates<false, false>;
}

}  // namespace
#endif

bool FoldedSearch::foundIn(TextUnits text) const {
    const size_t m = needle_.size();
    if (m == 0) return true;
    if (m > text.size) return false;
    const size_t starts = text.size - m + 1;  // every position a match could begin at
    size_t i = 0;
#if defined(TARNWELL_HAS_AVX2_SEARCH)
    if (first_.valid && last_.valid && avx2Available()) {
        struct Context {
            const FoldedSearch* search;
            TextUnits text;
        } context{this, text};
        bool found = false;
        i = avx2ScanFor(first_, last_)(text.bytes + 2 * firstProbe_, text.bytes + 2 * lastProbe_, starts, first_, last_,
                           [](const void* c, size_t at) {
                               const auto* ctx = static_cast<const Context*>(c);
                               return ctx->search->matchesAt(ctx->text, at);
                           },
                           &context, found);
        if (found) return true;
    }
#endif
#if defined(__SSE2__)
    if (first_.valid && last_.valid) {
        const uint8_t* firstAt = text.bytes + 2 * firstProbe_;
        const uint8_t* lastAt = text.bytes + 2 * lastProbe_;
        const TwoUnitLanes firstLanes(first_), lastLanes(last_);
        auto candidates = [&](size_t at) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(firstAt + 2 * at));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lastAt + 2 * at));
            return _mm_and_si128(firstLanes(a), lastLanes(b));
        };
        // Sixteen starts per round, all of whose loads lie inside the text.
        for (; i + 16 <= starts; i += 16) {
            const __m128i low = candidates(i), high = candidates(i + 8);
            if (_mm_movemask_epi8(_mm_or_si128(low, high)) == 0) continue;
            const unsigned mask = unsigned(_mm_movemask_epi8(low)) | (unsigned(_mm_movemask_epi8(high)) << 16);
            for (unsigned bits = mask & 0x55555555u; bits != 0; bits &= bits - 1)
                if (matchesAt(text, i + size_t(__builtin_ctz(bits)) / 2)) return true;
        }
    }
#endif
    for (; i < starts; ++i)
        if (fold(text[i + firstProbe_]) == needle_[firstProbe_] && matchesAt(text, i)) return true;
    return false;
}
