// The private notebook seen from outside: typing into the real editor, the page's counter and
// saved state as the screen shows them, the status line as a screen reader reads it, the
// encrypted registry value, restarts in the same prefix, and the questions before the note is lost.
#include "e2e/accessible_reader_win.h"
#include "e2e/clipboard_user_win.h"
#include "e2e/screen_win.h"
#include "e2e/settings_user_win.h"
#include "e2e/tarnwell_app.h"
#include "settings/palette.h"
#include "support/clipboard_probe_win.h"
#include "support/registry_value_win.h"
#include "ui/layout_scale.h"

#include <dpapi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

const wchar_t kProgramKey[] = L"Software\\Fellmoor\\Tarnwell";
constexpr int kEditorId = 512;
const wchar_t kCloseQuestion[] = L"Save the changes in your notebook before closing?";
const wchar_t kLimitMessage[] = L"Notebook limit reached. Check the pasted text.";

using Bytes = std::vector<uint8_t>;

// Looks the editor up afresh on each call and gives null while the window has no such child, so
// code that waits for the page must check the handle before using it.
HWND editorOf(HWND window) { return GetDlgItem(window, kEditorId); }

// WM_GETTEXT, which the system carries across processes (GetWindowTextW does not for edits).
std::wstring textOf(HWND editor) {
    // The reported length leaves out the NUL, but WM_GETTEXT wants a buffer size that includes it.
    // For "abc" the length is 3, the buffer holds 4 units, 3 are copied, and the final resize
    // drops the spare one.
    const LRESULT length = SendMessageW(editor, WM_GETTEXTLENGTH, 0, 0);
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    const LRESULT copied = SendMessageW(editor, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(copied));
    return text;
}

std::wstring editorText(HWND window) { return textOf(editorOf(window)); }

bool editorReads(HWND window, const std::wstring& expected) {
    return waitFor([&] { return editorText(window) == expected; });
}

HWND focusOf(HWND window) {
    // GetFocus would see only this process's own input queue, so the thread that owns the window
    // is asked instead. The zeroed struct leaves the focus null if the query fails.
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
    return info.hwndFocus;
}

bool statusReads(HWND window, const std::wstring& expected) {
    // The status line changes some time after the key or click that causes it, so it is polled and
    // not read once.
    return waitFor([&] { return statusLine(window) == expected; });
}

std::optional<Bytes> storedNote(DWORD* type = nullptr) {
    return readUserValue(kProgramKey, L"Notebook", type);
}

// The stored note opened as this same Windows user can: the text before the final NUL, or nothing.
std::optional<std::wstring> decryptedNote() {
    auto blob = storedNote();
    if (!blob) return std::nullopt;
    // The blob points into the vector without copying, so the vector has to stay alive and
    // unchanged until the decryption returns.
    DATA_BLOB in{static_cast<DWORD>(blob->size()), blob->data()};
    DATA_BLOB out{};
    if (!CryptUnprotectData(&in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out))
        return std::nullopt;
    std::optional<std::wstring> note;
    // The bytes can be read as wide characters only if their count is even and at least 2. A
    // stored "abc" gives 8 bytes, so unit 3 must be the NUL and the note is the 3 units before it;
    // without that NUL the result stays empty.
    if (out.cbData >= 2 && out.cbData % 2 == 0) {
        const auto* units = reinterpret_cast<const wchar_t*>(out.pbData);
        if (units[out.cbData / 2 - 1] == L'\0') note.emplace(units, out.cbData / 2 - 1);
    }
    // The system allocates the output and leaves it to the caller to free. The note already holds
    // its own copy here.
    LocalFree(out.pbData);
    return note;
}

// A note sealed for this Windows user as the program seals it.
Bytes sealed(const std::wstring& note) {
    // size() does not count the terminator, so the end pointer goes one unit further: "abc"
    // becomes 8 bytes, the form decryptedNote accepts.
    Bytes plain(reinterpret_cast<const uint8_t*>(note.c_str()),
                reinterpret_cast<const uint8_t*>(note.c_str() + note.size() + 1));  // with the NUL
    DATA_BLOB in{static_cast<DWORD>(plain.size()), plain.data()};
    DATA_BLOB out{};
    // With prompts forbidden, the call fails instead of waiting for a user. Failure gives an empty
    // vector, which a caller has to check before indexing into it.
    if (!CryptProtectData(&in, L"Tarnwell", nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &out)) return {};
    Bytes blob(out.pbData, out.pbData + out.cbData);
    LocalFree(out.pbData);
    return blob;
}

// The size is in bytes, so a wide string must pass its length times sizeof(wchar_t). The search
// starts at any byte offset, so it also finds text that is not aligned to whole units.
bool containsBytes(const Bytes& haystack, const void* needle, size_t size) {
    const auto* first = static_cast<const uint8_t*>(needle);
    return std::search(haystack.begin(), haystack.end(), first, first + size) != haystack.end();
}

// A box of the page in content units, placed on the screen by the Save button's position (22, 506,
// 116 x 45), which a screen reader reports.
struct PageBox {
    int x, y, w, h;
};
// The areas of the counter and the state label, which the tests compare as pixels: the same
// picture means the same text, without knowing the font.
constexpr PageBox kCounterBox{26, 468, 220, 22};
constexpr PageBox kStateLabelBox{327, 10, 189, 44};

