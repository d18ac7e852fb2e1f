#pragma once
// The page content of the frame. The viewport origin is the content origin while these run.
#include "ui/draw_win.h"

#include <windows.h>

#include <string_view>

// The page shown: the Clipboard page, the Notebook page or one of the tool pages.
void paintPage(PaintTarget target);

// The header shared by the Capture, Text tools and Setup pages: the page name, the card with its
// accent bar, title and subtitle, and the page icon.
void paintPageHeader(PaintTarget target, std::u16string_view title, std::u16string_view subtitle);
