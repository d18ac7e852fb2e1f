#pragma once
// Switching the page shown. Called by the dispatcher for the page commands, and directly by
// placement (the hot key shows the Clipboard page) and the Setup page's shortcut to it.
#include <cstdint>

// Shows `page` (0 .. kPageCount - 1): clears hover, selection and the status line, starts the
// repaint burst and tells the other subsystems.
void showPage(int32_t page);

// The side effects of a page switch on other subsystems; called only by showPage.
void onPageChanged(int32_t page);