std::optional<RECT> screenBox(HWND window, PageBox box) {
    const auto save = findAccessibleChild(window, L"Save");
    if (!save) return std::nullopt;
    const RECT& s = save->location;
    // The two axes are scaled separately, because the page stretches in width on its own. If Save
    // lies at (1000, 1200) to (1232, 1290), both scales are 2, and the counter box (26, 468, 220 x
    // 22) lands at (1008, 1124) to (1448, 1168).
    const double sx = (s.right - s.left) / 116.0;
    const double sy = (s.bottom - s.top) / 45.0;
    // Adding one half before the cast, which cuts off the fraction, rounds a coordinate of zero or
    // more to the nearest pixel.
    auto at = [](double v) { return static_cast<LONG>(v + 0.5); };
    return RECT{at(s.left + (box.x - 22) * sx), at(s.top + (box.y - 506) * sy), at(s.left + (box.x + box.w - 22) * sx),
                at(s.top + (box.y + box.h - 506) * sy)};
}

std::vector<uint32_t> pageBoxPixels(HWND window, PageBox box) {
    const auto rect = screenBox(window, box);
    // When Save is not exposed there is nothing to measure from, and the result is an empty list.
    // Two such lists compare equal, so a test first makes sure that its reference picture is not
    // empty.
    return rect ? screenPixels(*rect) : std::vector<uint32_t>{};
}

// Waits until the box shows exactly these pixels (a repaint may still be on its way).
bool boxShows(HWND window, PageBox box, const std::vector<uint32_t>& pixels) {
    return waitFor([&] { return pageBoxPixels(window, box) == pixels; }, 5000);
}

// Waits until the box shows something other than these pixels, and returns what it shows.
std::vector<uint32_t> boxChangesFrom(HWND window, PageBox box, const std::vector<uint32_t>& pixels) {
    std::vector<uint32_t> now;
    // A timeout is not reported: the last sample comes back, equal to the pixels passed in, so the
    // caller has to compare the two. Passing an empty list waits for the first readable picture.
    waitFor([&] { return (now = pageBoxPixels(window, box)) != pixels; }, 5000);
    return now;
}

class Notebook : public testing::Test {
protected:
    // The value is removed before the test, in case an interrupted run left one, and again
    // afterwards, so that no note reaches the next test. Other values under the key, such as
    // preferences, are left alone.
    void SetUp() override { RegDeleteKeyValueW(HKEY_CURRENT_USER, kProgramKey, L"Notebook"); }
    void TearDown() override { RegDeleteKeyValueW(HKEY_CURRENT_USER, kProgramKey, L"Notebook"); }

    // Starts the program and opens the Notebook page with the rail, as a user would; the editor is
    // then shown and has the keyboard focus.
    static bool startOnNotebook(TarnwellApp& app) {
        // Reports failure as false instead of asserting, so callers wrap the call in ASSERT_TRUE
        // to stop their own test.
        if (!app.start() || !bringToFront(app.window)) return false;
        if (!waitForElement(app.window, L"Notebook") || !clickElement(app.window, L"Notebook")) return false;
        return waitFor([&] {
            HWND editor = editorOf(app.window);
            // Visibility alone is not enough: typed keys go to the window with the focus, and
            // screenBox needs Save as its reference. A test that went on earlier could lose its
            // first characters or measure nothing.
            return editor && IsWindowVisible(editor) && focusOf(app.window) == editor && hasElement(app.window, L"Save");
        });
    }

    // Closes the program when no question is pending; its exit code.
    static DWORD closeUnasked(TarnwellApp& app) { return app.close(); }

    static HWND askToClose(TarnwellApp& app) {
        // The message is posted, not sent. A sent WM_CLOSE could stay inside the program's handler
        // until the question is answered, and it is this process that has to answer it.
        PostMessageW(app.window, WM_CLOSE, 0, 0);
        return waitForMessageBox();
    }
    // Closes the window, answers the unsaved-changes question and expects a clean exit.
    static void closeAnswering(TarnwellApp& app, int answer) {
        // A fatal assertion in here leaves only this function, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE. The answer must be one that ends the program, IDYES or IDNO,
        // since the exit is waited for.
        HWND box = askToClose(app);
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(answerMessageBox(box, answer));
        EXPECT_EQ(app.process.waitExit(10000), 0u);
    }
};

}  // namespace

