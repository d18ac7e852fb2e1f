// The notebook against the real registry and data protection of a fresh Wine prefix, and its editor
// as a child of a stand-in main window in this process.
#include "base/command_ids.h"
#include "base/pages.h"
#include "base/utf16_win.h"
#include "settings/palette.h"
#include "support/clipboard_probe_win.h"
#include "support/registry_value_win.h"
#include "tools/note_commands_win.h"
#include "tools/note_editor_win.h"
#include "tools/note_format.h"
#include "tools/note_store_win.h"
#include "tools/notebook_win.h"
#include "ui/widget_text.h"
#include "win/test_main_window_win.h"

#include <dpapi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

// The tests read and write the note's value here directly, so they check the note store against
// the registry and not against itself. The fixture deletes the parent of this key before and after
// each test.
const wchar_t kProgramKey[] = L"Software\\Fellmoor\\Tarnwell";
using Bytes = std::vector<uint8_t>;

// The raw bytes as stored, still encrypted; no value comes back as nullopt.
std::optional<Bytes> storedValue(DWORD* type = nullptr) {
    return readUserValue(kProgramKey, L"Notebook", type);
}

// Puts any bytes under any type in the note's place, past the note store's own checks. The key is
// created if it is missing, as it is after a reset. A failed assertion leaves only this helper,
// not the test that called it.
void storeValue(DWORD type, const Bytes& bytes) {
    ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, kProgramKey, L"Notebook", type, bytes.data(),
                              static_cast<DWORD>(bytes.size())),
              ERROR_SUCCESS);
}

// Seals bytes for the current user as a saved note is sealed. With entropy given, the blob opens
// only for a caller that passes the same entropy, which makes a blob the note store cannot open.
// Returns no bytes on failure, so callers that need a real blob assert that it is not empty.
Bytes protect(const Bytes& plain, const char* entropy = nullptr) {
    // The structure has no const pointer, though the call only reads its input.
    DATA_BLOB in{static_cast<DWORD>(plain.size()), const_cast<BYTE*>(plain.data())};
    DATA_BLOB salt{entropy ? static_cast<DWORD>(std::strlen(entropy)) : 0,
                   reinterpret_cast<BYTE*>(const_cast<char*>(entropy))};
    DATA_BLOB out{};
    if (!CryptProtectData(&in, L"Tarnwell", entropy ? &salt : nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN,
                          &out))
        return {};
    // The system allocated the output, so it is copied before LocalFree gives it back.
    Bytes blob(out.pbData, out.pbData + out.cbData);
    LocalFree(out.pbData);
    return blob;
}

struct Unprotected {
    Bytes plain;
    std::wstring description;
};

// Opens a blob without entropy and without prompting, and gives nullopt when the data protection
// refuses it. The description comes back as well, so a test can check the label it was sealed
// with.
std::optional<Unprotected> unprotect(const Bytes& blob) {
    DATA_BLOB in{static_cast<DWORD>(blob.size()), const_cast<BYTE*>(blob.data())};
    DATA_BLOB out{};
    LPWSTR description = nullptr;
    if (!CryptUnprotectData(&in, &description, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out))
        return std::nullopt;
    Unprotected result{Bytes(out.pbData, out.pbData + out.cbData), description ? description : L""};
    LocalFree(out.pbData);
    // The description is an allocation of its own, freed apart from the data.
    LocalFree(description);
    return result;
}

// An empty needle counts as not found, where std::search alone would find it at the start. The
// round trip of the empty note depends on this: its text has no bytes to look for.
bool contains(const Bytes& haystack, const Bytes& needle) {
    return !needle.empty() && std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) != haystack.end();
}

// The note's text without the closing NUL, which is two bytes: "x" gives 4 bytes of plaintext and
// 2 here, the empty note 2 and then 0. With the NUL left on, the search for clear text could miss
// a note stored without one.
Bytes utf16Bytes(const std::u16string& text) {
    Bytes plain = notePlaintext(text);
    plain.resize(plain.size() - 2);
    return plain;
}

