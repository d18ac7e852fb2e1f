#pragma once
#include <cstdint>

struct WorkArea {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};

struct WindowPosition {
    int32_t x;
    int32_t y;
};

struct ClientSize {
    int32_t width;
    int32_t height;
};

// The scale the first window is sized at: the system DPI, lowered so that the 980 x 614 logical
// client fits the work area with 22 pixels of horizontal and 66 of vertical room. At least 1.
int32_t initialLayoutDpi(int32_t systemDpi, int32_t workWidth, int32_t workHeight);
// The 980 x 614 logical client area in pixels at that DPI.
ClientSize initialClientSize(int32_t layoutDpi);
// Centred in the work area (start-up); divisions truncate toward zero.
WindowPosition centredInWorkArea(const WorkArea& work, int32_t windowWidth, int32_t windowHeight);
// Centred horizontally, touching the top of the work area (hot key and top edge).
WindowPosition topCentreOfWorkArea(const WorkArea& work, int32_t windowWidth);
