#pragma once
#include "ui/draw_win.h"

#include <windows.h>

// The Notebook page around the editor: title, saved state, hint, the editor's card, the counter,
// Save / Copy / Paste / Clear and the status line. Registers the four buttons' hit regions.
void paintNotebookPage(PaintTarget target);
