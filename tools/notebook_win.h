#pragma once
// The private note: its text, whether it changed since the last save, and its editor's handles.
// Loading, saving and the questions asked before the note could be lost.
#include "ui/gdi_handles_win.h"

#include <windows.h>

#include <string>

struct Notebook {
    // The note as last read from the editor (CR LF line breaks), or as loaded before the editor exists.
    std::u16string noteText;
    bool noteDirty = false;     // an edit since the last successful save or clear
    HWND noteEditor = nullptr;  // null when the edit control could not be created
    Font noteEditorFont;        // renewed on every layout
    Brush noteEditorBrush;      // Palette surface, the editor's background
    bool covered = false;       // a modal screen lies over the main window; the editor is hidden
    // A saved note is there that could not be loaded (damaged, or too long for the editor). It is
    // replaced or deleted only after the user agreed to lose it.
    bool savedNoteUnreadable = false;
};

extern Notebook gNotebook;

// The saved note into noteText. Silent; a saved note it cannot show whole only sets
// savedNoteUnreadable, which the page shows.
void loadNote();
// Encrypts noteText and stores it; the outcome goes to the status line. Over a saved note that could
// not be read, asks first.
void saveNote();
// Asked on WM_CLOSE: false keeps the window open.
bool confirmCloseWithNote();
// WM_ENDSESSION: the session is ending and no question can be answered any more.
void saveNoteAtSessionEnd(bool ending);
// Frees the editor's font and brush; the editor window goes with the main window.
void releaseNoteEditor();