TEST_F(Notebook, CounterAndStateFollowEveryKeyAndALineBreakCountsTwo) {
    TarnwellApp app;
    ASSERT_TRUE(startOnNotebook(app));
    EXPECT_EQ(editorText(app.window), L"");
    // Reference pictures of the untouched page, showing a count of 0 and the Private note label.
    // Later steps return to these states and must reproduce the pictures exactly.
    const auto empty = pageBoxPixels(app.window, kCounterBox);
    const auto privateNote = pageBoxPixels(app.window, kStateLabelBox);
    ASSERT_FALSE(empty.empty());

    typeText(L"a");
    ASSERT_TRUE(editorReads(app.window, L"a"));
    EXPECT_TRUE(statusReads(app.window, L"Unsaved changes"));
    // The new picture is both the proof that the counter moved and the starting point for the next
    // change.
    const auto one = boxChangesFrom(app.window, kCounterBox, empty);
    EXPECT_NE(one, empty) << "the counter follows the first key";
    EXPECT_NE(boxChangesFrom(app.window, kStateLabelBox, privateNote), privateNote)
        << "the state reads Unsaved changes instead of Private note";

    typeText(L"bc");
    ASSERT_TRUE(editorReads(app.window, L"abc"));
    // Kept as the picture of a count of 3, to be matched further down by a different text of the
    // same length.
    const auto three = boxChangesFrom(app.window, kCounterBox, one);
    EXPECT_NE(three, one);

    for (int i = 0; i < 3; ++i) pressKey(VK_BACK);
    ASSERT_TRUE(editorReads(app.window, L""));
    EXPECT_TRUE(boxShows(app.window, kCounterBox, empty)) << "back at 0 / 4096";

    // "a", then Enter: three units, as many as "abc".
    typeText(L"a");
    pressKey(VK_RETURN);
    ASSERT_TRUE(editorReads(app.window, L"a\r\n"));
    EXPECT_TRUE(boxShows(app.window, kCounterBox, three)) << "a line break counts 2";

    pressChord({VK_CONTROL}, 'S');
    EXPECT_TRUE(statusReads(app.window, L"Saved for this Windows user."));
    EXPECT_TRUE(boxShows(app.window, kStateLabelBox, privateNote)) << "Private note again after saving";
    EXPECT_EQ(closeUnasked(app), 0u) << "a saved note closes without a question";
}

TEST_F(Notebook, SavedNoteIsEncryptedAndBackAfterARestart) {
    // Covers a line break, digits and two letters outside ASCII, so the round trip tests more than
    // plain text.
    const std::wstring note = L"Locker 7\r\ncode 4711 \u00E9\u00E8";
    {
        TarnwellApp app;
        ASSERT_TRUE(startOnNotebook(app));
        typeText(L"Locker 7");
        // Enter is sent as a real key between the two runs of text; the editor hands it back as CR
        // LF, which is why the expected note contains both characters.
        pressKey(VK_RETURN);
        typeText(L"code 4711 \u00E9\u00E8");
        ASSERT_TRUE(editorReads(app.window, note));
        pressChord({VK_CONTROL}, 'S');
        ASSERT_TRUE(statusReads(app.window, L"Saved for this Windows user."));

        DWORD type = 0;
        const auto stored = storedNote(&type);
        ASSERT_TRUE(stored.has_value());
        EXPECT_EQ(type, static_cast<DWORD>(REG_BINARY));
        // The stored bytes are searched for the note as wide text and then for its first words as
        // 8-bit text, so plain storage in either encoding would be noticed.
        EXPECT_FALSE(containsBytes(*stored, note.data(), note.size() * sizeof(wchar_t))) << "not the note in clear";
        EXPECT_FALSE(containsBytes(*stored, "Locker 7", 8)) << "not the note in clear, not as 8-bit text either";
        EXPECT_EQ(decryptedNote(), note) << "this Windows user can open it";
        EXPECT_EQ(closeUnasked(app), 0u);
    }
    // The first instance has exited by now, so the text can only come back from the registry and
    // not from memory.
    TarnwellApp again;
    ASSERT_TRUE(startOnNotebook(again));
    EXPECT_TRUE(editorReads(again.window, note));
    EXPECT_EQ(statusLine(again.window), L"One saved note \u2022 encrypted with your Windows account")
        << "no message: the page's own hint shows";
    EXPECT_EQ(closeUnasked(again), 0u) << "a note just loaded has no unsaved changes";
}