std::u16string editorText(HWND editor) {
    // The length leaves out the NUL but the buffer needs room for it. The count GetWindowTextW
    // returns then trims the string to the text itself.
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(editor)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(editor, text.data(), static_cast<int>(text.size()))));
    return std::u16string(text.begin(), text.end());
}

// Its own visibility flag: the stand-in main window itself is never shown.
bool shown(HWND window) { return (GetWindowLongW(window, GWL_STYLE) & WS_VISIBLE) != 0; }

bool putClipboardText(const std::u16string& text) { return clipboard_probe::setClipboardText(toWide(text)); }

// Answers the next message box "Tarnwell" from inside its own modal loop, as the user would.
struct BoxAnswer {
    int button = IDNO;
    std::wstring text;  // what it asked
    // Stays 0 when no box opened, which is how a test shows that nothing was asked.
    int seen = 0;       // how many boxes were answered
};
// Global because a timer callback gets no pointer of the caller's; answeringWith fills it in and
// the callback writes its findings back.
BoxAnswer gBoxAnswer;

// Runs on the test's own thread: the message box's loop dispatches the timer while the code under
// test waits inside the box. Until the box exists and is visible it just returns, and the next
// tick tries again.
void CALLBACK answerOpenBox(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND box = FindWindowW(L"#32770", L"Tarnwell");
    if (!box || !IsWindowVisible(box)) return;
    // Stopped before the click, so one box gets one answer and no later tick finds the same box
    // while it closes.
    KillTimer(nullptr, timer);
    ++gBoxAnswer.seen;
    gBoxAnswer.text.clear();
    HWND child = nullptr;
    wchar_t text[512] = {};
    // Walks the box's static controls and takes the first one with text as the question; one
    // without text is passed over.
    while ((child = FindWindowExW(box, child, L"Static", nullptr)) != nullptr) {
        if (GetWindowTextW(child, text, 512) > 0) {
            gBoxAnswer.text = text;
            break;
        }
    }
    // Clicking the real button ends the box as a user's click would, so the code under test gets
    // that button's id as its result.
    SendMessageW(GetDlgItem(box, gBoxAnswer.button), BM_CLICK, 0, 0);
}

// The next box (if one opens while `action` runs) gets `button`.
template <class Action>
void answeringWith(int button, Action action) {
    // Starts from a clean record, so `seen` and `text` tell of this action alone.
    gBoxAnswer = {button, L"", 0};
    // With no window the system picks the timer's id, which is why the returned one is kept.
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, answerOpenBox);
    action();
    // Needed when no box opened: the timer would otherwise live on and answer a box of a later
    // action. After an answered box it is already gone and the call merely fails.
    KillTimer(nullptr, timer);
}

Bytes damagedBlob() {
    Bytes blob = protect(notePlaintext(u"a note from before"));
    // The exclusive or with a value other than zero is sure to change the byte. The size check
    // keeps the index from wrapping round should sealing have failed and left no bytes.
    if (blob.size() > 30) blob[blob.size() - 30] ^= 0x5A;
    return blob;
}

// 3,000 units as stored, 4,500 once its bare line feeds become CR LF: more than the editor holds.
Bytes overLongBlob() {
    std::u16string lines;
    for (int i = 0; i < 1500; ++i) lines += u"x\n";
    // The blob opens and its 3,000 units are under the limit of 4,096, so only counting the line
    // breaks in their final form shows that it is too long.
    return protect(notePlaintext(lines));
}

// A fresh program key and notebook for each test.
class NoteStore : public testing::Test {
protected:
    // Resets before as well as after, so a key left by an interrupted run cannot reach the first
    // test.
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    // Static and callable in mid-test: a test that loops over several stored values calls it to
    // begin each one from nothing.
    static void reset() {
        RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Fellmoor");
        // The editor window goes first, while the font and brush it was given still exist.
        if (gNotebook.noteEditor) DestroyWindow(gNotebook.noteEditor);
        releaseNoteEditor();
        gNotebook.noteText.clear();
        gNotebook.noteDirty = false;
        gNotebook.noteEditor = nullptr;
        gNotebook.covered = false;
        gNotebook.savedNoteUnreadable = false;
        statusText.clear();
        currentPage = 0;
    }
};

