#include "settings/window_effects.h"

#include "base/muldiv.h"

int32_t effectiveGlass(int32_t glass, bool enableTransparency, bool highContrast) {
    return !enableTransparency || highContrast ? 0 : glass;
}

uint8_t layeredAlpha(int32_t glass) { return static_cast<uint8_t>(255 - mulDiv(glass, 31, 100)); }

WindowEffects windowEffects(int32_t glass, bool enableTransparency, bool highContrast, bool darkAppearance) {
    const int32_t g = effectiveGlass(glass, enableTransparency, highContrast);
    WindowEffects effects{};
    effects.darkTitleBar = darkAppearance;
    effects.backdropType = g > 0 ? kBackdropMainWindow : kBackdropNone;
    effects.cornerPreference = kCornerRound;
    effects.layered = g > 0;
    effects.alpha = g > 0 ? layeredAlpha(g) : 255;
    return effects;
}

bool animationsAllowed(bool reduceMotion, bool clientAreaAnimation, bool highContrast) {
    if (reduceMotion) return false;
    if (!clientAreaAnimation) return false;
    return !highContrast;
}