TEST_F(Notebook, TabMovesBetweenEditorSaveAndClear) {
    TarnwellApp app;
    ASSERT_TRUE(startOnNotebook(app));
    HWND editor = editorOf(app.window);
    auto selected = [&](const std::wstring& name) {
        return waitFor([&] {
            const auto child = findAccessibleChild(app.window, name);
            // Save and Clear take no window focus of their own: the main window holds the keyboard
            // while the accessible state tells which element is selected. Checking both rules out
            // an element marked as focused while the editor still receives the keys.
            return child && child->has(STATE_SYSTEM_FOCUSED) && focusOf(app.window) == app.window;
        });
    };

    pressKey(VK_TAB);
    EXPECT_TRUE(selected(L"Save")) << "Tab in the editor moves to Save";
    pressChord({VK_SHIFT}, VK_TAB);
    EXPECT_TRUE(waitFor([&] { return focusOf(app.window) == editor; })) << "Shift + Tab on Save goes back in";
    pressChord({VK_SHIFT}, VK_TAB);
    EXPECT_TRUE(selected(L"Clear")) << "Shift + Tab in the editor moves to Clear";
    EXPECT_EQ(editorText(app.window), L"") << "no tab character typed";

    // Ctrl + S also saves while the page itself has the keyboard.
    RECT box{};
    GetWindowRect(editor, &box);
    // The last step left the selection on Clear. Clicking the middle of the editor gives it the
    // keyboard again before any typing.
    clickAt({(box.left + box.right) / 2, (box.top + box.bottom) / 2});
    ASSERT_TRUE(waitFor([&] { return focusOf(app.window) == editor; }));
    typeText(L"first draft");
    ASSERT_TRUE(editorReads(app.window, L"first draft"));
    // Moves the keyboard out of the editor, so the Ctrl + S below reaches the page and not the
    // edit control.
    pressKey(VK_TAB);
    ASSERT_TRUE(selected(L"Save"));
    pressChord({VK_CONTROL}, 'S');
    EXPECT_TRUE(statusReads(app.window, L"Saved for this Windows user."));
    EXPECT_EQ(decryptedNote(), L"first draft");

    // Ctrl + A in the editor selects the whole note, so typing replaces it.
    pressChord({VK_SHIFT}, VK_TAB);
    ASSERT_TRUE(waitFor([&] { return focusOf(app.window) == editor; }));
    pressChord({VK_CONTROL}, 'A');
    typeText(L"second");
    EXPECT_TRUE(editorReads(app.window, L"second"));

    // Esc in the editor goes to the Clipboard page, as it does from the page itself.
    pressKey(VK_ESCAPE);
    EXPECT_TRUE(waitFor([&] { return !IsWindowVisible(editor) && focusOf(app.window) == app.window; }));
    EXPECT_TRUE(waitForElement(app.window, L"Enable")) << "the Clipboard page, history still paused";

    // "second" was never saved after replacing the first draft, so closing must ask. No drops it.
    ASSERT_NO_FATAL_FAILURE(closeAnswering(app, IDNO));
}

TEST_F(Notebook, PasteTakesTheClipboardTextWithItsLineBreaks) {
    TarnwellApp app;
    ASSERT_TRUE(startOnNotebook(app));
    ASSERT_EQ(runDriver(L"set-text \"from the driver\""), 0u);
    ASSERT_TRUE(clickElement(app.window, L"Paste"));
    EXPECT_TRUE(editorReads(app.window, L"from the driver"));
    EXPECT_TRUE(statusReads(app.window, L"Unsaved changes"));

    // Bare line feeds from another program become line breaks the editor shows; Ctrl + V in the
    // editor pastes the same way as the button.
    ASSERT_TRUE(clipboard_probe::setClipboardText(L"\nsecond\nthird"));
    // The chord goes to whatever has the focus, so the editor must have it back after the click on
    // Paste. The caret stands behind the text pasted before, and the leading line feed therefore
    // starts a second line.
    ASSERT_TRUE(waitFor([&] { return focusOf(app.window) == editorOf(app.window); }));
    pressChord({VK_CONTROL}, 'V');
    EXPECT_TRUE(editorReads(app.window, L"from the driver\r\nsecond\r\nthird"));

    ASSERT_TRUE(clickElement(app.window, L"Copy"));
    EXPECT_TRUE(statusReads(app.window, L"Copied to the clipboard."));
    // The copy carries CR LF as the editor holds it, not the bare line feeds that were pasted.
    EXPECT_EQ(clipboard_probe::clipboardText(), L"from the driver\r\nsecond\r\nthird");

    ASSERT_NO_FATAL_FAILURE(closeAnswering(app, IDNO));
}

TEST_F(Notebook, TheCharacterPastTheLimitIsRefusedAndSaysSo) {
    TarnwellApp app;
    ASSERT_TRUE(startOnNotebook(app));
    // One unit short of the 4096 limit, so the next character still fits and the one after it does
    // not.
    ASSERT_EQ(runDriver(L"set-long-text 4095"), 0u);
    ASSERT_TRUE(clickElement(app.window, L"Paste"));
    ASSERT_TRUE(waitFor([&] { return editorText(app.window).size() == 4095; }));
    ASSERT_TRUE(waitFor([&] { return focusOf(app.window) == editorOf(app.window); }));
    // Puts the caret behind the pasted text, so that "y" becomes the last unit, as the exact
    // comparison below expects.
    pressChord({VK_CONTROL}, VK_END);
    // Compared with an empty list, the first readable picture counts as a change. It serves as the
    // reference for 4095.
    const auto almost = boxChangesFrom(app.window, kCounterBox, {});

    typeText(L"y");
    ASSERT_TRUE(waitFor([&] { return editorText(app.window).size() == 4096; }));
    const auto full = boxChangesFrom(app.window, kCounterBox, almost);
    EXPECT_NE(full, almost);

    typeText(L"z");
    EXPECT_TRUE(statusReads(app.window, kLimitMessage)) << "status: " << statusLine(app.window).size();
    // Comparing the whole text, not just its length, shows that "z" neither replaced a character
    // nor pushed one out.
    EXPECT_EQ(editorText(app.window), std::wstring(4095, L'x') + L"y");
    EXPECT_TRUE(boxShows(app.window, kCounterBox, full)) << "the counter stays at 4096";

    // A paste that does not fit is refused whole.
    ASSERT_EQ(runDriver(L"set-text \"more\""), 0u);
    ASSERT_TRUE(clickElement(app.window, L"Paste"));
    EXPECT_TRUE(statusReads(app.window, L"Too much text. Paste a smaller selection."));
    // The note was already full at 4096 and "more" has 4 units; an unchanged size shows that no
    // part of it was taken.
    EXPECT_EQ(editorText(app.window).size(), 4096u);

    ASSERT_NO_FATAL_FAILURE(closeAnswering(app, IDNO));
}