// While it lives, "Software\Fellmoor" is a volatile key without the program key under it: the
// registry refuses to create a lasting key below a volatile one, so every save fails.
class UnwritableProgramKey {
public:
    // Any key already there is deleted first: creating over an existing lasting key would only
    // open it, volatile option or not, and saves would still succeed.
    UnwritableProgramKey() {
        RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Fellmoor");
        HKEY key = nullptr;
        created_ = RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Fellmoor", 0, nullptr, REG_OPTION_VOLATILE,
                                   KEY_ALL_ACCESS, nullptr, &key, nullptr) == ERROR_SUCCESS;
        // Only the handle is closed; the volatile key stays until it is deleted or the user's hive
        // is unloaded.
        if (key) RegCloseKey(key);
    }
    // Takes the volatile key away, so a save after this object's scope can create a lasting one
    // again.
    ~UnwritableProgramKey() { RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Fellmoor"); }
    UnwritableProgramKey(const UnwritableProgramKey&) = delete;
    UnwritableProgramKey& operator=(const UnwritableProgramKey&) = delete;
    // Tests assert this first, since without the volatile key a save could succeed and the failure
    // path would go untested.
    bool created() const { return created_; }

private:
    bool created_ = false;
};

}  // namespace

TEST_F(NoteStore, SavedNoteRoundTripsByteExact) {
    // No text, one unit, closing line breaks, characters beyond ASCII with one that takes a
    // surrogate pair, and the longest note the editor holds.
    const std::u16string notes[] = {u"", u"x", u"first line\r\nsecond line\r\n", u"\u00E9t\u00E9 \U0001F600 \u4E2D",
                                    std::u16string(4096, u'n')};
    for (const auto& note : notes) {
        SCOPED_TRACE(testing::Message() << note.size() << " units");
        ASSERT_EQ(writeStoredNote(note), NoteWrite::Saved);
        DWORD type = 0;
        const auto stored = storedValue(&type);
        ASSERT_TRUE(stored.has_value());
        EXPECT_EQ(type, static_cast<DWORD>(REG_BINARY));
        const auto opened = unprotect(*stored);
        ASSERT_TRUE(opened.has_value());
        EXPECT_EQ(opened->plain, notePlaintext(note)) << "the units and one NUL; the empty note is 2 bytes";
        EXPECT_EQ(opened->description, L"Tarnwell");
        EXPECT_FALSE(contains(*stored, utf16Bytes(note))) << "the note is not stored in clear";
        // The stored bytes were checked without the note store's reader above; this checks that
        // the reader gives back the same text.
        EXPECT_EQ(readStoredNote(), note);
    }
}

