#pragma once
#include <cstdint>

// Opening the window by resting the pointer at the top centre of a monitor. Everything here is in
// physical screen pixels; the poll (timer 1, every 170 ms) feeds it what it read from the system.

inline constexpr int32_t kTopEdgeMaxDepth = 2;         // pointer y at most monitor top + 2
inline constexpr int32_t kTopEdgeHalfWidth = 79;       // within 79 pixels of the monitor's centre
inline constexpr uint64_t kTopEdgeDwellMs = 400;       // opens once more than this has passed

struct MonitorBounds {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};

struct ScreenPoint {
    int32_t x;
    int32_t y;
};

// What the poll may do this tick, from the shell's state.
struct TopEdgeGateInputs {
    bool modalActive = false;
    bool buttonPressed = false;       // pressedId != -1: a click on the window is in progress
    bool mainWindowEnabled = true;    // false while a message box or owned dialog is open
    bool notebookShown = false;
    bool openAtTopEdge = true;
    bool historyOn = false;
    bool mainWindowInFront = false;
};

enum class TopEdgeGate {
    Nothing,    // neither the sweep nor the edge test; the dwell is kept
    SweepOnly,  // expire old clips, keep the dwell
    Full,       // sweep, then the edge test
};

TopEdgeGate topEdgeGate(const TopEdgeGateInputs& in);

// The zone: at most 2 pixels below the monitor's top, within 79 pixels of its centre
// ((left + right) / 2), and the left button neither held nor pressed since the last query.
bool inTopEdgeZone(ScreenPoint pointer, const MonitorBounds& monitor, int16_t leftButtonAsyncState);

// One tick of the dwell. dwellStart is 0 when the pointer is not dwelling. True when the window
// should open now; the dwell then starts over.
bool advanceTopEdgeDwell(uint64_t& dwellStart, bool inZone, uint64_t now);