TEST_F(Notebook, ClearAsksFirstThenEmptiesTheNoteAndTheSavedVersion) {
    TarnwellApp app;
    ASSERT_TRUE(startOnNotebook(app));
    const auto privateNote = pageBoxPixels(app.window, kStateLabelBox);
    typeText(L"to be cleared");
    ASSERT_TRUE(editorReads(app.window, L"to be cleared"));
    pressChord({VK_CONTROL}, 'S');
    ASSERT_TRUE(statusReads(app.window, L"Saved for this Windows user."));
    // Makes the editor differ from the saved version by one character, so the checks after No can
    // tell whether each of the two was kept.
    typeText(L"!");
    ASSERT_TRUE(editorReads(app.window, L"to be cleared!"));

    ASSERT_TRUE(clickElement(app.window, L"Clear"));
    HWND box = waitForMessageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(messageBoxText(box), L"Clear the note and delete the saved version?");
    ASSERT_TRUE(answerMessageBox(box, IDNO));
    EXPECT_EQ(editorText(app.window), L"to be cleared!");
    EXPECT_EQ(decryptedNote(), L"to be cleared");
    EXPECT_EQ(statusLine(app.window), L"Unsaved changes") << "No says nothing";

    ASSERT_TRUE(clickElement(app.window, L"Clear"));
    box = waitForMessageBox();
    ASSERT_NE(box, nullptr);
    // Yes has to affect both copies: the text in the editor and the value in the registry, each
    // checked below.
    ASSERT_TRUE(answerMessageBox(box, IDYES));
    EXPECT_TRUE(statusReads(app.window, L"Notebook cleared."));
    EXPECT_EQ(editorText(app.window), L"");
    EXPECT_FALSE(storedNote().has_value()) << "the saved version is gone from the registry";
    EXPECT_TRUE(boxShows(app.window, kStateLabelBox, privateNote)) << "an empty, unchanged note";
    EXPECT_EQ(closeUnasked(app), 0u);
}

TEST_F(Notebook, CopyKeepsTheNoteOutOfClipboardHistoryAndOffOtherDevices) {
    TarnwellApp app;
    ASSERT_TRUE(startOnNotebook(app));
    ASSERT_TRUE(clipboard_probe::setClipboardText(L"copied before"));
    ASSERT_TRUE(clickElement(app.window, L"Copy"));
    EXPECT_TRUE(statusReads(app.window, L"The note is empty."));
    EXPECT_EQ(clipboard_probe::clipboardText(), L"copied before") << "an empty note copies nothing";

    // Pasted in: the click on Copy took the keyboard from the editor.
    ASSERT_TRUE(clipboard_probe::setClipboardText(L"door code 2468"));
    ASSERT_TRUE(clickElement(app.window, L"Paste"));
    ASSERT_TRUE(editorReads(app.window, L"door code 2468"));
    // The probe's own copy does not carry the marker, so finding it later shows that the program's
    // Copy put it there.
    EXPECT_FALSE(clipboardBytes(RegisterClipboardFormatW(L"CanUploadToCloudClipboard")).has_value());
    // Read before the click, so a copy that finishes at once still counts as a change.
    const DWORD before = GetClipboardSequenceNumber();
    ASSERT_TRUE(clickElement(app.window, L"Copy"));
    ASSERT_TRUE(clipboard_probe::waitForClipboardChange(before));
    EXPECT_TRUE(statusReads(app.window, L"Copied to the clipboard."));
    // Read here, in another process, as Windows' clipboard history and cloud sync would.
    EXPECT_EQ(clipboard_probe::clipboardText(), L"door code 2468");
    for (const wchar_t* marker : {L"CanIncludeInClipboardHistory", L"CanUploadToCloudClipboard"}) {
        SCOPED_TRACE(testing::Message() << marker);
        // A DWORD of zero under these formats asks Windows to keep the copy out of its history and
        // off other devices. A missing format gives an empty optional, which does not equal four
        // zero bytes.
        EXPECT_EQ(clipboardBytes(RegisterClipboardFormatW(marker)), (Bytes{0, 0, 0, 0}));
    }
    ASSERT_NO_FATAL_FAILURE(closeAnswering(app, IDNO));
}

