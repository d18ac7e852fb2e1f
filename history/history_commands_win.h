#pragma once
#include <windows.h>

#include <cstdint>

// The history command handler: every command of the Clipboard page, the Setup page's history
// shortcuts (as 1, 2 and 3) and the global hot key (999). Clears the status line first; the
// dispatcher repaints afterwards.
void runClipboardCommand(int32_t id);

// Timer 1: expires old clips and follows the pointer at the monitors' top centres. True when the
// pointer has rested there long enough for the window to be shown.
bool pollTopEdge();

// The Clipboard page's keys in the routing step: Ctrl + Shift + V, Esc, Ctrl + 1..9 and the typed
// characters of the search. True when handled.
bool routeClipboardPageKey(UINT message, WPARAM wParam, LPARAM lParam);
