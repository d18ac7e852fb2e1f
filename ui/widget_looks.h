#pragma once
// How a widget looks for the interaction state of the frame being painted: fills,
// borders and marks chosen from palette slots. Kept apart from the drawing so host tests can read
// the decisions.
#include "settings/palette.h"
#include "ui/interaction_state.h"

#include <cstdint>

inline constexpr int32_t kLookNoBorder = -1;

struct BoxLook {
    uint32_t fill;
    int32_t border;  // palette colour or kLookNoBorder
};

// Setting row: activeFill under the mouse, accent outline when keyboard-selected.
BoxLook settingRowLook(const Palette& palette, const InteractionState& state, int32_t id);

//            | fill                          | border                 | text
// primary    | accent (also when hovered)    | accent                 | onAccent
// normal     | activeFill hovered, control   | accent pressed, border | text
// The focus ring (selectedId) is drawn first; a pressed button's text moves down one unit.
struct ButtonLook {
    bool focusRing;
    uint32_t fill;
    int32_t border;
    uint32_t textColour;
    int32_t textOffsetY;
};
ButtonLook pushButtonLook(const Palette& palette, const InteractionState& state, int32_t id, bool primary);

//                      | background          | border
// shown page           | activeFill          | accent when keyboard-selected
// hovered or selected  | surface             | accent when keyboard-selected
// otherwise            | none                |
struct RailItemLook {
    bool background;
    BoxLook box;
    bool selectionMark;  // accent bar at the left edge, shown page only
    int32_t labelWeight;
};
RailItemLook railItemLook(const Palette& palette, const InteractionState& state, int32_t id, bool shownPage);
