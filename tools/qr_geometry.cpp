#include "tools/qr_geometry.h"

#include <algorithm>

bool qrTextLengthFits(size_t units) { return units >= 1 && units <= kQrMaxTextUnits; }

int32_t qrModuleUnits(int32_t side) { return kQrFitUnits / (side + 2 * kQrQuietModules); }

QrPlacement qrPlacement(const LayoutScale& scale, int32_t side) {
    // The largest whole module that keeps the quiet zone inside the fitting square at this scale;
    // at 96 DPI it equals qrModuleUnits.
    const int32_t modules = side + 2 * kQrQuietModules;
    const int32_t module = std::max(1, toPixels(scale, kQrFitUnits) / modules);
    const int32_t half = side * module / 2;
    return {module, toPixels(scale, scale.contentWidth / 2) - half, toPixels(scale, kQrCentreY) - half};
}
