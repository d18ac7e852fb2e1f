/*
 * Exercises the clip history with made-up entries: how a copy gets in, what is evicted or refused
 * for it, when entries expire, and how single entries are reached by position. The helpers build
 * clips whose preview or fill byte identifies them, so a test can state the expected order from
 * front (newest) to back. Two limits meet in addClip, 50 entries and a total number of payload
 * bytes, and the tests keep one slack while pressing on the other. Time is passed in as plain
 * numbers, so no test waits or reads a clock.
 */
#include "history/clip_history.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Splits every UTF-16 unit into low byte then high byte, so the payload has the little-endian
// layout of Unicode clipboard text. The preview is the full text, which lets tests find a clip by
// name.
ClipEntry textClip(const std::u16string& text, uint64_t at = 0) {
    ClipEntry e;
    e.format = kClipFormatUnicodeText;
    for (char16_t c : text) {
        e.payload.push_back(static_cast<uint8_t>(c & 0xFF));
        e.payload.push_back(static_cast<uint8_t>(c >> 8));
    }
    // The two-byte NUL counts towards the history's size: "keep" takes 4 * 2 + 2 = 10 bytes, a
    // number a later test depends on.
    e.payload.insert(e.payload.end(), {0, 0});
    e.preview = text;
    e.kindLabel = u"Text";
    e.capturedAt = at;
    return e;
}

// The payload is one byte repeated, with no real image header, so payload[0] tells which image an
// entry is. Keep fill between 0 and 9: the preview adds it to the character '0', and a larger
// value would not give a digit.
ClipEntry imageClip(size_t bytes, uint8_t fill, uint64_t at = 0) {
    ClipEntry e;
    e.format = kClipFormatDib;
    e.payload.assign(bytes, fill);
    e.preview = u"image " + std::u16string(1, char16_t(u'0' + fill));
    e.kindLabel = u"Image";
    e.capturedAt = at;
    return e;
}

std::u16string clipName(int i) {
    const std::string digits = std::to_string(i);
    return u"clip " + std::u16string(digits.begin(), digits.end());
}

// "clip 0" first, so "clip <count-1>" ends up at the front.
ClipHistory historyOf(int count, bool pinned) {
    ClipHistory h;
    for (int i = 0; i < count; ++i) {
        // EXPECT, not ASSERT, because googletest's fatal assertions can only be used in functions
        // returning void. The index doubles as the capture time, so a higher number is also a
        // newer clip.
        EXPECT_EQ(addClip(h, textClip(clipName(i), uint64_t(i))), AddClipResult::Added);
        // The clip just added sits at position 0, so it has to be pinned before the next add
        // pushes it back. Pinning leaves it in place in entries.
        if (pinned) toggleClipPin(h, 0);
    }
    return h;
}

std::vector<std::u16string> previews(const ClipHistory& h) {
    std::vector<std::u16string> out;
    for (const ClipEntry& e : h.entries) out.push_back(e.preview);
    return out;
}

// Four of these make 33,554,432 bytes, exactly the payload limit the tests below rely on.
constexpr size_t k8MiB = 8'388'608;

}  // namespace

// Fifty short texts come to less than 1 KiB, so only the entry limit is at work here.
TEST(AddClip, FullOfUnpinnedEvictsTheOldest) {
    ClipHistory h = historyOf(50, false);
    ASSERT_EQ(clipCount(h), 50u);

    EXPECT_EQ(addClip(h, textClip(u"new", 100)), AddClipResult::Added);

    EXPECT_EQ(clipCount(h), 50u);
    EXPECT_EQ(h.entries.front().preview, u"new");
    EXPECT_EQ(h.entries[1].preview, u"clip 49");
    EXPECT_EQ(h.entries.back().preview, u"clip 1");  // clip 0 was the oldest
}

TEST(AddClip, FullOfPinnedRefusesAndChangesNothing) {
    ClipHistory h = historyOf(50, true);
    const auto before = previews(h);

    EXPECT_EQ(addClip(h, textClip(u"new", 100)), AddClipResult::HistoryFull);

    // The snapshot holds previews only, so the pins need the separate check that follows.
    EXPECT_EQ(previews(h), before);
    for (const ClipEntry& e : h.entries) EXPECT_TRUE(e.pinned);
}

