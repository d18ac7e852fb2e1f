#pragma once
#include "ui/draw_win.h"

#include <windows.h>

// The Clipboard page (page 0): state card, search, paste mode and the history list five rows at a
// time. Rebuilds gList.visibleClips from the history and registers every hit region while it draws.
// The viewport origin is the content origin.
void paintClipboardPage(PaintTarget target);
