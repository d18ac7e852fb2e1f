#pragma once
#include <cstdint>

// Command ids the widgets read while drawing; -1 for none. An id that is no longer drawn simply
// matches nothing.
struct InteractionState {
    int32_t hoveredId = -1;
    int32_t pressedId = -1;
    int32_t selectedId = -1;  // keyboard selection: Tab, Enter and Space
};

extern InteractionState gInteraction;
