#include "tools/note_editor_win.h"

#include "base/command_ids.h"
#include "base/key_state_win.h"
#include "base/pages.h"
#include "base/shell_win.h"
#include "base/utf16_win.h"
#include "history/clipboard_io_win.h"
#include "settings/palette.h"
#include "settings/preferences.h"
#include "tools/note_format.h"
#include "tools/notebook_win.h"
#include "ui/interaction_state.h"
#include "ui/layout_scale.h"
#include "ui/widget_text.h"

#include <commctrl.h>

#include <string>

namespace {

constexpr UINT_PTR kSubclassId = 1;
constexpr int32_t kNotebookPage = 1;
constexpr WPARAM kCtrlS = 19;
constexpr WPARAM kCtrlA = 1;

// The editor's whole text, however long: its real length first, never a fixed buffer.
std::u16string editorText(HWND editor) {
    const int length = GetWindowTextLengthW(editor);
    if (length <= 0) return {};
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(editor, text.data(), length + 1);
    text.resize(static_cast<size_t>(copied > 0 ? copied : 0));
    return toU16(text);
}

void onEditorChanged() {
    std::u16string text = editorText(gNotebook.noteEditor);
    // Some edit controls also notify a change after refusing a key at the limit. Nothing changed
    // then: the note stays as saved or not, and the limit message stays.
    if (text == gNotebook.noteText) return;
    gNotebook.noteText = std::move(text);
    gNotebook.noteDirty = true;
    statusText = u"Unsaved changes";
    invalidateMain();
}

// Keys the editor hands on: Tab leaves it for Save (Shift: Clear); the window's own keys go to the
// main window; Ctrl + S saves and Ctrl + A selects everything.
LRESULT CALLBACK noteEditorSubclassProc(HWND editor, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                        DWORD_PTR) {
    switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        if (wParam == VK_TAB) {
            SetFocus(gShell.mainWindow);
            gInteraction.selectedId = keyDown(VK_SHIFT) ? cmd::clearNote : cmd::saveNote;
            invalidateMain();
            return 0;
        }
        if (wParam == VK_ESCAPE || wParam == VK_F2 || wParam == VK_F10 ||
            ((wParam == VK_PRIOR || wParam == VK_NEXT) && keyDown(VK_CONTROL))) {
            SendMessageW(gShell.mainWindow, message, wParam, lParam);
            return 0;
        }
        break;
    case WM_CHAR:
        if (wParam == VK_TAB || wParam == VK_ESCAPE) return 0;  // no tab character, no beep
        if (wParam == kCtrlS) {
            saveNote();
            invalidateMain();
            return 0;
        }
        if (wParam == kCtrlA) {
            SendMessageW(editor, EM_SETSEL, 0, -1);
            return 0;
        }
        break;
    case WM_PASTE:
        // Ctrl + V and the context menu paste as the Paste button does: line breaks as CR LF, and a
        // text that does not fit is refused whole rather than cut.
        pasteIntoNote();
        return 0;
    case WM_NCDESTROY:
        RemoveWindowSubclass(editor, noteEditorSubclassProc, kSubclassId);
        gNotebook.noteEditor = nullptr;
        break;
    default:
        break;
    }
    return DefSubclassProc(editor, message, wParam, lParam);
}

}  // namespace

void createNoteEditor() {
    HWND editor = CreateWindowExW(0, L"EDIT", L"",
                                  WS_CHILD | WS_VSCROLL | WS_TABSTOP | ES_WANTRETURN | ES_AUTOVSCROLL | ES_MULTILINE,
                                  0, 0, 1, 1, gShell.mainWindow, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kNoteEditorId)),
                                  gShell.instance, nullptr);
    if (!editor) {
        infoBox(L"Windows could not open the notebook editor.");
        return;
    }
    SetWindowSubclass(editor, noteEditorSubclassProc, kSubclassId, 0);
    SendMessageW(editor, EM_SETLIMITTEXT, kNoteLimit, 0);
    gNotebook.noteEditor = editor;
    const std::wstring shown = toWide(withCrLfLineBreaks(gNotebook.noteText));
    SetWindowTextW(editor, shown.c_str());
    // What the editor holds is the note from now on; loading refused anything it could not hold whole.
    gNotebook.noteText = editorText(editor);
    gNotebook.noteDirty = false;
    statusText.clear();
    layoutNoteEditor();
}

