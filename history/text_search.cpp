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
