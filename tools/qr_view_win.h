#pragma once
// The QR code of the clipboard text, drawn over the Capture page. This module owns the one symbol
// the program holds; it is discarded by "Close QR", by any other command or Esc on pages 1 to 4 and
// by every page change.
#include "ui/draw_win.h"

#include <windows.h>

bool qrShown();
void discardQr();

// Command 57: encodes the clipboard text (1 to 500 code units) as UTF-8 at error correction
// medium. Reports a failure on the status line and keeps no symbol then.
void makeQrFromClipboard();

// Empties the hit list, so the page under the view cannot be clicked, then draws the frame, the
// white square, the symbol and "Close QR". Only while qrShown().
void paintQrView(PaintTarget target);
