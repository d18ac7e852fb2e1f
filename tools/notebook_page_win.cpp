#include "tools/notebook_page_win.h"

#include "base/command_ids.h"
#include "settings/palette.h"
#include "tools/note_format.h"
#include "tools/notebook_win.h"
#include "ui/draw_win.h"
#include "ui/widgets_win.h"

void paintNotebookPage(HDC dc) {
    drawLabel(dc, u"Notebook", 22, 10, 320, 44, 26, gPalette.text, 600, Align::Left);
    drawLabel(dc, gNotebook.noteDirty ? u"Unsaved changes" : u"Private note", 327, 10, 189, 44, 14,
              gPalette.mutedText, 500, Align::Right);
    drawLabel(dc, u"Save your note to keep it after closing.", 22, 60, 494, 32, 14, gPalette.mutedText, 500,
              Align::Left);
    // The edit control lies inside this card.
    fillRoundRect(dc, 22, 109, 494, 346, 8, gPalette.surface, static_cast<int32_t>(gPalette.border));
    if (!gNotebook.noteEditor)
        drawLabel(dc, u"Notebook editor unavailable.", 40, 250, 450, 150, 14, gPalette.text, 500, Align::Left);
    drawCaption(dc, noteCounterText(gNotebook.noteText.size()), 26, 468, 220, gPalette.mutedText);
    drawPushButton(dc, cmd::saveNote, u"Save", 22, 506, 116, 45, true);
    drawPushButton(dc, cmd::copyNote, u"Copy", 148, 506, 116, 45, false);
    drawPushButton(dc, cmd::pasteIntoNote, u"Paste", 274, 506, 116, 45, false);
    drawPushButton(dc, cmd::clearNote, u"Clear", 400, 506, 116, 45, false);
    drawStatusLine(dc, u"One saved note \u2022 encrypted with your Windows account");
}