// A saved note the program cannot load is said so on the page, and stays as it is until the user
// agrees to replace it.
TEST_F(Notebook, UnreadableSavedNoteIsToldAndKeptUntilTheUserAgrees) {
    Bytes damaged = sealed(L"the note from before");
    // Guards the subtraction in the next line, and also stops the test if sealing failed and
    // returned nothing.
    ASSERT_GT(damaged.size(), 30u);
    // XOR with a value other than zero is certain to change the byte, and the integrity check in
    // the Windows data protection then rejects the blob.
    damaged[damaged.size() - 30] ^= 0x5A;
    std::wstring lines;
    for (int i = 0; i < 1500; ++i) lines += L"x\n";  // 3,000 units, 4,500 with CR LF line breaks
    // Two different ways to fail: the first value cannot be decrypted, the second decrypts but
    // exceeds the 4096 limit after its line breaks are converted.
    const struct {
        const char* what;
        Bytes bytes;
    } rows[] = {{"damaged", damaged}, {"too long once its line breaks are CR LF", sealed(lines)}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        // Written before the program starts, so that it meets the bad value while loading.
        ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, kProgramKey, L"Notebook", REG_BINARY, r.bytes.data(),
                                  static_cast<DWORD>(r.bytes.size())),
                  ERROR_SUCCESS);
        TarnwellApp app;
        ASSERT_TRUE(startOnNotebook(app));
        EXPECT_EQ(editorText(app.window), L"");
        EXPECT_TRUE(statusReads(app.window, L"The saved note could not be read. It stays until you replace it."));
        EXPECT_TRUE(hasElement(app.window, L"Saved note unreadable")) << "the state label says so too";
        // Comparing addresses picks out the first row, so one picture is taken and not one per
        // row.
        if (&r == &rows[0]) {
            movePointerTo(app.window, 5, 600);
            waitForSteadyClient(app.window);  // a picture for people; nothing compares it
            EXPECT_TRUE(saveScreenshot(app.window, L"notebook-unreadable-light"));
        }

        typeText(L"fresh start");
        ASSERT_TRUE(editorReads(app.window, L"fresh start"));
        pressChord({VK_CONTROL}, 'S');
        HWND box = waitForMessageBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(messageBoxText(box), L"The saved note could not be read. Replace it with this note?");
        // The box must belong to the main window, which keeps it above that window.
        EXPECT_EQ(GetWindow(box, GW_OWNER), app.window);
        EXPECT_TRUE(GetWindowLongW(GetDlgItem(box, IDNO), GWL_STYLE) & BS_DEFPUSHBUTTON)
            << "the default answer keeps it";
        ASSERT_TRUE(answerMessageBox(box, IDNO));
        EXPECT_TRUE(statusReads(app.window, L"The saved note was kept. This note is not saved."));
        // Compares the stored bytes with the ones written above. Decrypting would not do here,
        // since the first value cannot be opened.
        EXPECT_EQ(storedNote(), r.bytes) << "No keeps the value byte for byte";

        // Asks again through the button after Ctrl + S asked the first time, so both ways of
        // saving are shown to lead to the question, and an earlier No is not remembered as an
        // answer.
        ASSERT_TRUE(clickElement(app.window, L"Save"));
        box = waitForMessageBox();
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(answerMessageBox(box, IDYES));
        EXPECT_TRUE(statusReads(app.window, L"Saved for this Windows user."));
        EXPECT_EQ(decryptedNote(), L"fresh start");
        EXPECT_TRUE(hasElement(app.window, L"Private note"));
        EXPECT_EQ(closeUnasked(app), 0u);
    }
}

// Adds nothing to the fixture; the separate type gives the tests about closing a suite name of
// their own.
class NotebookClose : public Notebook {};

TEST_F(NotebookClose, CancelKeepsTheWindowAndTheText) {
    TarnwellApp app;
    ASSERT_TRUE(startOnNotebook(app));
    typeText(L"keep me");
    ASSERT_TRUE(editorReads(app.window, L"keep me"));
    HWND box = askToClose(app);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(messageBoxText(box), kCloseQuestion);
    EXPECT_NE(GetDlgItem(box, IDCANCEL), nullptr);
    ASSERT_TRUE(answerMessageBox(box, IDCANCEL));
    // Shows that something does not happen: after half a second the process must still be running.
    // The later waits, which expect an exit, allow ten seconds.
    EXPECT_EQ(app.process.waitExit(500), static_cast<DWORD>(STILL_ACTIVE));
    EXPECT_TRUE(IsWindowVisible(app.window));
    EXPECT_EQ(editorText(app.window), L"keep me");
    EXPECT_FALSE(storedNote().has_value());

    // A second request must bring the question again, so Cancel has not left the program unable to
    // close.
    box = askToClose(app);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(answerMessageBox(box, IDNO));
    EXPECT_EQ(app.process.waitExit(10000), 0u) << "No closes";
    EXPECT_FALSE(storedNote().has_value()) << "and the unsaved text is not written";
}

TEST_F(NotebookClose, YesSavesThenCloses) {
    {
        TarnwellApp app;
        ASSERT_TRUE(startOnNotebook(app));
        typeText(L"saved on the way out");
        ASSERT_TRUE(editorReads(app.window, L"saved on the way out"));
        ASSERT_NO_FATAL_FAILURE(closeAnswering(app, IDYES));
    }
    // Read between the two runs, which shows that the first instance wrote the note before it
    // exited.
    EXPECT_EQ(decryptedNote(), L"saved on the way out");
    TarnwellApp again;
    ASSERT_TRUE(startOnNotebook(again));
    EXPECT_TRUE(editorReads(again.window, L"saved on the way out"));
    EXPECT_EQ(closeUnasked(again), 0u);
}

