/*
 * Turns the appearance choices and system colours into two colour sets, one in 0xRRGGBB and one in
 * GDI order, without calling the system itself. Both builders first settle light or dark, then
 * take tint and accent from the same helpers, so the two sets agree on them. In high contrast the
 * system's own colours replace the table colours.
 */
#include "settings/palette.h"

#include <algorithm>
#include <cmath>

Palette gPalette;

// Swapping twice gives the colour back, so the same call converts in either direction.
uint32_t swapRedBlue(uint32_t colour) {
    return ((colour & 0xFFu) << 16) | (colour & 0xFF00u) | ((colour >> 16) & 0xFFu);
}

static uint32_t channelSum(uint32_t colour) {
    return (colour & 0xFFu) + ((colour >> 8) & 0xFFu) + ((colour >> 16) & 0xFFu);
}

bool isDarkAppearance(bool systemDark, int32_t theme, bool highContrast, uint32_t systemWindowGdi) {
    // The channel sum runs from 0 to 765, so 381 is just under half: a white window (765) counts
    // as light, a black one (0) as dark. The theme choice has no say here.
    if (highContrast) return channelSum(systemWindowGdi) <= 381;
    if (theme == 1) return false;
    if (theme == 2) return true;
    return systemDark;
}

// Choices are folded into range on load; indexing folds the same way so a stray value cannot
// read past a table.
uint32_t backgroundTint(int32_t tintChoice, bool dark) {
    static constexpr uint32_t light[4] = {0xF5F5F5, 0xEFF4FB, 0xF9F2EB, 0xECF6F1};
    static constexpr uint32_t darkTints[4] = {0x282828, 0x1B2534, 0x312820, 0x192D29};
    // The cast comes first so that a negative choice also lands in the table: -1 gives 3, and 4
    // gives 0.
    const uint32_t i = static_cast<uint32_t>(tintChoice) & 3u;
    return dark ? darkTints[i] : light[i];
}

uint32_t accentBase(bool dark) { return swapRedBlue(dark ? 0x50A9E7u : 0x0067B4u); }

uint32_t accentColour(uint32_t baseGdi, int32_t accentChoice, bool highContrast, uint32_t systemHighlightGdi) {
    static constexpr uint32_t deep[5] = {0x006D4E, 0x5C3AB0, 0x006D5E, 0xA6355D, 0x8F4D00};
    static constexpr uint32_t bright[5] = {0x5CD9AE, 0xBBA7FF, 0x5ADAC1, 0xFF9BC2, 0xFFB964};
    if (highContrast) return systemHighlightGdi;
    const uint32_t i = static_cast<uint32_t>(accentChoice) % 5u;
    // The light base sums to 0 + 103 + 180 = 283 and takes the deep column; the dark base sums to
    // 80 + 169 + 231 = 480 and takes the bright one. Byte order does not change the sum.
    return swapRedBlue(channelSum(baseGdi) <= 395 ? deep[i] : bright[i]);
}

Palette paletteFor(const AppearanceInputs& in) {
    Palette p;
    const bool dark = isDarkAppearance(in.systemDark, in.theme, in.highContrast, in.system.window);
    p.isDark = dark;
    p.background = backgroundTint(in.tintChoice, dark);
    p.rail = dark ? 0x383838 : 0xEBEBEB;
    p.surface = dark ? 0x343434 : 0xFFFFFF;
    p.control = dark ? 0x414141 : 0xFFFFFF;
    p.activeFill = dark ? 0x505050 : 0xDEDEDE;
    p.border = dark ? 0x454545 : 0xE4E4E4;
    p.text = dark ? 0xFAFAFA : 0x1B1B1B;
    p.mutedText = dark ? 0xC2C2C2 : 0x595959;
    p.onAccent = dark ? 0x101010 : 0xFFFFFF;
    // accentColour answers in GDI order, while this palette is 0xRRGGBB, hence the swap back.
    p.accent = swapRedBlue(accentColour(accentBase(dark), in.accentChoice, in.highContrast, in.system.highlight));
    // Runs last because it overwrites the table colours set above; isDark keeps the value judged
    // from the window colour.
    if (in.highContrast) {
        const uint32_t window = swapRedBlue(in.system.window);
        const uint32_t windowText = swapRedBlue(in.system.windowText);
        p.background = p.rail = p.surface = p.control = p.activeFill = window;
        p.border = p.text = p.mutedText = windowText;
        p.accent = swapRedBlue(in.system.highlight);
        p.onAccent = swapRedBlue(in.system.highlightText);
    }
    return p;
}

SettingsPalette settingsPaletteFor(const AppearanceInputs& in) {
    SettingsPalette p;
    const bool dark = isDarkAppearance(in.systemDark, in.theme, in.highContrast, in.system.window);
    if (in.highContrast) {
        p.background = p.sidebar = p.surface = p.control = in.system.window;
        p.text = p.mutedText = p.divider = in.system.windowText;
    } else {
        p.background = swapRedBlue(backgroundTint(in.tintChoice, dark));
        p.sidebar = swapRedBlue(dark ? 0x1F1F21 : 0xECECEE);
        p.surface = swapRedBlue(dark ? 0x323235 : 0xFFFFFF);
        p.control = swapRedBlue(dark ? 0x414145 : 0xF6F6F8);
        p.divider = swapRedBlue(dark ? 0x46464B : 0xDDDDDF);
        p.text = swapRedBlue(dark ? 0xF7F7F8 : 0x171719);
        p.mutedText = swapRedBlue(dark ? 0xC6C6CC : 0x51515A);
    }
    p.accent = accentColour(accentBase(dark), in.accentChoice, in.highContrast, in.system.highlight);
    p.onAccent = in.highContrast ? in.system.highlightText : swapRedBlue(dark ? 0x171719 : 0xFFFFFF);
    return p;
}

static double linearChannel(uint32_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

static double relativeLuminance(uint32_t colour) {
    return 0.2126 * linearChannel((colour >> 16) & 0xFFu) + 0.7152 * linearChannel((colour >> 8) & 0xFFu) +
           0.0722 * linearChannel(colour & 0xFFu);
}

double contrastRatio(uint32_t a, uint32_t b) {
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    // The 0.05 keeps the divisor above zero for black: white on black gives 1.05 / 0.05 = 21, and
    // equal colours give 1. Argument order does not matter.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
