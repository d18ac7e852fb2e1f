/*
 * Checks the three decisions behind opening the window from the top edge of a monitor: whether a
 * poll should look at the edge, whether the pointer is in the zone, and whether it has stayed
 * there long enough. Each is a function of its arguments, so monitors, pointer and clock are plain
 * numbers here. The only state kept between polls is the dwell start, which the caller holds and
 * advanceTopEdgeDwell changes in place.
 */
#include "history/top_edge.h"

#include <gtest/gtest.h>

namespace {
constexpr MonitorBounds kPrimary{0, 0, 1366, 768};      // centre x 683
constexpr MonitorBounds kRightOf{1366, -200, 3286, 880}; // a second monitor, higher up; centre 2326
}  // namespace

// Both distances are inclusive and measured from the monitor's own edges, not from the desktop
// origin. With centre 683, x from 604 to 762 is inside; offsets 0 to 2 below the top are inside
// and 3 is out.
TEST(TopEdge, ZoneIsTwoPixelsDeepAnd79EitherSideOfTheCentre) {
    struct Row {
        const char* name;
        MonitorBounds monitor;
        ScreenPoint pointer;
        // Takes the raw key state: the high bit means held, the low bit pressed since the last
        // query. Either one alone keeps the pointer out of the zone, so a drag or click at the
        // edge does not count.
        int16_t button;
        bool expected;
    };
    const Row rows[] = {
        {"centre, top row", kPrimary, {683, 0}, 0, true},
        {"two below the top", kPrimary, {683, 2}, 0, true},
        {"three below the top", kPrimary, {683, 3}, 0, false},
        {"79 left", kPrimary, {604, 0}, 0, true},
        {"79 right", kPrimary, {762, 1}, 0, true},
        {"80 left", kPrimary, {603, 0}, 0, false},
        {"80 right", kPrimary, {763, 0}, 0, false},
        {"left button held", kPrimary, {683, 0}, int16_t(0x8000), false},
        {"left button pressed since last query", kPrimary, {683, 0}, 1, false},
        {"second monitor's own top and centre", kRightOf, {2326, -200}, 0, true},
        {"second monitor, 3 below its top", kRightOf, {2326, -197}, 0, false},
        {"odd width centre truncates", {0, 0, 1365, 768}, {761, 0}, 0, true},   // centre 682
        {"odd width, 80 right", {0, 0, 1365, 768}, {762, 0}, 0, false},
        {"negative monitor", {-1920, 0, 0, 1080}, {-960 - 79, 0}, 0, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(inTopEdgeZone(r.pointer, r.monitor, r.button), r.expected);
    }
}

TEST(TopEdge, OpensAtTheFourthPollInTheZone) {
    // Zero stands for no dwell running; otherwise the value is the time of the first poll in the
    // zone. Polls 170 ms apart reach 0, 170, 340 and 510 ms, so the fourth is the first past 400.
    // The call at 1400 is an extra one for the exact limit.
    uint64_t dwell = 0;
    EXPECT_FALSE(advanceTopEdgeDwell(dwell, true, 1000));  // first seen: dwell starts
    EXPECT_EQ(dwell, 1000u);
    EXPECT_FALSE(advanceTopEdgeDwell(dwell, true, 1170));
    EXPECT_FALSE(advanceTopEdgeDwell(dwell, true, 1340));
    EXPECT_FALSE(advanceTopEdgeDwell(dwell, true, 1400));  // exactly 400 ms is not more than 400
    EXPECT_TRUE(advanceTopEdgeDwell(dwell, true, 1510));
    EXPECT_EQ(dwell, 0u);  // starts over after opening
}

TEST(TopEdge, LeavingTheZoneRestartsTheDwell) {
    uint64_t dwell = 0;
    advanceTopEdgeDwell(dwell, true, 1000);
    advanceTopEdgeDwell(dwell, true, 1340);
    // This poll comes 510 ms after the start and would open if the pointer were still inside.
    // Because it clears the start, 1680 begins a new dwell: 2000 is 320 ms in, 2090 is 410.
    EXPECT_FALSE(advanceTopEdgeDwell(dwell, false, 1510));
    EXPECT_EQ(dwell, 0u);
    EXPECT_FALSE(advanceTopEdgeDwell(dwell, true, 1680));
    EXPECT_FALSE(advanceTopEdgeDwell(dwell, true, 2000));
    EXPECT_TRUE(advanceTopEdgeDwell(dwell, true, 2090));
}

TEST(TopEdge, GateDecidesBetweenNothingSweepAndTheEdgeTest) {
    struct Row {
        const char* name;
        TopEdgeGateInputs in;
        TopEdgeGate expected;
    };
    // With history on and everything else at its default the gate is Full, so each further row
    // changes one input and shows that it alone is enough to close the gate.
    TopEdgeGateInputs on;
    on.historyOn = true;
    // Changes a copy, so one row's input does not leak into the next.
    auto with = [&](auto change) {
        TopEdgeGateInputs in = on;
        change(in);
        return in;
    };
    const Row rows[] = {
        {"history on, window behind", on, TopEdgeGate::Full},
        {"modal loop", with([](auto& i) { i.modalActive = true; }), TopEdgeGate::SweepOnly},
        {"button pressed", with([](auto& i) { i.buttonPressed = true; }), TopEdgeGate::Nothing},
        {"message box open", with([](auto& i) { i.mainWindowEnabled = false; }), TopEdgeGate::SweepOnly},
        {"notebook page", with([](auto& i) { i.notebookShown = true; }), TopEdgeGate::SweepOnly},
        {"top edge unchecked", with([](auto& i) { i.openAtTopEdge = false; }), TopEdgeGate::SweepOnly},
        {"history paused", with([](auto& i) { i.historyOn = false; }), TopEdgeGate::SweepOnly},
        {"already in front", with([](auto& i) { i.mainWindowInFront = true; }), TopEdgeGate::SweepOnly},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(topEdgeGate(r.in), r.expected);
    }
}
