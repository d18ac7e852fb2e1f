/*
 * Picks a history row's card colours by comparing its use command with the hovered and selected
 * ids, and spaces the rows evenly.
 */
#include "history/clip_page_look.h"

#include "base/command_ids.h"

BoxLook clipRowCardLook(const Palette& palette, const InteractionState& state, int32_t row) {
    const int32_t id = cmd::useClipRow + row;
    return {state.hoveredId == id ? palette.control : palette.surface,
            static_cast<int32_t>(state.selectedId == id ? palette.accent : palette.border)};
}

int32_t clipRowTop(int32_t row) { return 251 + 55 * row; }
