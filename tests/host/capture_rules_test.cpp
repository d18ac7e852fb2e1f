/*
 * Checks the decisions made around a clipboard change: whether to read it, which format to take,
 * whether a marker forbids keeping it, and how often to retry. The functions work on plain numbers
 * and bytes, so the tables need no real clipboard.
 */
#include "history/capture_rules.h"

#include <gtest/gtest.h>

#include <vector>

TEST(CaptureRules, FormatPriorityFilesThenImageThenText) {
    // Priority decides, not the order offered: {13, 15} lists text first but gives 15. A result of
    // 0 means no usable format.
    const struct { const char* name; std::vector<uint32_t> available; uint32_t chosen; } rows[] = {
        {"files and text", {13, 15}, 15},
        {"image and text", {13, 8}, 8},
        {"files, image and text", {8, 13, 15}, 15},
        {"text only", {1, 13}, 13},
        {"bitmap handle and ANSI text only", {2, 1, 7}, 0},
        {"nothing", {}, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(chooseCaptureFormat(r.available), r.chosen);
    }
}

TEST(CaptureRules, CanIncludeMarkerProtectsUnlessNonZero) {
    // The first four bytes decide, and fewer than four protect even when one is nonzero, as {1, 0,
    // 0} shows.
    const struct { const char* name; std::vector<uint8_t> data; bool protects; } rows[] = {
        {"value 1", {1, 0, 0, 0}, false},
        {"value 0x01000000", {0, 0, 0, 1}, false},
        {"value 0", {0, 0, 0, 0}, true},
        {"three bytes", {1, 0, 0}, true},
        {"empty", {}, true},
        {"value 0 followed by more bytes", {0, 0, 0, 0, 1}, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(canIncludeDataProtects(r.data.data(), r.data.size()), r.protects);
    }
    EXPECT_TRUE(canIncludeDataProtects(nullptr, 4));  // data not obtained or not locked
}

TEST(CaptureRules, WhichChangesAreRead) {
    // A change is read only if pending is nonzero, equals current and differs from own.
    const struct { const char* name; bool on; uint32_t pending, own, current; bool wanted; } rows[] = {
        {"a new copy", true, 41, 0, 41, true},
        {"history paused", false, 41, 0, 41, false},
        {"nothing pending", true, 0, 0, 0, false},
        {"the program's own write", true, 41, 41, 41, false},
        {"changed again since the notification", true, 41, 0, 42, false},
        {"an older own write", true, 41, 40, 41, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(captureWanted(r.on, r.pending, r.own, r.current), r.wanted);
    }
}

TEST(CaptureRules, SevenRetriesThenGiveUp) {
    int32_t left = kCaptureRetries;
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(consumeCaptureRetry(left));
    }
    EXPECT_FALSE(consumeCaptureRetry(left));
    EXPECT_FALSE(consumeCaptureRetry(left));

    // The lowest value must stay as it is, since decrementing it would overflow a signed integer.
    int32_t lowest = INT32_MIN;
    EXPECT_FALSE(consumeCaptureRetry(lowest));
    EXPECT_EQ(lowest, INT32_MIN);
}