TEST_F(NotebookClose, YesWhenTheRegistryRefusesTellsWhyAndKeepsTheWindow) {
    TarnwellApp app;
    ASSERT_TRUE(startOnNotebook(app));
    typeText(L"nowhere to go");
    ASSERT_TRUE(editorReads(app.window, L"nowhere to go"));
    // A volatile parent: the registry refuses to create the lasting program key below it.
    RegDeleteTreeW(HKEY_CURRENT_USER, kProgramKey);
    HKEY parent = nullptr;
    // RegDeleteKeyW refuses a key that still has subkeys, so the deepest goes first. These two may
    // not exist and their results are ignored, but the parent's removal has to succeed:
    // RegCreateKeyExW would otherwise open the existing lasting key and disregard the volatile
    // option.
    RegDeleteKeyW(HKEY_CURRENT_USER, L"Software\\Fellmoor\\Preferences\\Tarnwell");
    RegDeleteKeyW(HKEY_CURRENT_USER, L"Software\\Fellmoor\\Preferences");
    ASSERT_EQ(RegDeleteKeyW(HKEY_CURRENT_USER, L"Software\\Fellmoor"), ERROR_SUCCESS);
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Fellmoor", 0, nullptr, REG_OPTION_VOLATILE,
                              KEY_ALL_ACCESS, nullptr, &parent, nullptr),
              ERROR_SUCCESS);
    // Closing the handle does not remove the volatile key; it stays in place and keeps blocking
    // the save until it is deleted below.
    RegCloseKey(parent);

    HWND box = askToClose(app);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(answerMessageBox(box, IDYES));
    // answerMessageBox returned only after the question was gone, so the box found now is the one
    // that gives the reason.
    HWND reason = waitForMessageBox();
    ASSERT_NE(reason, nullptr);
    EXPECT_EQ(messageBoxText(reason), L"Could not save.");
    ASSERT_TRUE(answerMessageBox(reason, IDOK));
    EXPECT_EQ(app.process.waitExit(500), static_cast<DWORD>(STILL_ACTIVE)) << "the window stays open";
    EXPECT_EQ(editorText(app.window), L"nowhere to go");

    // With the volatile parent gone, the program can create its lasting key again, and the same
    // unsaved text can be stored at the second attempt.
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Fellmoor");
    box = askToClose(app);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(answerMessageBox(box, IDYES));
    EXPECT_EQ(app.process.waitExit(10000), 0u);
    EXPECT_EQ(decryptedNote(), L"nowhere to go");
}

TEST_F(NotebookClose, SessionEndLosesNothing) {
    {
        TarnwellApp app;
        ASSERT_TRUE(startOnNotebook(app));
        typeText(L"typed before sign-out");
        ASSERT_TRUE(editorReads(app.window, L"typed before sign-out"));
        DWORD_PTR mayEnd = 0;
        // Two results are checked: the return value tells that the program replied within five
        // seconds, and mayEnd holds its reply, where nonzero lets the session end.
        ASSERT_NE(SendMessageTimeoutW(app.window, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_BLOCK, 5000, &mayEnd),
                  0);
        EXPECT_NE(mayEnd, 0u) << "the program never holds up the end of the session";
        EXPECT_EQ(findMessageBox(), nullptr) << "no question nobody could answer";
        ASSERT_NE(SendMessageTimeoutW(app.window, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF, SMTO_BLOCK, 5000, nullptr),
                  0);
        // Read while the process is still running and before it is terminated, so the save must
        // have been made while the end of the session was being handled.
        EXPECT_EQ(decryptedNote(), L"typed before sign-out") << "saved as Save would";
        // The session then ends the process without closing its window.
        app.process.terminate();
    }
    TarnwellApp again;
    ASSERT_TRUE(startOnNotebook(again));
    EXPECT_TRUE(editorReads(again.window, L"typed before sign-out"));
    EXPECT_EQ(closeUnasked(again), 0u);
}

class NotebookLooks : public Notebook {};

