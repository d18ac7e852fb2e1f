#include "tools/notebook_win.h"

#include "base/shell_win.h"
#include "base/utf16_win.h"
#include "tools/note_store_win.h"
#include "ui/widget_text.h"

Notebook gNotebook;

namespace {

// The closing question runs a nested loop in which a second WM_CLOSE can arrive.
bool closeQuestionOpen = false;

}  // namespace

void loadNote() {
    if (auto note = readStoredNote()) {
        gNotebook.noteText = std::move(*note);
        gNotebook.savedNoteUnreadable = false;
        return;
    }
    // Nothing to show, but something the user may still want: the next Save or Clear must not
    // replace it unasked.
    gNotebook.savedNoteUnreadable = storedNotePresent();
}

void saveNote() {
    if (!gNotebook.noteEditor) {
        statusText = u"Notebook unavailable.";
        return;
    }
    if (gNotebook.savedNoteUnreadable && !confirmBox(L"The saved note could not be read. Replace it with this note?")) {
        statusText = u"The saved note was kept. This note is not saved.";
        return;
    }
    switch (writeStoredNote(gNotebook.noteText)) {
    case NoteWrite::Saved:
        gNotebook.noteDirty = false;
        gNotebook.savedNoteUnreadable = false;
        statusText = u"Saved for this Windows user.";
        return;
    case NoteWrite::EncryptionFailed:
        statusText = u"Encryption unavailable. Note was not saved.";
        return;
    case NoteWrite::WriteFailed:
        statusText = u"Could not save.";
        return;
    }
}

bool confirmCloseWithNote() {
    if (!gNotebook.noteDirty) return true;
    if (closeQuestionOpen) return false;
    closeQuestionOpen = true;
    const int answer = MessageBoxW(gShell.mainWindow, L"Save the changes in your notebook before closing?", L"Tarnwell",
                                   MB_YESNOCANCEL | MB_ICONQUESTION);
    closeQuestionOpen = false;
    invalidateMain();
    switch (answer) {
    case IDNO:
        return true;
    case IDYES: {
        saveNote();
        if (!gNotebook.noteDirty) return true;
        infoBox(toWide(statusText).c_str());
        return false;
    }
    default:  // Cancel, or the box closed
        return false;
    }
}

void saveNoteAtSessionEnd(bool ending) {
    // Windows may end the process as soon as WM_ENDSESSION returns, and a question asked now could
    // never be answered: unsaved changes are saved as Save would, so sign-out loses nothing. A saved
    // note that could not be read is the exception: replacing it needs the user's yes.
    if (ending && gNotebook.noteDirty && !gNotebook.savedNoteUnreadable) saveNote();
}

void releaseNoteEditor() {
    gNotebook.noteEditorFont.reset();
    gNotebook.noteEditorBrush.reset();
}
