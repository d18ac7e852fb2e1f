/*
 * Chooses colours and marks by comparing a widget's id with the hovered, selected and pressed ids,
 * and leaves the drawing to the caller. Borders are signed so that kLookNoBorder can share the
 * field with a colour.
 */
#include "ui/widget_looks.h"

static int32_t colourOrNone(bool shown, uint32_t colour) {
    return shown ? static_cast<int32_t>(colour) : kLookNoBorder;
}

BoxLook settingRowLook(const Palette& palette, const InteractionState& state, int32_t id) {
    return {state.hoveredId == id ? palette.activeFill : palette.surface,
            colourOrNone(state.selectedId == id, palette.accent)};
}

ButtonLook pushButtonLook(const Palette& palette, const InteractionState& state, int32_t id, bool primary) {
    const bool pressed = state.pressedId == id;
    ButtonLook look{};
    look.focusRing = state.selectedId == id;
    look.fill = primary ? palette.accent : (state.hoveredId == id ? palette.activeFill : palette.control);
    // A pressed normal button differs by its border and text offset, a pressed primary one by the
    // offset alone.
    look.border = static_cast<int32_t>(pressed || primary ? palette.accent : palette.border);
    look.textColour = primary ? palette.onAccent : palette.text;
    look.textOffsetY = pressed ? 1 : 0;
    return look;
}

RailItemLook railItemLook(const Palette& palette, const InteractionState& state, int32_t id, bool shownPage) {
    const bool keyboard = state.selectedId == id;
    RailItemLook look{};
    look.background = shownPage || keyboard || state.hoveredId == id;
    // Filled in even when background is false, so the caller has to test background before drawing
    // it.
    look.box = {shownPage ? palette.activeFill : palette.surface, colourOrNone(keyboard, palette.accent)};
    look.selectionMark = shownPage;
    look.labelWeight = shownPage ? 600 : 450;
    return look;
}
