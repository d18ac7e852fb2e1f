/*
 * Turns fuzz input into a run of edits on one ClipHistory and keeps a description of each added
 * entry in a map under its capture time. Around each edit except clearing, the driver takes a
 * light snapshot before and after, and checks that the new list follows from the old one and the
 * descriptions. Each add moves the clock forward, so a capture time names one entry for the whole
 * run and descriptions can stay in the map after their entries leave. A failed check aborts, which
 * the fuzzer reports as a crash.
 */
#pragma once
// Store operations driven by fuzz input, with the history's invariants checked after every step.
// Shared by the fuzz targets; each includes it once.
#include "history/clip_blocks.h"
#include "history/clip_history.h"
#include "tests/support/portable_capture_services.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

// The do/while makes this one statement, so it can follow an if without braces. Unlike assert, it
// stays active when NDEBUG is defined.
#define CHECK(cond)                                                                     \
    do {                                                                                 \
        if (!(cond)) {                                                                   \
            std::fprintf(stderr, "check failed: %s at %s:%d\n", #cond, __FILE__, __LINE__); \
            std::abort();                                                                \
        }                                                                                \
    } while (0)

namespace fuzz_store {

using Bytes = std::vector<uint8_t>;

// What the fuzzer knows of each entry it added, keyed by its unique capture time.
struct Desc {
    uint32_t format;
    size_t size;
    // Parsed blocks are described with fill 0 whatever they contain, so their comparison relies on
    // small, not on this field.
    uint8_t fill;   // payloads above kSmall are all this byte
    Bytes small;    // the payload itself when it is at most kSmall bytes
};
constexpr size_t kSmall = 4096;

// Above kSmall the bytes are not kept, so format, size and fill decide: two 4097-byte payloads of
// fill 2 are the same item, fills 2 and 3 are not.
inline bool sameItem(const Desc& a, const Desc& b) {
    if (a.format != b.format || a.size != b.size) return false;
    return a.size <= kSmall ? a.small == b.small : a.fill == b.fill;
}

inline Desc describe(const ClipEntry& e, uint8_t fill) {
    Desc d{e.format, e.payload.size(), fill, {}};
    if (e.payload.size() <= kSmall) d.small = e.payload;
    return d;
}

// Comparing the buffer with itself shifted by one byte checks each byte against its neighbour: {3,
// 3, 4} compares {3, 3} with {3, 4} and fails. One byte leaves nothing to compare, and the empty
// case must return before b[0] is read.
inline bool allBytesAre(const Bytes& b, uint8_t fill) {
    return b.empty() || (b[0] == fill && std::memcmp(b.data(), b.data() + 1, b.size() - 1) == 0);
}

struct Snap {
    uint64_t at;
    bool pinned;
};

inline std::vector<Snap> snapshot(const ClipHistory& h) {
    std::vector<Snap> out;
    for (const ClipEntry& e : h.entries) out.push_back({e.capturedAt, e.pinned});
    return out;
}

// compareBytes also checks every stored payload's bytes against what was added (slow; once per
// input).
inline void checkInvariants(const ClipHistory& h, const std::unordered_map<uint64_t, Desc>& known,
                            bool compareBytes) {
    CHECK(clipCount(h) <= kMaxClipEntries);
    CHECK(historyPayloadBytes(h) <= kMaxHistoryPayloadBytes);
    for (size_t i = 0; i < h.entries.size(); ++i) {
        const ClipEntry& e = h.entries[i];
        // Strictly greater also rules out two entries with the same time, which would share one
        // description.
        if (i > 0) CHECK(h.entries[i - 1].capturedAt > e.capturedAt);  // newest first, capture order
        const auto it = known.find(e.capturedAt);
        CHECK(it != known.end());
        CHECK(it->second.format == e.format && it->second.size == e.payload.size());
        if (compareBytes) {
            CHECK(e.payload.size() <= kSmall ? it->second.small == e.payload
                                             : allBytesAre(e.payload, it->second.fill));
        }
    }
    // No two entries hold the same item: sort the descriptions, then compare neighbours.
    std::vector<const Desc*> items;
    for (const ClipEntry& e : h.entries) items.push_back(&known.at(e.capturedAt));
    const auto key = [](const Desc* d) {
        // The key must order items by the same fields sameItem compares, or equal ones might not
        // become neighbours. Fill is dropped for small payloads because empty payloads made with
        // fills 1 and 2 are the same item. std::cref avoids copying the bytes for each comparison.
        return std::make_tuple(d->format, d->size, d->size <= kSmall ? 0 : d->fill, std::cref(d->small));
    };
    std::sort(items.begin(), items.end(), [&](const Desc* a, const Desc* b) { return key(a) < key(b); });
    for (size_t i = 1; i < items.size(); ++i) CHECK(!sameItem(*items[i - 1], *items[i]));
}

inline void checkAdd(const std::vector<Snap>& before, const ClipHistory& h, const Desc& added, uint64_t at,
              AddClipResult result, const std::unordered_map<uint64_t, Desc>& known) {
    // before.size() stands for no duplicate. The list was checked for repeated items after the
    // previous step, so the first match is the only one.
    size_t dup = before.size();
    for (size_t i = 0; i < before.size(); ++i) {
        if (sameItem(known.at(before[i].at), added)) {
            dup = i;
            break;
        }
    }
    // The least that must remain if every unpinned entry went: the new entry plus the pinned ones.
    // A pinned duplicate is left out because the new entry takes its place.
    uint64_t pinnedBytes = added.size;
    size_t pinnedCount = 1;
    for (size_t i = 0; i < before.size(); ++i) {
        if (i != dup && before[i].pinned) {
            pinnedBytes += known.at(before[i].at).size;
            ++pinnedCount;
        }
    }
    const auto after = snapshot(h);
    // A refusal must change nothing and is right only when evicting could not have helped. With
    // four pinned payloads of 8,388,608 bytes the 32 MiB are full, so one more byte is refused.
    if (result == AddClipResult::HistoryFull) {
        CHECK(after.size() == before.size());
        for (size_t i = 0; i < after.size(); ++i) CHECK(after[i].at == before[i].at && after[i].pinned == before[i].pinned);
        CHECK(pinnedCount > kMaxClipEntries || pinnedBytes > kMaxHistoryPayloadBytes);
        return;
    }
    CHECK(!after.empty() && after[0].at == at);
    // Adding an item again keeps its pin; an item without a duplicate starts unpinned.
    CHECK(after[0].pinned == (dup < before.size() && before[dup].pinned));
    // The rest is the old order minus the duplicate and the evicted entries.
    std::vector<bool> kept(before.size(), false);
    // k only moves forward, so a survivor out of its old order runs k to the end and fails the
    // check.
    size_t k = 0;
    for (size_t j = 1; j < after.size(); ++j) {
        while (k < before.size() && before[k].at != after[j].at) ++k;
        CHECK(k < before.size() && k != dup && before[k].pinned == after[j].pinned);
        kept[k++] = true;
    }
    // Index 0 is the newest, so a larger index means older. before.size() means nothing was
    // evicted.
    size_t youngestEvicted = before.size();
    size_t oldestKeptUnpinned = 0;
    bool anyKeptUnpinned = false;
    uint64_t total = 0;
    for (size_t i = 0; i < before.size(); ++i) {
        if (kept[i]) {
            total += known.at(before[i].at).size;
            if (!before[i].pinned) {
                oldestKeptUnpinned = i;
                anyKeptUnpinned = true;
            }
        } else if (i != dup) {
            CHECK(!before[i].pinned);
            youngestEvicted = std::min(youngestEvicted, i);
        }
    }
    if (youngestEvicted < before.size()) {
        // With unpinned entries at 1, 3 and 4, evicting 4 and then 3 passes, but evicting 3 while
        // keeping 4 fails because 4 is not below 3.
        CHECK(!anyKeptUnpinned || oldestKeptUnpinned < youngestEvicted);  // oldest unpinned go first
        // Only as many as needed: keeping the last one evicted would break a limit.
        CHECK(after.size() + 1 > kMaxClipEntries ||
              total + added.size + known.at(before[youngestEvicted].at).size > kMaxHistoryPayloadBytes);
    }
}

// Reads add / pin / remove / expire / clear operations from the input and checks the history after
// each. Large payloads (up to 8 MiB, needed to reach the 32 MiB limit) only when allowed: they
// are slow to make.
inline void runStoreOperations(FuzzedDataProvider& in, bool allowLarge) {
    static constexpr size_t kSizes[] = {0, 1, 2, 3, 4, 5, 16, 100, 300};
    // 4097 is the first size past kSmall, and four payloads of 8,388,608 bytes fill the 32 MiB
    // limit exactly.
    static constexpr size_t kLargeSizes[] = {4097, 1 << 20, 4 << 20, 8'388'607, 8'388'608};
    static constexpr uint32_t kFormats[] = {kClipFormatDib, kClipFormatUnicodeText, kClipFormatHdrop};
    // 299,999 and 300,000 ms lie on both sides of the 5-minute lifetime; the last two steps equal
    // 60 and 240 minutes.
    static constexpr uint64_t kSteps[] = {0, 1, 170, 299'999, 300'000, 3'600'000, 14'400'000};
    static constexpr int32_t kMinutes[] = {5, 60, 240};

    ClipHistory h;
    std::unordered_map<uint64_t, Desc> known;
    uint64_t now = in.ConsumeIntegral<uint32_t>();
    int largeAdds = 0;

    for (int step = 0; step < 160 && in.remaining_bytes() > 0; ++step) {
        const int op = in.ConsumeIntegralInRange(0, 9);
        if (op <= 4) {
            ClipEntry e;
            uint8_t fill = 0;
            if (op == 4) {  // a parsed block, as capture would add it
                const uint32_t format = in.PickValueInArray(kFormats);
                const Bytes block = in.ConsumeBytes<uint8_t>(in.ConsumeIntegralInRange<size_t>(0, 256));
                auto parsed = buildClipEntry(format, block, now + 1, portableCaptureServices());
                if (!parsed) continue;
                e = std::move(*parsed);
            } else {
                // The count rises only when a large payload is asked for, and from the seventh
                // request on a small size is used instead.
                const bool large = allowLarge && in.ConsumeBool() && ++largeAdds <= 6;
                const size_t size = large ? in.PickValueInArray(kLargeSizes) : in.PickValueInArray(kSizes);
                fill = in.ConsumeIntegralInRange<uint8_t>(0, 3);
                e.format = in.PickValueInArray(kFormats);
                e.payload.assign(size, fill);
                e.preview = u"x";
                e.kindLabel = u"Text";
            }
            // The added 1 keeps capture times unique and increasing even when the input gives 0.
            // It also replaces the time the parsed block was built with.
            now += 1 + in.ConsumeIntegralInRange<uint64_t>(0, 400'000);
            e.capturedAt = now;
            const Desc desc = describe(e, fill);
            const auto before = snapshot(h);
            // Stored before the add because checkInvariants looks up each entry. After a refusal
            // the description simply stays unused.
            known[now] = desc;
            const AddClipResult result = addClip(h, std::move(e));
            checkAdd(before, h, desc, now, result, known);
        } else if (op <= 6) {
            // Reaches past both ends: with 3 entries the range is -2 to 4, and only 0 to 2 are
            // valid.
            const int32_t pos = in.ConsumeIntegralInRange<int32_t>(-2, int32_t(clipCount(h)) + 1);
            const auto before = snapshot(h);
            const bool valid = pos >= 0 && size_t(pos) < before.size();
            if (op == 5) {
                CHECK(toggleClipPin(h, pos) == valid);
                const auto after = snapshot(h);
                CHECK(after.size() == before.size());
                for (size_t i = 0; i < after.size(); ++i) {
                    CHECK(after[i].at == before[i].at);
                    CHECK(after[i].pinned == (valid && i == size_t(pos) ? !before[i].pinned : before[i].pinned));
                }
            } else {
                CHECK(removeClipAt(h, pos) == valid);
                const auto after = snapshot(h);
                CHECK(after.size() == before.size() - (valid ? 1 : 0));
                for (size_t i = 0; i < after.size(); ++i) {
                    CHECK(after[i].at == before[valid && i >= size_t(pos) ? i + 1 : i].at);
                }
            }
        } else if (op <= 8) {
            now += in.PickValueInArray(kSteps) + in.ConsumeIntegralInRange<uint64_t>(0, 1000);
            const int32_t minutes = op == 8 ? in.ConsumeIntegral<int32_t>() : in.PickValueInArray(kMinutes);
            // Negative minutes count as 0, which expires every unpinned entry. Widening comes
            // before the multiplication, since a large int32 times 60,000 would not fit 32 bits.
            const uint64_t lifetime = uint64_t(std::max(minutes, 0)) * 60'000;
            const auto before = snapshot(h);
            const bool changed = removeExpiredClips(h, now, minutes);
            const auto after = snapshot(h);
            CHECK(changed == (after.size() != before.size()));
            size_t j = 0;
            for (const Snap& s : before) {
                // The limit is inclusive: at 5 minutes an age of 300,000 ms expires and 299,999
                // stays.
                const bool expired = !s.pinned && now - s.at >= lifetime;
                if (expired) continue;
                CHECK(j < after.size() && after[j].at == s.at);
                ++j;
            }
            CHECK(j == after.size());
        } else {
            clearClips(h);
            // Pinned entries must go too, so the count is zero whatever the flags were.
            CHECK(clipCount(h) == 0 && historyPayloadBytes(h) == 0);
        }
        checkInvariants(h, known, false);
    }
    checkInvariants(h, known, true);
}


}  // namespace fuzz_store
