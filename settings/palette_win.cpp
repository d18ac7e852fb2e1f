/*
 * Gathers the preferences and the Windows appearance state afresh on each call, lets the portable
 * palette and effect functions decide, and applies the outcome to a window through DWM attributes
 * and the layered style. computePalette replaces the shared gPalette, while the settings window's
 * colours are returned without touching it. Nothing here listens for changes, so a new preference
 * or system colour shows only after a caller asks again.
 */
#include "settings/palette_win.h"

#include "base/utf16_win.h"
#include "settings/palette.h"
#include "settings/preferences.h"
#include "settings/window_effects.h"

#include <dwmapi.h>

namespace {

// Older SDK headers lack these two attribute numbers.
constexpr DWORD kDwmUseImmersiveDarkMode = 20;    // DWMWA_USE_IMMERSIVE_DARK_MODE
constexpr DWORD kDwmSystemBackdropType = 38;      // DWMWA_SYSTEMBACKDROP_TYPE
constexpr DWORD kDwmWindowCornerPreference = 33;  // DWMWA_WINDOW_CORNER_PREFERENCE

uint32_t readPersonalizeDword(const wchar_t* name, uint32_t defaultValue) {
    const std::wstring key = toWide(kPersonalizeKeyPath);
    DWORD value = 0;
    DWORD size = sizeof value;
    // The type filter makes a value that is not a DWORD fail as well, so it gives the default just
    // like a missing one.
    if (RegGetValueW(HKEY_CURRENT_USER, key.c_str(), name, RRF_RT_REG_DWORD, nullptr, &value, &size) != ERROR_SUCCESS)
        return defaultValue;
    return value;
}

bool windowsAsksForDark() { return readPersonalizeDword(L"AppsUseLightTheme", 1) == 0; }

SystemColours systemColours() {
    return {GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_WINDOWTEXT), GetSysColor(COLOR_HIGHLIGHT),
            GetSysColor(COLOR_HIGHLIGHTTEXT)};
}

// All three attributes take 4-byte values; the results are ignored (older Windows versions do not
// know some of them, and Wine accepts every one without any visible effect).
void setDwmDword(HWND window, DWORD attribute, DWORD value) {
    DwmSetWindowAttribute(window, attribute, &value, sizeof value);
}

}  // namespace

bool isHighContrast() {
    HIGHCONTRASTW info{};
    static_assert(sizeof info == 16, "SPI_GETHIGHCONTRAST gets a 16-byte HIGHCONTRASTW (64-bit layout)");
    // Windows checks this size, so it has to be set before the call.
    info.cbSize = sizeof info;
    if (!SystemParametersInfoW(SPI_GETHIGHCONTRAST, info.cbSize, &info, 0)) return false;
    return (info.dwFlags & HCF_HIGHCONTRASTON) != 0;
}

bool systemPrefersDark() {
    const bool highContrast = isHighContrast();
    // The window colour counts only in high contrast, so the 0 passed otherwise is never judged.
    return isDarkAppearance(windowsAsksForDark(), gPreferences.theme, highContrast,
                            highContrast ? GetSysColor(COLOR_WINDOW) : 0);
}

namespace {

AppearanceInputs appearanceNow() {
    AppearanceInputs in;
    in.theme = gPreferences.theme;
    in.accentChoice = gPreferences.accentChoice;
    in.tintChoice = gPreferences.tintChoice;
    in.systemDark = windowsAsksForDark();
    in.highContrast = isHighContrast();
    in.system = systemColours();
    return in;
}

}  // namespace

void computePalette(HWND window) {
    gPalette = paletteFor(appearanceNow());
    // Without a window the palette is still computed; only the title bar step is skipped.
    if (window) setDwmDword(window, kDwmUseImmersiveDarkMode, gPalette.isDark ? 1 : 0);
}

void applyWindowEffects(HWND window) {
    if (!window) return;
    const bool transparency = readPersonalizeDword(L"EnableTransparency", 1) != 0;
    const WindowEffects effects =
        windowEffects(gPreferences.glass, transparency, isHighContrast(), systemPrefersDark());
    setDwmDword(window, kDwmUseImmersiveDarkMode, effects.darkTitleBar ? 1 : 0);
    setDwmDword(window, kDwmSystemBackdropType, static_cast<DWORD>(effects.backdropType));
    setDwmDword(window, kDwmWindowCornerPreference, static_cast<DWORD>(effects.cornerPreference));
    // A child window gets the attributes above but keeps its extended style, so it is never made
    // translucent here.
    if (GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD) return;

    const LONG_PTR exStyle = GetWindowLongPtrW(window, GWL_EXSTYLE);
    if (effects.layered) {
        // The style has to be on before the alpha is set, since SetLayeredWindowAttributes fails
        // on a window without it. The alpha is set on each call, so a changed glass value reaches
        // a window that is already layered.
        if (!(exStyle & WS_EX_LAYERED)) SetWindowLongPtrW(window, GWL_EXSTYLE, exStyle | WS_EX_LAYERED);
        SetLayeredWindowAttributes(window, 0, effects.alpha, LWA_ALPHA);
    } else if (exStyle & WS_EX_LAYERED) {
        // Full opacity is restored while the window is still layered, because the call would fail
        // once the style is gone.
        SetLayeredWindowAttributes(window, 0, 255, LWA_ALPHA);
        SetWindowLongPtrW(window, GWL_EXSTYLE, exStyle & ~static_cast<LONG_PTR>(WS_EX_LAYERED));
    }
}

SettingsPalette currentSettingsPalette() { return settingsPaletteFor(appearanceNow()); }

bool animationsAllowed() {
    BOOL clientAnimation = TRUE;  // a failed call counts as on
    SystemParametersInfoW(SPI_GETCLIENTAREAANIMATION, 0, &clientAnimation, 0);
    // The overload with three arguments decides; this one only collects its inputs.
    return animationsAllowed(gPreferences.reduceMotion, clientAnimation != FALSE, isHighContrast());
}
