#include "app/window_placement.h"

#include "base/muldiv.h"

#include <algorithm>

static constexpr int32_t kInitialClientWidth = 980;
static constexpr int32_t kInitialClientHeight = 614;

int32_t initialLayoutDpi(int32_t systemDpi, int32_t workWidth, int32_t workHeight) {
    const int32_t dpi = std::min({systemDpi, mulDiv(workHeight - 66, 96, kInitialClientHeight),
                                  mulDiv(workWidth - 22, 96, kInitialClientWidth)});
    // A work area too small for any scale would give 0 and every later conversion would divide by it.
    return std::max(dpi, 1);
}

ClientSize initialClientSize(int32_t layoutDpi) {
    return {mulDiv(kInitialClientWidth, layoutDpi, 96), mulDiv(kInitialClientHeight, layoutDpi, 96)};
}

WindowPosition centredInWorkArea(const WorkArea& work, int32_t windowWidth, int32_t windowHeight) {
    return {(work.left + work.right - windowWidth) / 2, (work.top + work.bottom - windowHeight) / 2};
}

WindowPosition topCentreOfWorkArea(const WorkArea& work, int32_t windowWidth) {
    return {(work.left + work.right - windowWidth) / 2, work.top};
}
