#pragma once
// The note's editor: a standard multi-line edit control (id 512) on the Notebook page, and the
// notebook's share of the main window's messages.
#include <windows.h>

#include <cstdint>

inline constexpr int kNoteEditorId = 512;

// Creates the hidden editor and fills it from noteText; a message box when Windows refuses.
void createNoteEditor();
// Places the editor in the page's card and renews its font and brush.
void layoutNoteEditor();
// The notebook's messages of the main window; true when fully handled (the window returns 0).
bool handleNoteMessage(UINT message, WPARAM wParam, LPARAM lParam);
// WM_CTLCOLOREDIT: the brush for the note's editor (colours set on dc), or null for other controls.
HBRUSH noteEditorColours(HDC dc, HWND control);
// After a page switch: the editor shows, and takes the keyboard focus, on the Notebook page only.
void showNoteEditorForPage(int32_t page);
// While a modal screen (the settings window) covers the main window, the editor is hidden and takes
// no keys; uncovering brings it back as it was.
void coverNoteEditor(bool covered);
// Pastes the clipboard text over the editor's selection as one undoable edit, or refuses it whole.
void pasteIntoNote();
