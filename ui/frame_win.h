#pragma once
// The window frame: background, page content and the navigation rail, and the Actions
// menu that offers every element of the frame.
#include "base/command_ids.h"
#include "ui/draw_win.h"
#include "ui/rail_layout.h"

#include <windows.h>

#include <cstdint>

// Draws the content of the page shown; the viewport origin is the content origin while it runs.
using PagePainter = void (*)(PaintTarget target);

// Draws one complete frame into the off-screen context of WM_PAINT and fills gHitList (page content,
// drawn by paintPage, first, then the rail from top to bottom). The viewport origin is (0, 0) on
// entry and on return.
void paintFrame(HDC dc, int32_t width, int32_t height, PagePainter paintPage);
// One rail item of the frame being painted, with its hit region.
void drawRailItem(PaintTarget target, const RailGeometry& rail, const RailItem& item);
// Command 880: every element of the current frame in a popup menu. Returns the chosen element's
// command (now also the keyboard selection) for the caller to run, or kNoCommand.
CommandId showActionsMenu();