void layoutNoteEditor() {
    HWND editor = gNotebook.noteEditor;
    if (!editor) return;
    MoveWindow(editor, gLayout.contentLeft + toPixels(stretchX(33)), gLayout.contentTop + toPixels(124),
               toPixels(stretchX(470)), toPixels(318), TRUE);
    Font font(CreateFontW(-toPixels(scaleTextSize(16, gPreferences.textSize)), 0, 0, 0, FW_NORMAL, FALSE, FALSE,
                          FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                          DEFAULT_PITCH | FF_DONTCARE, L"Segoe UI"));
    SendMessageW(editor, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), TRUE);
    // The editor uses the new font now, so the old one can go.
    gNotebook.noteEditorFont = std::move(font);
    gNotebook.noteEditorBrush = Brush(CreateSolidBrush(swapRedBlue(gPalette.surface)));
    InvalidateRect(editor, nullptr, TRUE);
}

bool handleNoteMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ENDSESSION) {
        saveNoteAtSessionEnd(wParam != FALSE);
        return false;
    }
    // Ctrl + S typed while the main window itself has the focus; also without an editor, where
    // Save says the notebook is unavailable.
    if (message == WM_CHAR && wParam == kCtrlS && currentPage == kNotebookPage) {
        saveNote();
        invalidateMain();
        return true;
    }
    HWND editor = gNotebook.noteEditor;
    if (!editor) return false;
    switch (message) {
    case WM_SIZE:
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:
    case WM_THEMECHANGED:
        // Posted, so the layout runs after the main window has taken in the change.
        PostMessageW(gShell.mainWindow, WM_APP_EDITOR_REFRESH, 0, 0);
        return false;
    case WM_APP_EDITOR_REFRESH:
        layoutNoteEditor();
        return false;
    case WM_COMMAND:
        if (reinterpret_cast<HWND>(lParam) != editor) return false;
        if (HIWORD(wParam) == EN_CHANGE) {
            onEditorChanged();
        } else if (HIWORD(wParam) == EN_MAXTEXT) {
            statusText = u"Notebook limit reached. Check the pasted text.";
            invalidateMain();
        }
        return true;
    case WM_KEYDOWN:
        if (wParam != VK_TAB || currentPage != kNotebookPage || gNotebook.covered || GetFocus() != gShell.mainWindow)
            return false;
        if ((gInteraction.selectedId == cmd::saveNote && keyDown(VK_SHIFT)) || gInteraction.selectedId == -1) {
            gInteraction.selectedId = -1;
            SetFocus(editor);
            invalidateMain();
            return true;
        }
        return false;
    default:
        return false;
    }
}

HBRUSH noteEditorColours(HDC dc, HWND control) {
    if (!control || control != gNotebook.noteEditor || !gNotebook.noteEditorBrush) return nullptr;
    SetTextColor(dc, swapRedBlue(gPalette.text));
    SetBkColor(dc, swapRedBlue(gPalette.surface));
    return gNotebook.noteEditorBrush.get();
}

void showNoteEditorForPage(int32_t page) {
    HWND editor = gNotebook.noteEditor;
    if (!editor) return;
    const bool shown = page == kNotebookPage && !gNotebook.covered;
    ShowWindow(editor, shown ? SW_SHOW : SW_HIDE);
    SetFocus(shown ? editor : gShell.mainWindow);
}

void coverNoteEditor(bool covered) {
    if (gNotebook.covered == covered) return;
    gNotebook.covered = covered;
    HWND editor = gNotebook.noteEditor;
    if (!editor) return;
    if (covered) {
        // Hidden and disabled: it neither paints over the covering screen nor takes its keys.
        if (GetFocus() == editor) SetFocus(gShell.mainWindow);
        ShowWindow(editor, SW_HIDE);
        EnableWindow(editor, FALSE);
        return;
    }
    EnableWindow(editor, TRUE);
    if (currentPage != kNotebookPage) return;
    ShowWindow(editor, SW_SHOW);
    SetFocus(editor);
}

void pasteIntoNote() {
    HWND editor = gNotebook.noteEditor;
    if (!editor) return;
    const std::u16string text = withCrLfLineBreaks(readClipboardText());
    if (text.empty()) {
        statusText = u"Copy plain text first.";
        invalidateMain();
        return;
    }
    DWORD start = 0, end = 0;
    SendMessageW(editor, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    // The editor's own length, not noteText: the room is checked against what the editor holds now.
    const auto length = static_cast<size_t>(GetWindowTextLengthW(editor));
    if (!pasteFits(length, start, end, text.size())) {
        statusText = u"Too much text. Paste a smaller selection.";
        invalidateMain();
        return;
    }
    SetFocus(editor);
    const std::wstring wide = toWide(text);
    // One undoable edit; the change notification then updates the note.
    SendMessageW(editor, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(wide.c_str()));
}