TEST_F(NoteStore, WhatCannotBeShownWholeLeavesTheNoteAsItWas) {
    const Bytes good = protect(notePlaintext(u"fine"));
    ASSERT_FALSE(good.empty());
    Bytes cut = good;
    cut.resize(cut.size() / 2);
    Bytes damaged = good;
    damaged[damaged.size() - 30] ^= 0x5A;
    Bytes oversized = good;
    // One byte over the largest size read. The blob at the front is still good and padding alone
    // does not spoil one, so it is the size that gets this value refused.
    oversized.resize(65'537, 0x11);
    Bytes withoutNul = notePlaintext(u"cut");
    // Takes off the closing NUL: "cut" goes from 8 bytes to 6. It is sealed properly afterwards,
    // so decrypting succeeds and only the check of the plaintext can refuse it.
    withoutNul.resize(withoutNul.size() - 2);
    struct Row {
        const char* what;
        DWORD type;
        Bytes bytes;
    };
    // Each row breaks one thing and leaves the rest sound where it can, so each check is met on
    // its own. The text with a NUL inside is built with its length of 3, as the pointer alone
    // would stop at "a".
    const Row rows[] = {
        {"a value of another type", REG_SZ, {'a', 0, 0, 0}},
        {"another type holding a good blob", REG_NONE, good},
        {"a blob cut in half", REG_BINARY, cut},
        {"a blob with a changed byte", REG_BINARY, damaged},
        {"bytes that were never a blob", REG_BINARY, Bytes(300, 0x42)},
        {"a blob sealed with a secret this user does not have", REG_BINARY,
         protect(notePlaintext(u"someone else's"), "another user")},
        {"over 65,536 bytes", REG_BINARY, oversized},
        {"an empty value", REG_BINARY, {}},
        {"a plaintext without its NUL", REG_BINARY, protect(withoutNul)},
        {"a plaintext with a NUL inside", REG_BINARY, protect(notePlaintext(std::u16string(u"a\0b", 3)))},
        {"a plaintext longer than the editor holds", REG_BINARY, protect(notePlaintext(std::u16string(4097, u'l')))},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        storeValue(r.type, r.bytes);
        EXPECT_FALSE(readStoredNote().has_value());
        // Text and mark are set before each load, so a row cannot pass on what the row before left
        // behind.
        gNotebook.noteText = u"kept";
        gNotebook.savedNoteUnreadable = false;
        loadNote();
        EXPECT_EQ(gNotebook.noteText, u"kept");
        EXPECT_TRUE(statusText.empty()) << "nothing is reported";
        EXPECT_TRUE(gNotebook.savedNoteUnreadable) << "the page tells the saved note could not be read";
        EXPECT_TRUE(storedValue().has_value()) << "loading never touches the stored value";
    }

    // No value at all is no unreadable note; a readable one clears the mark.
    RegDeleteKeyValueW(HKEY_CURRENT_USER, kProgramKey, L"Notebook");
    // The last row left its value in place, so it has to go before loading with none can be tried.
    loadNote();
    EXPECT_FALSE(gNotebook.savedNoteUnreadable);
    // Set by hand, so the good load has something to clear.
    gNotebook.savedNoteUnreadable = true;
    storeValue(REG_BINARY, good);
    loadNote();
    EXPECT_EQ(gNotebook.noteText, u"fine");
    EXPECT_FALSE(gNotebook.savedNoteUnreadable);
}

// The other side of the limit from the 65,537-byte row above: together they fix it to the byte.
TEST_F(NoteStore, ValueOfExactly65536BytesIsStillRead) {
    // A real blob padded to the largest size read: it is read whole and decrypted; the data
    // protection ignores the bytes after the blob.
    Bytes padded = protect(notePlaintext(u"edge"));
    padded.resize(65'536, 0);
    storeValue(REG_BINARY, padded);
    const auto note = readStoredNote();
    ASSERT_TRUE(note.has_value()) << "a value of the largest size read is read, not refused";
    EXPECT_EQ(*note, u"edge");
}

TEST_F(NoteStore, DeletingCountsANoteNeverSavedAsDone) {
    EXPECT_TRUE(deleteStoredNote()) << "no program key at all";
    // Another value brings the program key into being without a note in it. The four bytes are the
    // number 1, low byte first.
    ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, kProgramKey, L"Narrow", REG_DWORD, "\1\0\0\0", 4), ERROR_SUCCESS);
    EXPECT_TRUE(deleteStoredNote()) << "the key without the value";
    ASSERT_EQ(writeStoredNote(u"gone soon"), NoteWrite::Saved);
    EXPECT_TRUE(deleteStoredNote());
    EXPECT_FALSE(storedValue().has_value());
}

TEST_F(NoteStore, FailedWriteSaysCouldNotSaveAndKeepsTheChanges) {
    TestMainWindow mainWindow;
    // saveNote refuses to save without an editor, so one must exist before a failed write can be
    // reached.
    createNoteEditor();
    ASSERT_NE(gNotebook.noteEditor, nullptr);
    // Set on the notebook and not typed into the editor; the text read back at the end shows that
    // a save takes the note from here.
    gNotebook.noteText = u"unsaved";
    gNotebook.noteDirty = true;
    {
        // The inner scope ends the blocked state, so the same note can be saved again below with
        // nothing else changed.
        UnwritableProgramKey unwritable;
        ASSERT_TRUE(unwritable.created());
        EXPECT_EQ(writeStoredNote(u"x"), NoteWrite::WriteFailed);
        saveNote();
        EXPECT_EQ(statusText, u"Could not save.");
        EXPECT_TRUE(gNotebook.noteDirty);
    }
    // The failed save kept the text and the mark, so simply saving again is enough.
    saveNote();
    EXPECT_EQ(statusText, u"Saved for this Windows user.");
    EXPECT_FALSE(gNotebook.noteDirty);
    EXPECT_EQ(readStoredNote(), u"unsaved");
}