TEST(AddClip, EvictsTheOnlyUnpinnedEntryEvenIfNewer) {
    ClipHistory h = historyOf(50, true);
    // With "clip 49" at position 0, position 20 holds 49 - 20 = 29.
    ASSERT_TRUE(toggleClipPin(h, 20));  // "clip 29" becomes the only unpinned entry

    EXPECT_EQ(addClip(h, textClip(u"new", 100)), AddClipResult::Added);

    EXPECT_EQ(clipCount(h), 50u);
    EXPECT_EQ(h.entries.front().preview, u"new");
    for (const ClipEntry& e : h.entries) EXPECT_NE(e.preview, u"clip 29");
    // "clip 0" is older than the evicted "clip 29" but pinned, so it stays at the back.
    EXPECT_EQ(h.entries.back().preview, u"clip 0");
}

// Evicting the unpinned entries would not make room, so none of them may be lost for a copy that
// is refused anyway.
TEST(AddClip, RefusalKeepsUnpinnedEntriesThatCouldNotMakeEnoughRoom) {
    ClipHistory h;
    for (uint8_t fill = 1; fill <= 3; ++fill) {
        ASSERT_EQ(addClip(h, imageClip(k8MiB, fill)), AddClipResult::Added);
        toggleClipPin(h, 0);
    }
    // Three pinned images of 8 MiB, this one 100 bytes short and the 10-byte text leave 90 bytes
    // free. Evicting the text would raise that to only 100, far too little for another 8 MiB.
    ASSERT_EQ(addClip(h, imageClip(k8MiB - 100, 4)), AddClipResult::Added);
    toggleClipPin(h, 0);
    ASSERT_EQ(addClip(h, textClip(u"keep")), AddClipResult::Added);  // 10 bytes, unpinned
    ASSERT_EQ(historyPayloadBytes(h), kMaxHistoryPayloadBytes - 90);

    EXPECT_EQ(addClip(h, imageClip(k8MiB, 5)), AddClipResult::HistoryFull);

    EXPECT_EQ(clipCount(h), 5u);
    EXPECT_EQ(h.entries.front().preview, u"keep");
    EXPECT_EQ(historyPayloadBytes(h), kMaxHistoryPayloadBytes - 90);
}

// The byte limit is inclusive: a total exactly equal to it is accepted. A fifth image then has to
// push out one whole image, and the first goes, leaving fills 5, 4, 3, 2.
TEST(AddClip, FourFullSizeImagesFitAndAFifthEvictsTheOldest) {
    ClipHistory h;
    for (uint8_t fill = 1; fill <= 4; ++fill) {
        ASSERT_EQ(addClip(h, imageClip(k8MiB, fill)), AddClipResult::Added);
    }
    EXPECT_EQ(clipCount(h), 4u);
    EXPECT_EQ(historyPayloadBytes(h), 33'554'432u);

    EXPECT_EQ(addClip(h, imageClip(k8MiB, 5)), AddClipResult::Added);

    EXPECT_EQ(clipCount(h), 4u);
    EXPECT_EQ(historyPayloadBytes(h), 33'554'432u);
    EXPECT_EQ(h.entries.front().payload[0], 5);
    EXPECT_EQ(h.entries.back().payload[0], 2);
}

TEST(AddClip, ImagesEvictOnlyAsManyAsNeededOldestUnpinnedFirst) {
    ClipHistory h;
    ASSERT_EQ(addClip(h, imageClip(k8MiB, 1)), AddClipResult::Added);
    toggleClipPin(h, 0);  // the oldest is pinned: the next oldest goes instead
    for (uint8_t fill = 2; fill <= 4; ++fill) ASSERT_EQ(addClip(h, imageClip(k8MiB, fill)), AddClipResult::Added);

    // The history reads 4, 3, 2, 1 with 1 pinned. Removing 2 frees exactly the 8 MiB needed, so
    // eviction stops there and 3 and 4 survive.
    EXPECT_EQ(addClip(h, imageClip(k8MiB, 5)), AddClipResult::Added);

    std::vector<uint8_t> fills;
    for (const ClipEntry& e : h.entries) fills.push_back(e.payload[0]);
    EXPECT_EQ(fills, (std::vector<uint8_t>{5, 4, 3, 1}));
}

// One byte over the limit cannot fit even in an empty history, so the three unpinned clips are not
// sacrificed for it.
TEST(AddClip, AnEntryLargerThanTheWholeHistoryIsRefused) {
    ClipHistory h = historyOf(3, false);
    EXPECT_EQ(addClip(h, imageClip(kMaxHistoryPayloadBytes + 1, 7)), AddClipResult::HistoryFull);
    EXPECT_EQ(clipCount(h), 3u);
}

