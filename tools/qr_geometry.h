#pragma once
// Where the QR symbol's modules go on the Capture page. Every module gets the same whole number of
// pixels: modules sized in logical units and rounded edge by edge come out one and two pixels wide
// alternately at small scales, which cameras misread.
#include "ui/layout_scale.h"

#include <cstddef>
#include <cstdint>

// Clipboard texts of 1 to 500 code units are encoded.
inline constexpr size_t kQrMaxTextUnits = 500;
bool qrTextLengthFits(size_t units);

// The symbol plus a four-module quiet zone on each side fits in this many logical units, centred on
// the white square at (content width / 2, kQrCentreY).
inline constexpr int32_t kQrFitUnits = 376;
inline constexpr int32_t kQrCentreY = 290;
inline constexpr int32_t kQrQuietModules = 4;

// The module size in logical units at 96 DPI: 376 / (side + 8), rounded down (12 for side 21).
int32_t qrModuleUnits(int32_t side);

// Pixels relative to the content origin.
struct QrPlacement {
    int32_t modulePixels;  // every module's width and height, at least 1
    int32_t left;          // of module (0, 0)
    int32_t top;
};

QrPlacement qrPlacement(const LayoutScale& scale, int32_t side);