// The reset left no editor. The save stops before the registry, so even a note with text in it
// stores nothing.
TEST_F(NoteStore, SaveWithoutAnEditorSaysTheNotebookIsUnavailable) {
    gNotebook.noteText = u"nowhere to edit";
    saveNote();
    EXPECT_EQ(statusText, u"Notebook unavailable.");
    EXPECT_FALSE(storedValue().has_value());
}

TEST_F(NoteStore, EditorShowsBareLineFeedsAsLineBreaksAndStartsUnchanged) {
    TestMainWindow mainWindow;
    // A bare line feed, a complete CR LF and a bare one at the very end: the first and last gain a
    // CR, the middle one must not gain a second.
    gNotebook.noteText = u"one\ntwo\r\nthree\n";
    // An old message, so the empty status below shows that creating the editor cleared it.
    statusText = u"old message";
    createNoteEditor();
    HWND editor = gNotebook.noteEditor;
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(GetDlgCtrlID(editor), kNoteEditorId);
    EXPECT_EQ(editorText(editor), u"one\r\ntwo\r\nthree\r\n");
    // The note takes the editor's form too, so its length is counted the same way as the editor's
    // limit.
    EXPECT_EQ(gNotebook.noteText, u"one\r\ntwo\r\nthree\r\n");
    EXPECT_FALSE(gNotebook.noteDirty);
    EXPECT_TRUE(statusText.empty());
    EXPECT_FALSE(shown(editor)) << "created hidden; the Notebook page shows it";
    EXPECT_EQ(SendMessageW(editor, EM_GETLIMITTEXT, 0, 0), 4096);
    EXPECT_TRUE(gNotebook.noteEditorFont);
    EXPECT_TRUE(gNotebook.noteEditorBrush);

    // An edit reaches the note through the change notification.
    SendMessageW(editor, EM_SETSEL, 0, 0);
    SendMessageW(editor, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"zero "));
    EXPECT_EQ(gNotebook.noteText, u"zero one\r\ntwo\r\nthree\r\n");
    EXPECT_TRUE(gNotebook.noteDirty);
    EXPECT_EQ(statusText, u"Unsaved changes");
}

TEST_F(NoteStore, PasteFitsToTheUnitOrIsRefusedWhole) {
    TestMainWindow mainWindow;
    gNotebook.noteText = std::u16string(4000, u'a');
    createNoteEditor();
    HWND editor = gNotebook.noteEditor;
    ASSERT_NE(editor, nullptr);

    // The 100 selected units make room as they are replaced: 4,000 - 100 + 197 = 4,097 is one over
    // the limit, while 196 comes to exactly 4,096.
    SendMessageW(editor, EM_SETSEL, 200, 300);
    ASSERT_TRUE(putClipboardText(std::u16string(197, u'b')));
    pasteIntoNote();
    EXPECT_EQ(statusText, u"Too much text. Paste a smaller selection.");
    EXPECT_EQ(editorText(editor), std::u16string(4000, u'a')) << "nothing of it is pasted";
    EXPECT_FALSE(gNotebook.noteDirty);

    ASSERT_TRUE(putClipboardText(std::u16string(196, u'b')));
    pasteIntoNote();
    EXPECT_EQ(editorText(editor).size(), 4096u);
    EXPECT_EQ(gNotebook.noteText.size(), 4096u);
    // The pasted text stands where the selection began, at unit 200.
    EXPECT_EQ(gNotebook.noteText.substr(200, 196), std::u16string(196, u'b'));
    EXPECT_TRUE(gNotebook.noteDirty);

    // One undoable edit: undo brings back the text from before the paste.
    SendMessageW(editor, EM_UNDO, 0, 0);
    EXPECT_EQ(gNotebook.noteText, std::u16string(4000, u'a'));
}

