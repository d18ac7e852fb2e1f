#pragma once
#include <cstdint>

// What applyWindowEffects sets on a top-level window, decided without touching it.
struct WindowEffects {
    bool darkTitleBar;           // DWMWA_USE_IMMERSIVE_DARK_MODE
    int32_t backdropType;        // DWMWA_SYSTEMBACKDROP_TYPE: 2 main window, 1 none
    int32_t cornerPreference;    // DWMWA_WINDOW_CORNER_PREFERENCE: 2 round
    // Top-level windows only: layered with this alpha, or not layered (alpha 255 before the style
    // is removed, so the window is fully opaque again).
    bool layered;
    uint8_t alpha;
};

inline constexpr int32_t kBackdropNone = 1;
inline constexpr int32_t kBackdropMainWindow = 2;
inline constexpr int32_t kCornerRound = 2;

// Glass is off when Windows transparency is off or high contrast is on, whatever the choice says.
int32_t effectiveGlass(int32_t glass, bool enableTransparency, bool highContrast);
// 255 at 0 % down to 224 at 100 %.
uint8_t layeredAlpha(int32_t glass);
WindowEffects windowEffects(int32_t glass, bool enableTransparency, bool highContrast, bool darkAppearance);

bool animationsAllowed(bool reduceMotion, bool clientAreaAnimation, bool highContrast);
