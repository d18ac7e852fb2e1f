// The Clipboard page's search at the history's limits against its floor: 50 texts of 131,071 code
// units captured through the real parser, searched for a text none of them holds, next to memchr
// over the same bytes looking for a byte none of them holds. Prints each figure, the floor and
// the ratio after the usual table.
#include "history/clip_blocks.h"
#include "history/clip_history.h"
#include "history/clip_list.h"
#include "tests/bench/ratio_reporter.h"
#include "tests/support/portable_capture_services.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

namespace {

// Words with the search's first and last letters all over them, so the candidate filter keeps
// finding work; each text differs in its first units.
ClipHistory fullHistory(const std::u16string& words) {
    ClipHistory history;
    const CaptureServices services = portableCaptureServices();
    for (int i = 0; i < 50; ++i) {
        std::u16string text = u"Clip " + std::u16string(1, char16_t(u'A' + i % 26)) +
                              std::u16string(1, char16_t(u'a' + i / 26)) + u" ";
        while (text.size() < 131071) text += words;
        text.resize(131071);
        std::vector<uint8_t> block((text.size() + 1) * 2, 0);
        std::memcpy(block.data(), text.data(), text.size() * 2);
        auto entry = buildClipEntry(kClipFormatUnicodeText, std::move(block), 0, services);
        if (entry) addClip(history, std::move(*entry));
    }
    return history;
}

const ClipHistory& plainHistory() {
    static const ClipHistory history = fullHistory(u"Search seas, Sear the words. ");
    return history;
}

void BM_SearchNoMatch(benchmark::State& state) {
    const ClipHistory& history = plainHistory();
    for (auto _ : state) {
        auto visible = buildVisibleClips(history, u"no such words", portableLowerCaseTable());
        benchmark::DoNotOptimize(visible);
    }
}
BENCHMARK(BM_SearchNoMatch)->Unit(benchmark::kMillisecond);

// First and last units of the search meet often in these texts, so many full comparisons run.
void BM_SearchNoMatchManyCandidates(benchmark::State& state) {
    const ClipHistory& history = plainHistory();
    for (auto _ : state) {
        auto visible = buildVisibleClips(history, u"sear seas", portableLowerCaseTable());
        benchmark::DoNotOptimize(visible);
    }
}
BENCHMARK(BM_SearchNoMatchManyCandidates)->Unit(benchmark::kMillisecond);

// The floor: one pass of memchr over every text's bytes for a byte that is not there.
void BM_MemchrFloor(benchmark::State& state) {
    const ClipHistory& history = plainHistory();
    for (auto _ : state) {
        size_t found = 0;
        for (const ClipEntry& entry : history.entries)
            found += std::memchr(entry.payload.data(), 0xFF, entry.payload.size()) != nullptr;
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_MemchrFloor)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter("BM_MemchrFloor", "%-34s %8.3f ms   floor (memchr) %7.3f ms   ratio %5.2f (goal <= 2)\n", 1e3);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