TEST_F(NoteStore, PastedLineFeedsCountAsTheLineBreaksTheyBecome) {
    TestMainWindow mainWindow;
    // Leaves room for three units. "\nb\n" would fit as it is, at 4,096, but its line breaks make
    // it five units and 4,098 in all. "\nb" becomes three and fills the editor exactly.
    gNotebook.noteText = std::u16string(4093, u'a');
    createNoteEditor();
    HWND editor = gNotebook.noteEditor;
    ASSERT_NE(editor, nullptr);
    SendMessageW(editor, EM_SETSEL, 4093, 4093);
    // Two units on the clipboard, three once the line feed is a CR LF break: one too many.
    ASSERT_TRUE(putClipboardText(u"\nb\n"));
    pasteIntoNote();
    EXPECT_EQ(statusText, u"Too much text. Paste a smaller selection.");
    ASSERT_TRUE(putClipboardText(u"\nb"));
    pasteIntoNote();
    EXPECT_EQ(gNotebook.noteText, std::u16string(4093, u'a') + u"\r\nb");

    // Empty text is answered like a clipboard with no text on it and not pasted as nothing.
    ASSERT_TRUE(putClipboardText(u""));
    pasteIntoNote();
    EXPECT_EQ(statusText, u"Copy plain text first.");
}

TEST_F(NoteStore, CoveredEditorIsHiddenTakesNoKeysAndComesBack) {
    TestMainWindow mainWindow;
    createNoteEditor();
    HWND editor = gNotebook.noteEditor;
    ASSERT_NE(editor, nullptr);
    // Covering and uncovering take no page number, so the current page is set here as well as
    // passed to the call below.
    currentPage = 1;
    showNoteEditorForPage(1);
    EXPECT_TRUE(shown(editor));
    EXPECT_EQ(GetFocus(), editor);

    // Hiding alone would not do: the editor is also disabled and loses the focus, so keys cannot
    // reach a note nobody sees.
    coverNoteEditor(true);
    EXPECT_FALSE(shown(editor));
    EXPECT_FALSE(IsWindowEnabled(editor));
    EXPECT_NE(GetFocus(), editor);
    showNoteEditorForPage(1);
    EXPECT_FALSE(shown(editor)) << "a page switch while covered keeps it hidden";

    // One call undoes all three: the editor is visible, enabled and has the focus again.
    coverNoteEditor(false);
    EXPECT_TRUE(shown(editor));
    EXPECT_TRUE(IsWindowEnabled(editor));
    EXPECT_EQ(GetFocus(), editor);

    // On leaving the Notebook page the focus goes back to the main window and does not stay on a
    // hidden control.
    showNoteEditorForPage(2);
    EXPECT_FALSE(shown(editor));
    EXPECT_EQ(GetFocus(), gShell.mainWindow);
}

