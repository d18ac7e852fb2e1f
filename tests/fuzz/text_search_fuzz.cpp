// Searches arbitrary texts for arbitrary needles with each filter the processor runs and checks
// every answer against a plain scan of the folded text. Most units come from a small alphabet of
// the filter's edges (case pairs, a unit with two capitals, controls read as spaces, non-ASCII
// pairs, surrogates, units sharing a low byte), so that matches and near misses are common and
// the filter's probes meet often enough to hand over to the outermost units.
#include "history/text_search.h"
#include "tests/support/portable_capture_services.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr char16_t kAlphabet[] = {u'a',   u'A',   u'k',   u'K',   0x212A, u's',   u'S',   u'e', u' ',
                                  u'\t',  u'\n',  0x0400, 0x0450, 0x0410, 0x0430, 0xD83D, 0xDE00, u'1',
                                  u'.',   0x0173, 0x0161, u'q',   u'Q',   0x00C0, 0x00E0, u'r'};

char16_t unitFrom(FuzzedDataProvider& data) {
    const uint8_t pick = data.ConsumeIntegral<uint8_t>();
    if (pick < 240) return kAlphabet[pick % std::size(kAlphabet)];
    return data.ConsumeIntegral<char16_t>();
}

bool foldedScanFinds(std::u16string_view text, std::u16string_view needle, const LowerCaseTable& lower) {
    std::u16string folded;
    for (char16_t unit : text) folded += unit < 32 ? u' ' : lower[unit];
    return folded.find(needle) != std::u16string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    FuzzedDataProvider data(bytes, size);
    const LowerCaseTable& lower = portableLowerCaseTable();
    // The page lowers what is typed into the search through the same table.
    std::u16string needle(data.ConsumeIntegralInRange<size_t>(0, 12), u' ');
    for (char16_t& unit : needle) unit = lower[unitFrom(data)];
    // A short pattern repeated (near misses everywhere), the needle itself written somewhere in it
    // when the input says so, then units of its own.
    std::u16string pattern(data.ConsumeIntegralInRange<size_t>(1, 40), u' ');
    for (char16_t& unit : pattern) unit = unitFrom(data);
    std::u16string text;
    const size_t length = data.ConsumeIntegralInRange<size_t>(0, 700);
    while (text.size() < length) text += pattern;
    text.resize(length);
    if (data.ConsumeBool() && needle.size() <= text.size())
        text.replace(data.ConsumeIntegralInRange<size_t>(0, text.size() - needle.size()), needle.size(), needle);
    while (data.remaining_bytes() > 0) text.push_back(unitFrom(data));

    const bool expected = foldedScanFinds(text, needle, lower);
    for (FoldedSearch::Vectors vectors : {FoldedSearch::Vectors::Widest, FoldedSearch::Vectors::Sse2}) {
        if (FoldedSearch(needle, lower, vectors).foundIn(textUnitsOf(text)) != expected) {
            std::fprintf(stderr, "search of %zu units for %zu: expected %d\n", text.size(), needle.size(), expected);
            std::abort();
        }
    }
    return 0;
}
