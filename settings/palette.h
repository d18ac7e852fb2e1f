#pragma once
#include <cstdint>

// Colours are 0xRRGGBB unless said otherwise; GDI order (what GetSysColor returns and GDI calls
// take) has red in the low byte.
uint32_t swapRedBlue(uint32_t colour);

struct Palette {
    uint32_t background = 0;
    uint32_t rail = 0;
    uint32_t surface = 0;
    uint32_t control = 0;
    uint32_t activeFill = 0;
    uint32_t border = 0;
    uint32_t text = 0;
    uint32_t mutedText = 0;
    uint32_t accent = 0;
    uint32_t onAccent = 0;
    bool isDark = false;

    bool operator==(const Palette&) const = default;
};

// The settings window's colours, all in GDI order.
struct SettingsPalette {
    uint32_t background = 0;
    uint32_t sidebar = 0;
    uint32_t surface = 0;
    uint32_t control = 0;
    uint32_t divider = 0;
    uint32_t text = 0;
    uint32_t mutedText = 0;
    uint32_t accent = 0;
    uint32_t onAccent = 0;

    bool operator==(const SettingsPalette&) const = default;
};

extern Palette gPalette;

// System colours as GetSysColor gives them (GDI order); read only in high contrast.
struct SystemColours {
    uint32_t window = 0;
    uint32_t windowText = 0;
    uint32_t highlight = 0;
    uint32_t highlightText = 0;
};

// Everything the colours depend on.
struct AppearanceInputs {
    int32_t theme = 0;
    int32_t accentChoice = 0;
    int32_t tintChoice = 0;
    bool systemDark = false;     // Windows asks apps for dark mode ("AppsUseLightTheme" is 0)
    bool highContrast = false;
    SystemColours system;
};

// High contrast decides by the brightness of the system window colour; otherwise the theme choice.
bool isDarkAppearance(bool systemDark, int32_t theme, bool highContrast, uint32_t systemWindowGdi);
uint32_t backgroundTint(int32_t tintChoice, bool dark);
// The appearance's default blue, in GDI order, that picks the accent column.
uint32_t accentBase(bool dark);
// In and out in GDI order. A dark base (channel sum up to 395) takes the deep column.
uint32_t accentColour(uint32_t baseGdi, int32_t accentChoice, bool highContrast, uint32_t systemHighlightGdi);

Palette paletteFor(const AppearanceInputs& in);

// Contrast ratio of two 0xRRGGBB colours by relative luminance (sRGB), from 1 to 21.
double contrastRatio(uint32_t a, uint32_t b);
SettingsPalette settingsPaletteFor(const AppearanceInputs& in);
