#pragma once
// Calling the window up and applying the settings (hot key, appearance).

// Shows the Clipboard page at the top centre of the work area of the monitor under the pointer,
// with an empty search, after noting the window the user came from. The window keeps its size.
void showAtTopCenter();

// Palette, window effects, the animations flag and the global hot key (id 1, Ctrl + Alt + the
// chosen letter, no repeat) from the current preferences; then the notebook editor and a repaint.
void applySettings();
