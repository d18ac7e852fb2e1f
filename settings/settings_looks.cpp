/*
 * Sorts a control id into a kind, then picks its colours from the palette by kind and state. The
 * choices build on each other: the surround comes first, the face may copy it, and the outline and
 * label follow the face.
 */
#include "settings/settings_looks.h"

#include "settings/settings_items.h"

SettingsControlKind settingsControlKind(int32_t id) {
    if (id == settings_id::leave || (id >= settings_id::firstSection && id < settings_id::firstSection + kSectionCount))
        return SettingsControlKind::Navigation;
    if (id >= 100) return SettingsControlKind::Item;
    return SettingsControlKind::Action;
}

SettingsControlLook settingsControlLook(const SettingsPalette& p, int32_t id, const SettingsControlState& state) {
    const SettingsControlKind kind = settingsControlKind(id);
    const bool toggle = isToggleItem(id);
    const bool primary = id == settings_id::primary;
    SettingsControlLook look{};
    // On the welcome page the buttons lie on the card, which is painted in the surface colour.
    look.surround = p.surface;
    if (!state.welcomeMode)
        look.surround = kind == SettingsControlKind::Navigation ? p.sidebar
                        : kind == SettingsControlKind::Item     ? p.surface
                                                                : p.background;
    look.face = p.surface;
    if (primary) look.face = p.accent;
    else if (state.currentSection) look.face = p.control;
    else if (kind == SettingsControlKind::Navigation || toggle) look.face = look.surround;
    else if (kind == SettingsControlKind::Item) look.face = p.control;
    // Comes after the face choices so that pressing overrides them, and before the outline, which
    // copies the result.
    if (state.pressed) look.face = p.divider;
    look.outline = look.face;
    if (!toggle && !primary && kind != SettingsControlKind::Navigation) look.outline = p.divider;
    // onAccent is made for the accent fill only; on the pressed face the plain text reads.
    look.label = primary && !state.pressed ? p.onAccent : p.text;
    look.focusRing = state.focused;
    look.ring = p.text;
    return look;
}
