/*
 * Paints the Notebook page around the edit control, reading gNotebook afresh on each call and
 * changing nothing in it. The label, counter and status line therefore show the state at the time
 * of painting.
 */
#include "tools/notebook_page_win.h"

#include "base/command_ids.h"
#include "settings/palette.h"
#include "tools/note_format.h"
#include "tools/notebook_win.h"
#include "ui/draw_win.h"
#include "ui/hit_list.h"
#include "ui/widgets_win.h"

#include <string>
#include <string_view>

namespace {

std::u16string_view stateText() {
    // Unsaved edits win when both flags are set; the status line tests savedNoteUnreadable alone
    // and still reports the unreadable note.
    if (gNotebook.noteDirty) return u"Unsaved changes";
    return gNotebook.savedNoteUnreadable ? u"Saved note unreadable" : u"Private note";
}

}  // namespace

void paintNotebookPage(PaintTarget target) {
    drawLabel(target, u"Notebook", 22, 10, 320, 44, 26, gPalette.text, 600, Align::Left);
    drawShownLabel(target, stateText(), 327, 10, 189, 44, 14, gPalette.mutedText, 500, Align::Right);
    drawShownLabel(target, u"Save your note to keep it after closing.", 22, 60, 494, 32, 14, gPalette.mutedText, 500,
               Align::Left);
    // The edit control lies inside this card.
    fillRoundRect(target, 22, 109, 494, 346, 8, gPalette.surface, static_cast<int32_t>(gPalette.border));
    if (!gNotebook.noteEditor)
        drawShownLabel(target, u"Notebook editor unavailable.", 40, 250, 450, 150, 14, gPalette.text, 500, Align::Left);
    // Counts code units, so a CR LF break adds 2: "ab", a break and "c" show "5 / 4096".
    const std::u16string counter = noteCounterText(gNotebook.noteText.size());
    drawCaption(target, counter, 26, 468, 220, gPalette.mutedText);
    // Given as corners, here right 246 and bottom 490; it has to move together with the caption
    // above.
    addShownText({26, 468, 26 + 220, 468 + 22}, counter);  // drawCaption's box
    // Four buttons 116 wide with gaps of 10 end at 516, the card's right edge.
    drawPushButton(target, cmd::saveNote, u"Save", 22, 506, 116, 45, true);
    drawPushButton(target, cmd::copyNote, u"Copy", 148, 506, 116, 45, false);
    drawPushButton(target, cmd::pasteIntoNote, u"Paste", 274, 506, 116, 45, false);
    drawPushButton(target, cmd::clearNote, u"Clear", 400, 506, 116, 45, false);
    drawStatusLine(target, gNotebook.savedNoteUnreadable
                           ? u"The saved note could not be read. It stays until you replace it."
                           : u"One saved note \u2022 encrypted with your Windows account");
}