// The page in light and dark: the palette's colours where the layout puts the page, its card, the
// editor inside the card and the Save button. The screenshots stay for people to look at (named apart
// from the frame's empty Notebook page, which runs at the same time).
TEST_F(NotebookLooks, PageCardAndEditorTakeThePaletteLightAndDark) {
    const std::wstring note = L"Groceries\r\n- oat milk\r\n- lemons\r\n\r\nCall the plumber on Tuesday";
    for (const auto& [theme, name] : {std::pair{1u, L"notebook-note-light"}, std::pair{2u, L"notebook-note-dark"}}) {
        SCOPED_TRACE(name);
        setPreference(L"Theme", theme);
        // The expected colours come from paletteFor with the same theme number as the stored
        // preference. The test therefore checks that the right colour is in the right place, not
        // the colour values themselves.
        AppearanceInputs appearance;
        appearance.theme = static_cast<int32_t>(theme);
        const Palette colours = paletteFor(appearance);
        TarnwellApp app;
        ASSERT_TRUE(startOnNotebook(app));
        // Pasting puts in the whole note with its line breaks in one step, instead of a series of
        // typed runs and Enter keys.
        ASSERT_TRUE(clipboard_probe::setClipboardText(note));
        ASSERT_TRUE(clickElement(app.window, L"Paste"));
        ASSERT_TRUE(editorReads(app.window, note));
        ASSERT_TRUE(statusReads(app.window, L"Unsaved changes"));
        // A click beside the counter: the focus leaves the editor, so no caret blinks in the picture.
        clickClient(app.window, 800, 480);
        ASSERT_TRUE(waitFor([&] { return focusOf(app.window) == app.window; }));
        movePointerTo(app.window, 5, 600);
        waitForSteadyClient(app.window);

        // Content points (x in design units, y logical) as the main window's layout places them.
        RECT client{};
        GetClientRect(app.window, &client);
        LayoutScale layout;
        updateLayout(layout, 96, static_cast<uint16_t>(client.right), static_cast<uint16_t>(client.bottom), false);
        // Turns a content point into a client pixel: x is stretched with the window's width, y is
        // only scaled. In a client area 980 wide the content starts at 196 and stretches by 784 /
        // 538, so x 27 falls near client x 235.
        auto at = [&](int32_t x, int32_t y) {
            return clientPixel(app.window, layout.contentLeft + toPixels(layout, stretchX(layout, x)),
                               layout.contentTop + toPixels(layout, y));
        };
        EXPECT_EQ(at(10, 300), colours.background) << "the page left of the card";
        EXPECT_EQ(at(27, 300), colours.surface) << "the card around the editor";
        EXPECT_EQ(at(260, 465), colours.background) << "below the card";
        EXPECT_EQ(at(40, 430), colours.surface) << "the editor below the note";
        EXPECT_EQ(at(28, 528), colours.accent) << "Save";
        // The editor's client area: its scroll bar keeps the system's colours.
        RECT editor{};
        GetClientRect(editorOf(app.window), &editor);
        // The client rectangle starts at (0, 0) of the editor, while screenPixels wants screen
        // coordinates. A RECT is passed as two points, both mapped to the screen.
        MapWindowPoints(editorOf(app.window), nullptr, reinterpret_cast<POINT*>(&editor), 2);
        const std::vector<uint32_t> inEditor = screenPixels(editor);
        // Smoothed letter edges blend with the background, so only pixels of the exact text colour
        // count, and a small minimum is enough.
        EXPECT_GE(std::count(inEditor.begin(), inEditor.end(), colours.text), 12) << "the note in the text colour";
        AppearanceInputs otherAppearance;
        otherAppearance.theme = theme == 2 ? 1 : 2;
        const Palette other = paletteFor(otherAppearance);
        // A single pixel in the other theme's surface colour would mean that part of the editor
        // was painted with the wrong palette.
        EXPECT_EQ(std::count(inEditor.begin(), inEditor.end(), other.surface), 0) << "nothing of the other look";
        EXPECT_TRUE(saveScreenshot(app.window, name));
        ASSERT_NO_FATAL_FAILURE(closeAnswering(app, IDNO));
    }
    // The preference outlives the program, and the fixture removes nothing but the note, so the
    // theme is set back here.
    setPreference(L"Theme", 0);
}

class NotebookUnderSettings : public Notebook {};

TEST_F(NotebookUnderSettings, EditorStepsAsideWhileTheSettingsWindowIsOpen) {
    TarnwellApp app;
    ASSERT_TRUE(startOnNotebook(app));
    typeText(L"under the settings");
    ASSERT_TRUE(editorReads(app.window, L"under the settings"));
    // The handle is kept, because the checks below follow this same window while it is hidden and
    // after it returns.
    HWND editor = editorOf(app.window);

    pressKey(VK_F2);  // from inside the editor
    ASSERT_TRUE(waitForSettings(app.window));
    EXPECT_TRUE(waitFor([&] { return !IsWindowVisible(editor); })) << "it does not paint over the settings window";
    // Hiding keeps the editor from painting over the settings; disabling it also keeps keyboard
    // and mouse input away from it.
    EXPECT_FALSE(IsWindowEnabled(editor));
    EXPECT_NE(focusOf(app.window), editor);
    // Different text from the note, so the search box and the editor can each be checked for who
    // received it.
    typeText(L"zz");
    EXPECT_TRUE(waitFor([&] { return textOf(settingsControl(app.window, sid::search)) == L"zz"; }))
        << "typing reaches the settings window";
    waitForSteadyClient(app.window);  // the search box's caret may keep blinking
    EXPECT_TRUE(saveScreenshot(app.window, L"notebook-under-settings"));
    EXPECT_EQ(editorText(app.window), L"under the settings") << "and not the note";

    // Ctrl + S belongs to the settings window now; the note is not saved by it.
    pressChord({VK_CONTROL}, 'S');
    ASSERT_TRUE(waitForSettingsClosed(app.window));
    // An empty registry value together with the closed settings window shows that the chord was
    // handled there and did not reach the note as well.
    EXPECT_FALSE(storedNote().has_value());
    EXPECT_TRUE(waitFor([&] { return IsWindowVisible(editor) && focusOf(app.window) == editor; }));
    EXPECT_TRUE(IsWindowEnabled(editor));
    // Typed without a click first, which shows that the editor got the keyboard back with its
    // caret still at the end of the text.
    typeText(L"!");
    EXPECT_TRUE(editorReads(app.window, L"under the settings!"));

    ASSERT_NO_FATAL_FAILURE(closeAnswering(app, IDNO));
}