// A saved note that cannot be loaded is not replaced or deleted unasked: the first Save or Clear
// asks, No keeps the stored bytes as they were, Yes goes ahead.
TEST_F(NoteStore, UnreadableSavedNoteIsReplacedOnlyAfterTheUserAgrees) {
    struct Row {
        const char* what;
        Bytes bytes;
    };
    const Row rows[] = {{"a damaged blob", damagedBlob()},
                        {"a note too long once its line breaks are CR LF", overLongBlob()}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Gives each row an empty registry and notebook, before the row's own main window exists.
        reset();
        ASSERT_FALSE(r.bytes.empty());
        storeValue(REG_BINARY, r.bytes);
        TestMainWindow mainWindow;
        loadNote();
        createNoteEditor();
        ASSERT_NE(gNotebook.noteEditor, nullptr);
        ASSERT_TRUE(gNotebook.savedNoteUnreadable);
        EXPECT_EQ(gNotebook.noteText, u"") << "the notebook opens empty";
        // Something worth saving, marked as changed, so each refusal below can be seen to keep it.
        gNotebook.noteText = u"new words";
        gNotebook.noteDirty = true;

        answeringWith(IDNO, [] { saveNote(); });
        // The callback stops at the first box it answers, so 1 means the question was put and
        // answered.
        EXPECT_EQ(gBoxAnswer.seen, 1);
        EXPECT_EQ(gBoxAnswer.text, L"The saved note could not be read. Replace it with this note?");
        EXPECT_EQ(storedValue(), r.bytes) << "No keeps the value byte for byte";
        EXPECT_EQ(statusText, u"The saved note was kept. This note is not saved.");
        EXPECT_TRUE(gNotebook.noteDirty);

        // Clearing has a question of its own, and the No given to the save before does not answer
        // it.
        answeringWith(IDNO, [] { runNoteCommand(cmd::clearNote); });
        EXPECT_EQ(gBoxAnswer.seen, 1);
        EXPECT_EQ(gBoxAnswer.text, L"The saved note could not be read. Clear the note and delete the saved version?");
        EXPECT_EQ(storedValue(), r.bytes);
        EXPECT_EQ(gNotebook.noteText, u"new words") << "the note in the editor stays too";

        // The end of the session asks nothing and so replaces nothing.
        saveNoteAtSessionEnd(true);
        EXPECT_EQ(storedValue(), r.bytes);

        answeringWith(IDYES, [] { saveNote(); });
        EXPECT_EQ(gBoxAnswer.seen, 1);
        EXPECT_EQ(statusText, u"Saved for this Windows user.");
        EXPECT_EQ(readStoredNote(), u"new words");
        EXPECT_FALSE(gNotebook.savedNoteUnreadable);

        // From now on the saved note is this one: Save asks no more.
        answeringWith(IDNO, [] { saveNote(); });
        EXPECT_EQ(gBoxAnswer.seen, 0);
        EXPECT_EQ(statusText, u"Saved for this Windows user.");
    }
}

TEST_F(NoteStore, ClearAgreedOverAnUnreadableSavedNoteDeletesIt) {
    storeValue(REG_BINARY, damagedBlob());
    TestMainWindow mainWindow;
    loadNote();
    createNoteEditor();
    ASSERT_TRUE(gNotebook.savedNoteUnreadable);
    // The notebook is empty here, yet Clear still asks, because a saved note would be lost.
    answeringWith(IDYES, [] { runNoteCommand(cmd::clearNote); });
    EXPECT_EQ(gBoxAnswer.seen, 1);
    EXPECT_EQ(statusText, u"Notebook cleared.");
    EXPECT_FALSE(storedValue().has_value());
    EXPECT_FALSE(gNotebook.savedNoteUnreadable);
}

TEST_F(NoteStore, CopyMarksTheNoteAsKeptOffHistoryAndOtherDevices) {
    TestMainWindow mainWindow;
    createNoteEditor();
    // Known text on the clipboard, so a copy that wrongly emptied or replaced it would show.
    ASSERT_TRUE(putClipboardText(u"before"));
    runNoteCommand(cmd::copyNote);
    EXPECT_EQ(statusText, u"The note is empty.");
    EXPECT_EQ(clipboard_probe::clipboardText(), L"before") << "an empty note copies nothing";

    gNotebook.noteText = u"pin 1234\r\nsecond line";
    runNoteCommand(cmd::copyNote);
    EXPECT_EQ(statusText, u"Copied to the clipboard.");
    EXPECT_EQ(clipboard_probe::clipboardText(), L"pin 1234\r\nsecond line");
    // Windows reads these two formats as a DWORD, and 0 keeps the copy out of the clipboard
    // history and off the user's other devices. Each must be there with all four bytes, as a
    // missing format would allow both.
    for (const wchar_t* marker : {L"CanIncludeInClipboardHistory", L"CanUploadToCloudClipboard"}) {
        SCOPED_TRACE(testing::Message() << marker);
        EXPECT_EQ(clipboard_probe::clipboardBytes(RegisterClipboardFormatW(marker)), (Bytes{0, 0, 0, 0}));
    }
}
