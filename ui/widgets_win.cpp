/*
 * Draws the widgets with gPalette and the looks chosen from gInteraction, and records hit regions,
 * shown texts and the status hint along the way. A region therefore exists for a widget once its
 * draw function has run in that frame. Later shapes cover earlier ones, so the order of the fills
 * and labels matters.
 */
#include "ui/widgets_win.h"

#include "settings/palette.h"
#include "ui/draw_win.h"
#include "ui/hit_list.h"
#include "ui/interaction_state.h"
#include "ui/widget_looks.h"
#include "ui/widget_text.h"

#include <string>

void drawSettingRow(PaintTarget target, int32_t id, int32_t y, std::u16string_view title, std::u16string_view description,
                    std::u16string_view value) {
    const BoxLook card = settingRowLook(gPalette, gInteraction, id);
    fillRoundRect(target, 22, y, 494, 72, 4, card.fill, card.border);
    drawLabel(target, title, 39, y + 9, 327, 26, 15, gPalette.text, 550, Align::Left);
    drawLabel(target, description, 39, y + 35, 327, 25, 13, gPalette.mutedText, 500, Align::Left);
    // The whole card is the element; the value box has no region of its own.
    addHitRegion({id, {22, y, 516, y + 72}, settingRowLabel(title, value)});
    // Comes after the card, which would otherwise cover it. It is centred in the height: 19 + 34 +
    // 19 is 72.
    fillRoundRect(target, 378, y + 19, 122, 34, 4, gPalette.control, static_cast<int32_t>(gPalette.border));
    drawLabel(target, value, 382, y + 19, 114, 34, 14, gPalette.text, 450, Align::Centre);
}

void drawPushButton(PaintTarget target, int32_t id, std::u16string_view label, int32_t x, int32_t y, int32_t w, int32_t h,
                    bool primary) {
    // Covers the body alone; the focus ring, 3 units wider on each side, lies outside it.
    addHitRegion({id, {x, y, x + w, y + h}, std::u16string(label)});
    const ButtonLook look = pushButtonLook(gPalette, gInteraction, id, primary);
    // Drawn before the body so that a 3-unit frame with a text-coloured outline shows around it.
    if (look.focusRing)
        fillRoundRect(target, x - 3, y - 3, w + 6, h + 6, 12, gPalette.background, static_cast<int32_t>(gPalette.text));
    fillRoundRect(target, x, y, w, h, 4, look.fill, look.border);
    // The press offset moves the label but not the body or the hit region.
    drawLabel(target, label, x + 4, y + look.textOffsetY, w - 8, h, 14, look.textColour, 450, Align::Centre);
}

void drawShownLabel(PaintTarget target, std::u16string_view text, int32_t x, int32_t y, int32_t w, int32_t h,
                    int32_t size, uint32_t colour, int32_t weight, Align alignment) {
    drawLabel(target, text, x, y, w, h, size, colour, weight, alignment);
    addShownText({x, y, x + w, y + h}, text);
}

void drawStatusLine(PaintTarget target, std::u16string_view hint) {
    // Stored even while a message is drawn in its place, so the hit list has the hint either way.
    gHitList.statusLineHint.assign(hint);
    drawLabel(target, statusLineText(statusText, hint), 20, 568, 498, 32, 12, gPalette.mutedText, 500, Align::Centre);
}