TEST(AddClip, CopyingAPinnedEntryAgainMovesItToTheFrontStillPinned) {
    ClipHistory h = historyOf(10, false);
    // Ten clips put "clip 9" at position 0, so position 5 is 9 - 5 = 4.
    ASSERT_TRUE(toggleClipPin(h, 5));  // "clip 4"

    // The incoming clip is unpinned and carries a new time. The result combines both sides: the
    // pin comes from the stored entry and the time from the new copy, while the other nine keep
    // their order.
    EXPECT_EQ(addClip(h, textClip(u"clip 4", 500)), AddClipResult::Added);

    EXPECT_EQ(clipCount(h), 10u);
    EXPECT_EQ(h.entries.front().preview, u"clip 4");
    EXPECT_TRUE(h.entries.front().pinned);
    EXPECT_EQ(h.entries.front().capturedAt, 500u);
    EXPECT_EQ(previews(h), (std::vector<std::u16string>{u"clip 4", u"clip 9", u"clip 8", u"clip 7", u"clip 6",
                                                         u"clip 5", u"clip 3", u"clip 2", u"clip 1", u"clip 0"}));
}

// A duplicate takes the place of its stored twin, so it needs no free slot. That is why it
// succeeds where a new text is refused as HistoryFull.
TEST(AddClip, DuplicateInAFullPinnedHistoryIsAccepted) {
    ClipHistory h = historyOf(50, true);
    EXPECT_EQ(addClip(h, textClip(u"clip 0", 900)), AddClipResult::Added);
    EXPECT_EQ(clipCount(h), 50u);
    EXPECT_EQ(h.entries.front().preview, u"clip 0");
    EXPECT_TRUE(h.entries.front().pinned);
}

// One pair of clips added in turn, with count the number of entries expected afterwards: 1 if the
// second counts as a repeat, 2 if not.
struct DuplicateRow {
    const char* name;
    ClipEntry first, second;
    size_t count;
};

