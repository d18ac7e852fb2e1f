#include "tools/note_commands_win.h"

#include "base/command_ids.h"
#include "base/shell_win.h"
#include "history/clipboard_io_win.h"
#include "tools/note_editor_win.h"
#include "tools/note_store_win.h"
#include "tools/notebook_win.h"
#include "ui/widget_text.h"

namespace {

void clearNote() {
    // Asked either way; over a saved note that could not be read, the question says what is lost.
    if (!confirmBox(gNotebook.savedNoteUnreadable
                        ? L"The saved note could not be read. Clear the note and delete the saved version?"
                        : L"Clear the note and delete the saved version?"))
        return;
    if (!deleteStoredNote()) {
        statusText = u"Could not remove the saved note.";
        return;
    }
    gNotebook.savedNoteUnreadable = false;
    if (gNotebook.noteEditor) SetWindowTextW(gNotebook.noteEditor, L"");
    // After the editor's change notification, so the note ends empty and unchanged.
    gNotebook.noteText.clear();
    gNotebook.noteDirty = false;
    statusText = u"Notebook cleared.";
}

// The note is private: its copy stays out of Windows' clipboard history and off the user's other
// devices.
void copyNote() {
    if (gNotebook.noteText.empty()) {
        statusText = u"The note is empty.";
        return;
    }
    writePrivateClipboardText(gNotebook.noteText);
}

}  // namespace

bool runNoteCommand(int32_t id) {
    switch (id) {
    case cmd::saveNote:
        saveNote();
        return true;
    case cmd::copyNote:
        copyNote();
        return true;
    case cmd::pasteIntoNote:
        pasteIntoNote();
        return true;
    case cmd::clearNote:
        clearNote();
        return true;
    default:
        return false;
    }
}
