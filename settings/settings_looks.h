#pragma once
// How a settings window control looks for its state: colours chosen from the settings palette,
// apart from the drawing so host tests can read the decisions. Colours in GDI order.
#include "settings/palette.h"

#include <cstdint>

enum class SettingsControlKind { Navigation, Item, Action };
SettingsControlKind settingsControlKind(int32_t id);

struct SettingsControlState {
    bool welcomeMode = false;
    bool currentSection = false;  // the shown section's button
    bool pressed = false;
    bool focused = false;
};

//                  | face                               | label
// primary          | accent (divider while pressed)     | onAccent on accent, text on divider
// current section  | control                            | text
// navigation, toggle| the surround                      | text
// item             | control                            | text
// action           | surface                            | text
// A focused control gets a text-coloured ring at its edge, a gap of the surround inside it and the
// face inset within: the ring touches only the surround, whatever the face.
struct SettingsControlLook {
    uint32_t surround;  // what lies around the control on the page
    uint32_t face;
    uint32_t outline;   // the face's own outline
    uint32_t label;
    bool focusRing;
    uint32_t ring;
};
SettingsControlLook settingsControlLook(const SettingsPalette& p, int32_t id, const SettingsControlState& state);
