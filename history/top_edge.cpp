#include "history/top_edge.h"

TopEdgeGate topEdgeGate(const TopEdgeGateInputs& in) {
    // No row vanishes under a held mouse button.
    if (in.buttonPressed) return TopEdgeGate::Nothing;
    // Expired clips go whether history is on or paused, and also while a menu or dialog of the
    // program is open (which may be for minutes); row commands act only on the clip they showed.
    if (in.modalActive || !in.mainWindowEnabled || in.notebookShown || !in.openAtTopEdge || !in.historyOn ||
        in.mainWindowInFront)
        return TopEdgeGate::SweepOnly;
    return TopEdgeGate::Full;
}

bool inTopEdgeZone(ScreenPoint pointer, const MonitorBounds& monitor, int16_t leftButtonAsyncState) {
    if (leftButtonAsyncState != 0) return false;
    if (pointer.y > monitor.top + kTopEdgeMaxDepth) return false;
    // 64-bit so monitors far out on a large virtual desktop cannot overflow the sum.
    const int64_t centre = (int64_t(monitor.left) + monitor.right) / 2;
    const int64_t offset = int64_t(pointer.x) - centre;
    return offset >= -kTopEdgeHalfWidth && offset <= kTopEdgeHalfWidth;
}

bool advanceTopEdgeDwell(uint64_t& dwellStart, bool inZone, uint64_t now) {
    if (!inZone) {
        dwellStart = 0;
        return false;
    }
    if (dwellStart == 0) {
        dwellStart = now;
        return false;
    }
    if (now - dwellStart > kTopEdgeDwellMs) {
        dwellStart = 0;
        return true;
    }
    return false;
}
