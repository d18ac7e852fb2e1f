#pragma once
#include <cstdint>

// Three coordinate spaces: device pixels of the client area; logical units of 1/96 inch at
// layoutDpi; content coordinates, whose origin is the content origin, whose y is logical and whose
// x is in design units of a 538-wide content area (x < 0, the rail, stays logical).
struct LayoutScale {
    int32_t layoutDpi = 96;      // never below 1, so no conversion divides by zero
    int32_t contentLeft = 0;     // pixels; the rail's width
    int32_t contentTop = 0;      // pixels; 0 .. toPixels(24)
    int32_t contentWidth = 538;  // logical units; never below 538
};

// The one the main window lays out and paints with.
extern LayoutScale gLayout;

inline constexpr int32_t kDesignWidth = 538;
inline constexpr int32_t kDesignHeight = 614;
inline constexpr int32_t kFullScaleMinWidth = 610;
inline constexpr int32_t kMaxTopMargin = 24;
inline constexpr int32_t kNarrowRailWidth = 58;
inline constexpr int32_t kWideRailMin = 190;
inline constexpr int32_t kWideRailMax = 245;
inline constexpr int32_t kNarrowRailMaxClientWidth = 744;  // logical client widths up to this force the narrow rail
inline constexpr int32_t kNarrowDrawnBelow = 100;          // rails narrower than this show icons only

int32_t toPixels(const LayoutScale& scale, int32_t logical);
int32_t toLogical(const LayoutScale& scale, int32_t pixels);
int32_t stretchX(const LayoutScale& scale, int32_t designX);
int32_t stretchXSigned(const LayoutScale& scale, int32_t x);
int32_t railWidth(const LayoutScale& scale);

// The same over gLayout, for painters.
int32_t toPixels(int32_t logical);
int32_t toLogical(int32_t pixels);
int32_t stretchX(int32_t designX);
int32_t stretchXSigned(int32_t x);

// Text only, never boxes: 100, 110 or 120 % for textSize 0, 1, 2.
int32_t scaleTextSize(int32_t size, int32_t textSize);

// The layout pass for a client area of the given pixel size on a window of windowDpi.
// The two sizes are the unsigned 16-bit halves of WM_SIZE's lParam.
void updateLayout(LayoutScale& scale, int32_t windowDpi, uint16_t clientWidth, uint16_t clientHeight,
                  bool narrowRail);

struct ContentPoint {
    int32_t x;
    int32_t y;
};

ContentPoint toContentPoint(const LayoutScale& scale, int32_t px, int32_t py);
ContentPoint toContentPoint(int32_t px, int32_t py);
