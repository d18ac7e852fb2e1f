#include "tools/notebook_page_win.h"

#include "base/command_ids.h"
#include "settings/palette.h"
#include "tools/note_format.h"
#include "tools/notebook_win.h"
#include "ui/draw_win.h"
#include "ui/widgets_win.h"

void paintNotebookPage(PaintTarget target) {
    drawLabel(target, u"Notebook", 22, 10, 320, 44, 26, gPalette.text, 600, Align::Left);
    drawLabel(target, gNotebook.noteDirty ? u"Unsaved changes" : u"Private note", 327, 10, 189, 44, 14,
              gPalette.mutedText, 500, Align::Right);
    drawLabel(target, u"Save your note to keep it after closing.", 22, 60, 494, 32, 14, gPalette.mutedText, 500,
              Align::Left);
    // The edit control lies inside this card.
    fillRoundRect(target, 22, 109, 494, 346, 8, gPalette.surface, static_cast<int32_t>(gPalette.border));
    if (!gNotebook.noteEditor)
        drawLabel(target, u"Notebook editor unavailable.", 40, 250, 450, 150, 14, gPalette.text, 500, Align::Left);
    drawCaption(target, noteCounterText(gNotebook.noteText.size()), 26, 468, 220, gPalette.mutedText);
    drawPushButton(target, cmd::saveNote, u"Save", 22, 506, 116, 45, true);
    drawPushButton(target, cmd::copyNote, u"Copy", 148, 506, 116, 45, false);
    drawPushButton(target, cmd::pasteIntoNote, u"Paste", 274, 506, 116, 45, false);
    drawPushButton(target, cmd::clearNote, u"Clear", 400, 506, 116, 45, false);
    drawStatusLine(target, u"One saved note \u2022 encrypted with your Windows account");
}
