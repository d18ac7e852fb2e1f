// The list part of a Clipboard page paint at the limits: 50 entries whose previews are each
// 131,071 code units, searched for a text that matches none of them.
#include "history/clip_list.h"
#include "history/clip_page_text.h"
#include "tests/support/portable_capture_services.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

ClipHistory fullHistory(char16_t fill) {
    ClipHistory history;
    for (int i = 0; i < 50; ++i) {
        ClipEntry entry;
        entry.format = kClipFormatUnicodeText;
        entry.kindLabel = u"Text";
        // Words with the search's first letters all over them, so a naive scan keeps restarting.
        std::u16string text;
        while (text.size() < 131071) text += u"search seas sear ";
        text.resize(131071);
        text[size_t(i)] = fill;
        entry.preview = text;
        entry.pinned = i % 7 == 0;
        history.entries.push_back(std::move(entry));
    }
    return history;
}

void BM_VisibleClipsNoMatch(benchmark::State& state) {
    const ClipHistory history = fullHistory(u'x');
    for (auto _ : state) {
        auto visible = buildVisibleClips(history, u"searched", portableLowerCaseTable());
        benchmark::DoNotOptimize(visible);
    }
}
BENCHMARK(BM_VisibleClipsNoMatch)->Unit(benchmark::kMillisecond);

// First and last units of the search meet often in these previews, so many full comparisons run.
void BM_VisibleClipsNoMatchManyCandidates(benchmark::State& state) {
    const ClipHistory history = fullHistory(u'x');
    for (auto _ : state) {
        auto visible = buildVisibleClips(history, u"sear seas", portableLowerCaseTable());
        benchmark::DoNotOptimize(visible);
    }
}
BENCHMARK(BM_VisibleClipsNoMatchManyCandidates)->Unit(benchmark::kMillisecond);

void BM_VisibleClipsNoSearch(benchmark::State& state) {
    const ClipHistory history = fullHistory(u'x');
    for (auto _ : state) {
        auto visible = buildVisibleClips(history, u"", portableLowerCaseTable());
        benchmark::DoNotOptimize(visible);
    }
}
BENCHMARK(BM_VisibleClipsNoSearch)->Unit(benchmark::kMicrosecond);

void BM_RowLabels(benchmark::State& state) {
    const ClipHistory history = fullHistory(u'x');
    for (auto _ : state) {
        for (int r = 0; r < 5; ++r) {
            const ClipEntry& entry = history.entries[size_t(r)];
            auto use = useRowLabel(entry);
            auto pin = pinRowLabel(entry);
            auto remove = removeRowLabel(entry);
            const size_t shown = rowPreviewPrefixLength(entry.preview);
            benchmark::DoNotOptimize(use);
            benchmark::DoNotOptimize(pin);
            benchmark::DoNotOptimize(remove);
            benchmark::DoNotOptimize(shown);
        }
    }
}
BENCHMARK(BM_RowLabels)->Unit(benchmark::kMicrosecond);

}  // namespace
