#pragma once
// The Smart Paste dialog: an in-memory template whose procedure builds, scales and paints every
// control itself, so it follows the palette and the main window's DPI.
#include <windows.h>

#include "history/paste_back_win.h"
#include "smartpaste/smart_paste_offer.h"
#include "ui/gdi_handles_win.h"

#include <cstdint>
#include <string_view>

// One record per run, on the run's stack; the dialog keeps its address in its user data. The
// dialog creates the font and brushes; the run releases them once the dialog has ended.
struct SmartPasteRun {
    SmartPasteOffer offer;
    PasteTarget target;     // captured when the run started
    Font dialogFont;
    Brush backgroundBrush;  // Palette background
    Brush surfaceBrush;     // Palette surface
    int32_t selected = 0;   // index into offer.options
};

// Runs the dialog modally over the main window. 1 Copy, 2 Cancel (also Esc and the close box),
// 3 Paste back; negative when the dialog could not be created.
int32_t showSmartPasteDialog(SmartPasteRun& run);

INT_PTR CALLBACK smartPasteDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Reads the list's selection into run.selected and shows that option's text and length.
void updatePreview(HWND dialog, SmartPasteRun& run);

// One visible child control with the dialog's font, placed in logical units at the dialog's DPI.
HWND createDialogControl(HWND dialog, int32_t dpi, HFONT font, int32_t id, const wchar_t* className,
                         std::u16string_view text, int32_t x, int32_t y, int32_t width, int32_t height,
                         DWORD style);