TEST(AddClip, DuplicatesAreSameFormatAndSameBytes) {
    // These two differ only in their previews, so the row that uses them shows that the preview
    // plays no part in the comparison.
    ClipEntry emptyA, emptyB;
    emptyA.format = emptyB.format = kClipFormatDib;
    emptyA.preview = u"a";
    emptyB.preview = u"b";
    ClipEntry asFiles = textClip(u"same");
    asFiles.format = kClipFormatHdrop;
    const DuplicateRow rows[] = {
        {"same text", textClip(u"abc"), textClip(u"abc"), 1},
        {"one more trailing space", textClip(u"abc"), textClip(u"abc "), 2},
        {"case differs", textClip(u"abc"), textClip(u"ABC"), 2},
        {"same bytes, other format", textClip(u"same"), asFiles, 2},
        {"same size, one byte differs", imageClip(64, 1), imageClip(64, 2), 2},
        {"prefix of the other", imageClip(64, 1), imageClip(65, 1), 2},
        {"two empty payloads", emptyA, emptyB, 1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        ClipHistory h;
        // Working copies, because addClip is handed them with std::move and the row's own preview
        // is still needed for the last check.
        ClipEntry first = r.first, second = r.second;
        EXPECT_EQ(addClip(h, std::move(first)), AddClipResult::Added);
        EXPECT_EQ(addClip(h, std::move(second)), AddClipResult::Added);
        EXPECT_EQ(clipCount(h), r.count);
        // Holds for repeats too: with the two empty payloads the entry left shows "b", the preview
        // of the later copy.
        EXPECT_EQ(h.entries.front().preview, r.second.preview);
    }
}

struct ExpiryRow {
    int32_t minutes;
    uint64_t age;
    bool pinned;
    bool expired;
};

// Ages are in milliseconds and lifetimes in minutes: 5 minutes is 5 * 60,000 = 300,000. An entry
// expires on reaching that age, not one millisecond later, so 299,999 stays and 300,000 goes.
TEST(ClipExpiry, LifetimeBoundary) {
    const uint64_t capturedAt = 1'000'000;
    const ExpiryRow rows[] = {
        {5, 299'999, false, false},
        {5, 300'000, false, true},
        {5, 36'000'000, true, false},  // pinned entries never expire
        {60, 300'000, false, false},
        {60, 3'599'999, false, false},
        {60, 3'600'000, false, true},
        {240, 14'399'999, false, false},
        {240, 14'400'000, false, true},
        {5, 0, false, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.minutes << " min, age " << r.age << (r.pinned ? ", pinned" : ""));
        ClipEntry e = textClip(u"x", capturedAt);
        e.pinned = r.pinned;
        EXPECT_EQ(isClipExpired(e, capturedAt + r.age, r.minutes), r.expired);

        // The sweep must agree with the single-entry test, and its return value says whether it
        // removed anything.
        ClipHistory h;
        h.entries.push_back(e);
        EXPECT_EQ(removeExpiredClips(h, capturedAt + r.age, r.minutes), r.expired);
        EXPECT_EQ(clipCount(h), r.expired ? 0u : 1u);
    }
}

TEST(ClipExpiry, SweepKeepsTheOrderOfTheSurvivors) {
    ClipHistory h;
    const uint64_t now = 10'000'000;
    // Front to back: ages chosen so every other unpinned entry is past five minutes.
    const struct { const char16_t* text; uint64_t age; bool pinned; } rows[] = {
        {u"a", 1'000, false}, {u"b", 400'000, false}, {u"c", 400'000, true},
        {u"d", 2'000, false}, {u"e", 900'000, false}, {u"f", 299'999, false},
    };
    for (const auto& r : rows) {
        // now is larger than every age in the table, so the unsigned subtraction cannot wrap.
        ClipEntry e = textClip(r.text, now - r.age);
        e.pinned = r.pinned;
        h.entries.push_back(std::move(e));
    }

    EXPECT_TRUE(removeExpiredClips(h, now, 5));
    // "b" and "e" are past 300,000 ms. "c" is as old as "b" but pinned, and "f" is one millisecond
    // short.
    EXPECT_EQ(previews(h), (std::vector<std::u16string>{u"a", u"c", u"d", u"f"}));
    EXPECT_FALSE(removeExpiredClips(h, now, 5));  // nothing left to remove: no change reported
}

TEST(ClipExpiry, UnpinningAnOldEntryLetsTheNextSweepRemoveIt) {
    ClipHistory h;
    ASSERT_EQ(addClip(h, textClip(u"old", 0)), AddClipResult::Added);
    ASSERT_TRUE(toggleClipPin(h, 0));
    const uint64_t now = 2 * 3'600'000;  // two hours, past every lifetime

    EXPECT_FALSE(removeExpiredClips(h, now, 5));
    EXPECT_EQ(clipCount(h), 1u);

    // Unpinning does not restart the clock: the entry still counts from capture time 0, so the
    // next sweep takes it at once.
    ASSERT_TRUE(toggleClipPin(h, 0));
    EXPECT_TRUE(removeExpiredClips(h, now + 170, 5));
    EXPECT_EQ(clipCount(h), 0u);
}

// The lifetime is an argument of each sweep and not stored with the clip. The same age of 600,000
// ms is within 60 minutes (3,600,000) but past 5 (300,000).
TEST(ClipExpiry, AShorterLifetimeAppliesAtTheNextSweep) {
    ClipHistory h;
    ASSERT_EQ(addClip(h, textClip(u"ten minutes old", 0)), AddClipResult::Added);
    EXPECT_FALSE(removeExpiredClips(h, 600'000, 60));
    EXPECT_TRUE(removeExpiredClips(h, 600'000, 5));
}

TEST(ClipPositions, OperationsByPosition) {
    ClipHistory h = historyOf(4, false);  // clip 3, clip 2, clip 1, clip 0

    // Stops the test here on null, before the lines below dereference the result.
    ASSERT_NE(clipAt(h, 0), nullptr);
    EXPECT_EQ(clipAt(h, 0)->preview, u"clip 3");
    EXPECT_EQ(clipAt(h, 3)->preview, u"clip 0");

    // The return value reports that the position existed, not the new pin state: it is true both
    // for pinning and for unpinning.
    EXPECT_TRUE(toggleClipPin(h, 2));
    EXPECT_TRUE(clipAt(h, 2)->pinned);
    EXPECT_TRUE(toggleClipPin(h, 2));
    EXPECT_FALSE(clipAt(h, 2)->pinned);

    EXPECT_TRUE(removeClipAt(h, 1));
    EXPECT_EQ(previews(h), (std::vector<std::u16string>{u"clip 3", u"clip 1", u"clip 0"}));

    // Pins "clip 3" so that the clearing below meets a pinned entry.
    toggleClipPin(h, 0);
    clearClips(h);  // pinned entries go too
    EXPECT_EQ(clipCount(h), 0u);
    EXPECT_EQ(historyPayloadBytes(h), 0u);
}

TEST(ClipPositions, PositionsOutsideTheHistoryChangeNothing) {
    ClipHistory h = historyOf(2, false);
    // With two entries the valid positions are 0 and 1, so 2 is the first one past the end. The
    // two extremes cover the ends of the signed range.
    for (int32_t position : {-1, 2, 3, INT32_MIN, INT32_MAX}) {
        SCOPED_TRACE(position);
        EXPECT_EQ(clipAt(h, position), nullptr);
        EXPECT_FALSE(toggleClipPin(h, position));
        EXPECT_FALSE(removeClipAt(h, position));
        EXPECT_EQ(clipCount(h), 2u);
    }
}
