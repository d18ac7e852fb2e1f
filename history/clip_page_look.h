#pragma once
#include "settings/palette.h"
#include "ui/interaction_state.h"
#include "ui/widget_looks.h"

#include <cstdint>

// A history row's card: control under the mouse, else surface; accent outline when the row's use
// command is keyboard-selected, else the ordinary border.
BoxLook clipRowCardLook(const Palette& palette, const InteractionState& state, int32_t row);

// Top of row r (0..4): 251, 306, 361, 416, 471.
int32_t clipRowTop(int32_t row);
