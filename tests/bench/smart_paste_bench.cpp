#include "smartpaste/smart_paste_offer.h"

#include "tests/support/char_class_stand_in.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// 131,072 units of short lines, a third of them repeated, so every list form and the duplicate
// check do full work.
std::u16string multiLineText() {
    std::u16string text;
    for (int i = 0; text.size() < kSmartPasteMaxUnits; ++i) {
        if (!text.empty()) text += u"\r\n";
        const std::string line = "line  " + std::to_string(i % 3 == 0 ? i / 3 : i);
        text.append(line.begin(), line.end());
    }
    text.resize(kSmartPasteMaxUnits);
    return text;
}

// A link at the size limit: a long query of ordinary and tracking parameters and a fragment.
std::u16string longLink() {
    std::u16string link = u"https://www.example.com:8443/some/path/page.html?";
    for (int i = 0; link.size() < kSmartPasteMaxUnits - 32; ++i) {
        const std::string parameter = (i % 4 == 0 ? "utm_source=" : "key") + std::to_string(i) + "=v&";
        link.append(parameter.begin(), parameter.end());
    }
    link += u"gclid=abc#section-2";
    link.resize(kSmartPasteMaxUnits);
    return link;
}

void runOffer(benchmark::State& state, const std::u16string& text) {
    for (auto _ : state) {
        SmartPasteOffer offer = buildSmartPasteOffer(text, kStandInCharClass);
        benchmark::DoNotOptimize(offer);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size() * 2));
}

void BM_OfferMultiLine(benchmark::State& state) {
    static const std::u16string text = multiLineText();
    runOffer(state, text);
}

void BM_OfferLongLink(benchmark::State& state) {
    static const std::u16string link = longLink();
    runOffer(state, link);
}

}  // namespace

BENCHMARK(BM_OfferMultiLine);
BENCHMARK(BM_OfferLongLink);
