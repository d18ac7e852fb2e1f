/*
 * Checks how setting rows, push buttons and rail items pick colours, borders and text details from
 * a palette and the current interaction state. The state names one hovered, one pressed and one
 * selected id for the whole window, and each look function compares them with the id of the widget
 * being drawn. Nothing is painted: the returned look is compared field by field.
 */
#include "ui/widget_looks.h"

#include <gtest/gtest.h>

namespace {

// Each colour has its own value, so a look that takes the wrong palette entry fails the
// comparison. Two equal colours here would hide such a mix-up.
Palette distinctPalette() {
    Palette p;
    p.background = 0x000001;
    p.rail = 0x000002;
    p.surface = 0x000003;
    p.control = 0x000004;
    p.activeFill = 0x000005;
    p.border = 0x000006;
    p.text = 0x000007;
    p.mutedText = 0x000008;
    p.accent = 0x000009;
    p.onAccent = 0x00000A;
    return p;
}

// An id of -1 matches none of the widgets in these tests and stands for no widget in that state.
InteractionState state(int32_t hovered, int32_t pressed, int32_t selected) {
    InteractionState s;
    s.hoveredId = hovered;
    s.pressedId = pressed;
    s.selectedId = selected;
    return s;
}

}  // namespace

TEST(SettingRowLook, HoverFillsAndKeyboardSelectionOutlines) {
    const Palette p = distinctPalette();
    struct Row {
        InteractionState s;
        uint32_t fill;
        // Signed because it holds either a palette colour or kLookNoBorder, which is why the
        // colours are cast.
        int32_t border;
    };
    const Row rows[] = {
        {state(-1, -1, -1), p.surface, kLookNoBorder},
        {state(54, -1, -1), p.activeFill, kLookNoBorder},
        {state(-1, -1, 54), p.surface, static_cast<int32_t>(p.accent)},
        {state(54, 54, 54), p.activeFill, static_cast<int32_t>(p.accent)},
        {state(55, 55, 55), p.surface, kLookNoBorder},  // another row's state
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.s.hoveredId << "/" << row.s.selectedId);
        // Hover decides the fill and selection the border, independently, so a row with both gets
        // activeFill and an accent outline. Ids of 55 leave row 54 plain.
        const BoxLook look = settingRowLook(p, row.s, 54);
        EXPECT_EQ(look.fill, row.fill);
        EXPECT_EQ(look.border, row.border);
    }
}

TEST(PushButtonLook, FillBorderTextAndRingByState) {
    const Palette p = distinctPalette();
    const auto accent = static_cast<int32_t>(p.accent);
    const auto border = static_cast<int32_t>(p.border);
    struct Row {
        InteractionState s;
        bool primary;
        // Filled by position in the rows: focus ring, fill, border, text colour, vertical text
        // offset. Reordering the fields of ButtonLook would change what the rows mean.
        ButtonLook expected;
    };
    // A plain button shows hover by its fill, and a press by an accent border and text moved down
    // by 1. A primary button already has accent for fill and border, so the text offset is its
    // only sign of a press. The ring follows selection alone in both kinds.
    const Row rows[] = {
        {state(-1, -1, -1), false, {false, p.control, border, p.text, 0}},
        {state(7, -1, -1), false, {false, p.activeFill, border, p.text, 0}},
        {state(7, 7, -1), false, {false, p.activeFill, accent, p.text, 1}},
        {state(-1, -1, 7), false, {true, p.control, border, p.text, 0}},
        {state(-1, -1, -1), true, {false, p.accent, accent, p.onAccent, 0}},
        {state(7, -1, -1), true, {false, p.accent, accent, p.onAccent, 0}},  // keeps accent when hovered
        {state(7, 7, 7), true, {true, p.accent, accent, p.onAccent, 1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.s.hoveredId << "/" << row.s.pressedId << "/" << row.s.selectedId
                                        << " primary " << row.primary);
        const ButtonLook look = pushButtonLook(p, row.s, 7, row.primary);
        EXPECT_EQ(look.focusRing, row.expected.focusRing);
        EXPECT_EQ(look.fill, row.expected.fill);
        EXPECT_EQ(look.border, row.expected.border);
        EXPECT_EQ(look.textColour, row.expected.textColour);
        EXPECT_EQ(look.textOffsetY, row.expected.textOffsetY);
    }
}

TEST(RailItemLook, BackgroundOutlineAndMarkByState) {
    const Palette p = distinctPalette();
    const auto accent = static_cast<int32_t>(p.accent);
    struct Row {
        InteractionState s;
        bool shown;
        bool background;
        uint32_t fill;
        int32_t border;
        bool mark;
        int32_t weight;
    };
    // The shown page sets activeFill, the mark and weight 600; selection adds only the accent
    // outline. Hover, selection or being shown is each enough for a background.
    const Row rows[] = {
        {state(-1, -1, -1), false, false, p.surface, kLookNoBorder, false, 450},
        {state(801, -1, -1), false, true, p.surface, kLookNoBorder, false, 450},
        {state(-1, -1, 801), false, true, p.surface, accent, false, 450},
        {state(-1, -1, -1), true, true, p.activeFill, kLookNoBorder, true, 600},
        {state(801, -1, 801), true, true, p.activeFill, accent, true, 600},
        {state(-1, 801, -1), false, false, p.surface, kLookNoBorder, false, 450},  // pressing alone shows nothing
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.s.hoveredId << "/" << row.s.selectedId << " shown " << row.shown);
        const RailItemLook look = railItemLook(p, row.s, 801, row.shown);
        EXPECT_EQ(look.background, row.background);
        // Without a background the box is not drawn, so its fill and border are left unchecked;
        // those columns are placeholders in such rows.
        if (look.background) {
            EXPECT_EQ(look.box.fill, row.fill);
            EXPECT_EQ(look.box.border, row.border);
        }
        EXPECT_EQ(look.selectionMark, row.mark);
        EXPECT_EQ(look.labelWeight, row.weight);
    }
}
