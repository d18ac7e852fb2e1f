// The Smart Paste run in this process against the real clipboard: a stand-in main window owns the
// dialog, and a thread timer plays the user inside the dialog's modal loop.
#include "base/shell_win.h"
#include "history/capture_state_win.h"
#include "settings/palette.h"
#include "settings/preferences.h"
#include "smartpaste/smart_paste_dialog_layout.h"
#include "smartpaste/smart_paste_run_win.h"
#include "support/clipboard_probe_win.h"
#include "ui/gdi_handles_win.h"
#include "ui/widget_text.h"

#include <shlobj.h>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// playUser finds the dialog by this exact title, so a mismatch would leave the timer polling while
// the modal loop waits for a user who never comes.
const wchar_t kDialogTitle[] = L"Smart Paste  \u00B7  Tarnwell";
// The two links differ only in the utm_source parameter; the id must survive the cleaning.
const std::u16string kTrackingLink = u"https://example.com/page?utm_source=news&id=7";
const std::u16string kCleanLink = u"https://example.com/page?id=7";

// Borrows its data: the pointer has to stay valid until putOnClipboard has copied the bytes into a
// block of its own.
struct ClipboardItem {
    UINT format;
    const void* data;
    size_t bytes;
};

// One clipboard item with every format given, as one copy of another program.
bool putOnClipboard(std::initializer_list<ClipboardItem> formats) {
    if (!OpenClipboard(nullptr)) return false;
    // Dropping the earlier contents keeps the markers and formats of a previous row out of the
    // next one.
    EmptyClipboard();
    bool ok = true;
    for (const ClipboardItem& item : formats) {
        bool set = false;
        // SetClipboardData requires a movable global block, which is locked only while the bytes
        // are copied in.
        if (HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, item.bytes)) {
            if (void* target = GlobalLock(block)) {
                std::memcpy(target, item.data, item.bytes);
                GlobalUnlock(block);
                set = SetClipboardData(item.format, block) != nullptr;  // the clipboard owns it from here
            }
            // Reached with set still false when the lock or SetClipboardData failed; after a
            // success, freeing the block here would take it from under the clipboard.
            if (!set) GlobalFree(block);
        }
        // One failed format makes the result false, but the loop goes on, so the clipboard is
        // closed on a single path.
        ok = ok && set;
    }
    CloseClipboard();
    return ok;
}

// The size covers the terminating zero that CF_UNICODETEXT needs: a text of 2 characters gives (2
// + 1) * 2 = 6 bytes. The item points into the string passed in, which must outlive it.
ClipboardItem textItem(const std::u16string& text) {
    return {CF_UNICODETEXT, text.c_str(), (text.size() + 1) * sizeof(char16_t)};
}

bool putText(const std::u16string& text) { return putOnClipboard({textItem(text)}); }

// A clipboard without text gives an empty string, the same as one holding empty text. Copying unit
// by unit loses nothing, since wchar_t is 16 bits wide on Windows.
std::u16string clipboardText() {
    const std::wstring text = clipboard_probe::clipboardText().value_or(L"");
    return std::u16string(text.begin(), text.end());
}

// Cuts the text at 1023 characters, far above what the tests put into a control.
std::wstring windowText(HWND window) {
    wchar_t text[1024] = {};
    GetWindowTextW(window, text, 1024);
    return text;
}

std::vector<std::wstring> listLabels(HWND list) {
    std::vector<std::wstring> labels;
    const LRESULT count = SendMessageW(list, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        // CB_GETLBTEXTLEN leaves out the terminator that CB_GETLBTEXT writes, so one unit is added
        // for it and dropped again below: "Plain text" goes from 10 to 11 and back to 10.
        std::wstring label(static_cast<size_t>(SendMessageW(list, CB_GETLBTEXTLEN, i, 0)) + 1, L'\0');
        SendMessageW(list, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(label.data()));
        label.resize(label.size() - 1);
        labels.push_back(label);
    }
    return labels;
}

// What the user does once the dialog is up; runs inside the dialog's modal loop.
std::function<void(HWND)> gUserAction;
// Set by playUser alone. It stays false when a run ends without showing a dialog, so tests with
// several runs reset it before each one they check.
bool gDialogSeen = false;
bool gModalWhileOpen = false;

// A thread timer's callback is called by whichever loop dispatches messages on this thread, here
// the dialog's own, so the action runs while runSmartPaste is still on the stack.
void CALLBACK playUser(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND dialog = FindWindowW(L"#32770", kDialogTitle);
    // Leaves the timer alive, so the next tick looks again until the dialog is visible.
    if (!dialog || !IsWindowVisible(dialog)) return;
    // Stopped before the action, which may itself dispatch messages; a further tick would play the
    // action a second time.
    KillTimer(nullptr, timer);
    gDialogSeen = true;
    // Read before the action, since the action usually closes the dialog and the mark is gone
    // after that.
    gModalWhileOpen = gShell.modalActive;
    if (gUserAction) gUserAction(dialog);
}

void choose(HWND dialog, const std::wstring& label) {
    HWND list = GetDlgItem(dialog, kFormatListId);
    // Starting at -1 searches the whole list, and only a complete label matches, so "Plain" would
    // not select "Plain text".
    const LRESULT index = SendMessageW(list, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                       reinterpret_cast<LPARAM>(label.c_str()));
    // A fatal failure returns from this function only: the caller's action goes on to its click
    // and still closes the dialog, so the run ends.
    ASSERT_GE(index, 0) << "no option " << std::string(label.begin(), label.end());
    // CB_SETCURSEL does not notify the parent, so without the message below the preview would keep
    // showing the old choice.
    SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    // As the combo box itself reports a choice made with the keyboard or mouse.
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(kFormatListId, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
}

// Sent rather than posted: the button's WM_COMMAND has been handled by the time this returns.
void click(HWND dialog, int id) { SendMessageW(GetDlgItem(dialog, id), BM_CLICK, 0, 0); }

class SmartPasteRunTest : public testing::Test {
protected:
    // One owner window for the suite: destroying a visible window costs Wine two seconds.
    static void SetUpTestSuite() {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"Tarnwell.SmartPasteTest";
        RegisterClassW(&windowClass);
        owner_ = CreateWindowExW(0, windowClass.lpszClassName, L"Smart Paste test", WS_OVERLAPPEDWINDOW, 100, 100,
                                 800, 600, nullptr, nullptr, windowClass.hInstance, nullptr);
        ShowWindow(owner_, SW_SHOW);
    }
    static void TearDownTestSuite() {
        DestroyWindow(owner_);
        owner_ = nullptr;
    }

    void SetUp() override {
        // A fatal failure in SetUp makes the framework skip the test body, so no run starts
        // without an owner window.
        ASSERT_NE(owner_, nullptr);
        gShell.mainWindow = owner_;
        gShell.instance = GetModuleHandleW(nullptr);
        gShell.modalActive = false;
        // A marker text: a test that still finds it afterwards knows the run never set a status.
        statusText = u"before";
        // Cleared so that a matching number after a copy can only come from the run under test.
        gCapture.ownWriteSequence = 0;
        // Start-up registers these two markers once.
        gCapture.canIgnoreFormat = RegisterClipboardFormatW(L"CanIgnoreClipboardHistory");
        gCapture.canIncludeFormat = RegisterClipboardFormatW(L"CanIncludeInClipboardHistory");
        gPalette = Palette{};
        gPalette.background = 0xF5F5F5;
        gPalette.surface = 0xFFFFFF;
        gPalette.accent = 0x006D4E;
        gUserAction = nullptr;
        gDialogSeen = false;
        gModalWhileOpen = false;
    }
    void TearDown() override { gShell.mainWindow = nullptr; }

    // Runs Smart Paste with `action` played once the dialog shows.
    void run(std::function<void(HWND)> action) {
        gUserAction = std::move(action);
        // Has to be started first, because runSmartPaste does not return until the dialog is
        // closed.
        const UINT_PTR timer = SetTimer(nullptr, 0, 30, playUser);
        runSmartPaste();
        // When no dialog appeared, playUser never stopped its timer; left running, it could fire
        // into a later run.
        KillTimer(nullptr, timer);
        // The action holds references to the finished test's local variables, so it must not
        // outlive the run.
        gUserAction = nullptr;
    }

    static HWND owner_;
};

HWND SmartPasteRunTest::owner_ = nullptr;

}  // namespace

TEST_F(SmartPasteRunTest, CopyPutsTheChosenFormOnTheClipboardAsOwnWrite) {
    ASSERT_TRUE(putText(kTrackingLink));
    // Counted just before the run, so the comparison at the end covers only what the run created.
    const int gdiBefore = gdiLiveObjectCount();
    std::vector<std::wstring> labels;
    std::wstring kindCaption, previewText, previewCaption;
    run([&](HWND dialog) {
        // Everything is read inside the action, because the controls are destroyed once Copy
        // closes the dialog.
        labels = listLabels(GetDlgItem(dialog, kFormatListId));
        kindCaption = windowText(GetDlgItem(dialog, kFormatCaptionId));
        choose(dialog, L"Link without tracking parameters");
        previewText = windowText(GetDlgItem(dialog, kPreviewId));
        previewCaption = windowText(GetDlgItem(dialog, kPreviewCaptionId));
        click(dialog, kSmartPasteCopy);
    });
    ASSERT_TRUE(gDialogSeen);
    EXPECT_TRUE(gModalWhileOpen);
    EXPECT_FALSE(gShell.modalActive);
    EXPECT_EQ(labels, (std::vector<std::wstring>{L"Link without tracking parameters", L"Host name", L"Plain text"}));
    // The ampersand marks the access key; the window text returns it as stored, although it is
    // drawn as an underline.
    EXPECT_EQ(kindCaption, L"Web link    /    Choose a &format");
    EXPECT_EQ(previewText, L"https://example.com/page?id=7");
    EXPECT_EQ(previewCaption, L"Preview    \u00B7    29 characters");
    EXPECT_EQ(clipboardText(), kCleanLink);
    EXPECT_EQ(statusText, u"Copied \u00B7 Link without tracking parameters");
    // Capture compares against this number: the write must carry it.
    EXPECT_EQ(gCapture.ownWriteSequence, GetClipboardSequenceNumber());
    // The run deleted the dialog's font and both brushes.
    EXPECT_EQ(gdiLiveObjectCount(), gdiBefore);
}

TEST_F(SmartPasteRunTest, ChangingTheChoiceUpdatesThePreview) {
    ASSERT_TRUE(putText(u"alpha\nbeta\nalpha"));
    std::vector<std::wstring> previews;
    run([&](HWND dialog) {
        // Read before any choice is made, to show that the preview is filled when the dialog
        // opens.
        previews.push_back(windowText(GetDlgItem(dialog, kPreviewId)));
        previews.push_back(windowText(GetDlgItem(dialog, kPreviewCaptionId)));
        choose(dialog, L"Bulleted list");
        previews.push_back(windowText(GetDlgItem(dialog, kPreviewId)));
        previews.push_back(windowText(GetDlgItem(dialog, kPreviewCaptionId)));
        click(dialog, kSmartPasteCopy);
    });
    ASSERT_TRUE(gDialogSeen);
    // Fatal, because the checks below index all four texts: preview and caption before the choice,
    // then the same pair after it.
    ASSERT_EQ(previews.size(), 4u);
    // The first option is shown at once; each caption counts its own text.
    EXPECT_EQ(previews[1], L"Preview    \u00B7    " + std::to_wstring(previews[0].size()) + L" characters");
    EXPECT_NE(previews[2], previews[0]);
    EXPECT_EQ(previews[3], L"Preview    \u00B7    " + std::to_wstring(previews[2].size()) + L" characters");
    // What is copied must be the very text the preview showed, not just some bulleted form.
    EXPECT_EQ(clipboardText(), std::u16string(previews[2].begin(), previews[2].end()));
    EXPECT_EQ(statusText, u"Copied \u00B7 Bulleted list");
}

TEST_F(SmartPasteRunTest, CancelAndCloseLeaveTheClipboardAlone) {
    struct Row {
        const char* name;
        std::function<void(HWND)> action;
    };
    // Esc is played as the IDCANCEL command that the dialog manager makes of the key.
    const Row rows[] = {
        {"Cancel", [](HWND dialog) { click(dialog, kSmartPasteCancel); }},
        {"close box", [](HWND dialog) { SendMessageW(dialog, WM_CLOSE, 0, 0); }},
        {"Esc", [](HWND dialog) { SendMessageW(dialog, WM_COMMAND, IDCANCEL, 0); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(putText(kTrackingLink));
        // Taken after putText, which raises the number itself; from here on any write by the run
        // would show.
        const DWORD before = GetClipboardSequenceNumber();
        gDialogSeen = false;
        run(row.action);
        EXPECT_TRUE(gDialogSeen);
        EXPECT_EQ(GetClipboardSequenceNumber(), before);
        EXPECT_EQ(clipboardText(), kTrackingLink);
        EXPECT_EQ(statusText, u"Clipboard unchanged.");
        EXPECT_FALSE(gShell.modalActive);
    }
}

TEST_F(SmartPasteRunTest, ANewerCopyMadeWhileTheDialogIsOpenIsKept) {
    ASSERT_TRUE(putText(kTrackingLink));
    run([](HWND dialog) {
        // Replaces the clipboard between the run's reading of the link and the click on Copy, so
        // the run has to notice that its source is out of date.
        putText(u"newer copy");
        click(dialog, kSmartPasteCopy);
    });
    ASSERT_TRUE(gDialogSeen);
    EXPECT_EQ(clipboardText(), u"newer copy");
    EXPECT_EQ(statusText, u"Clipboard changed. Your new copy was kept.");
}

TEST_F(SmartPasteRunTest, NoDestinationMeansCopyHintAndDisabledPasteBack) {
    ASSERT_TRUE(putText(kTrackingLink));
    const DWORD before = GetClipboardSequenceNumber();
    std::wstring destination;
    bool pasteBackEnabled = true;
    run([&](HWND dialog) {
        destination = windowText(GetDlgItem(dialog, kDestinationId));
        pasteBackEnabled = IsWindowEnabled(GetDlgItem(dialog, kSmartPastePasteBack)) != FALSE;
        // Even if Paste back were chosen, the destination is checked again before anything is written.
        SendMessageW(dialog, WM_COMMAND, kSmartPastePasteBack, 0);
    });
    ASSERT_TRUE(gDialogSeen);
    EXPECT_EQ(destination, L"Copy, then press Ctrl + V in the destination.");
    EXPECT_FALSE(pasteBackEnabled);
    EXPECT_EQ(statusText, u"Destination changed. Nothing was sent.");
    EXPECT_EQ(GetClipboardSequenceNumber(), before);
}

TEST_F(SmartPasteRunTest, NothingToOfferShowsNoDialog) {
    const std::u16string sensitive = u"password=hunter2";
    const std::u16string spaces = u" \t\r\n ";
    // The first field is the offset of the file names, directly behind the header; the final TRUE
    // says that they are wide characters.
    const DROPFILES header{sizeof(DROPFILES), {0, 0}, FALSE, TRUE};
    // The written zero ends the name and the literal's own zero ends the list, which has to close
    // with two.
    const wchar_t files[] = L"C:\\a.txt\0";
    std::vector<char> drop(sizeof header + sizeof files);
    std::memcpy(drop.data(), &header, sizeof header);
    std::memcpy(drop.data() + sizeof header, files, sizeof files);
    struct Row {
        const char* name;
        std::function<bool()> put;
    };
    // The long text has 131073 characters, one more than 128 * 1024 = 131072, so it is the
    // shortest one past the limit.
    const Row rows[] = {
        {"file list", [&] { return putOnClipboard({{CF_HDROP, drop.data(), drop.size()}}); }},
        {"sensitive text", [&] { return putText(sensitive); }},
        {"white space", [&] { return putText(spaces); }},
        {"over 128K", [&] { return putText(std::u16string(131073, u'a')); }},
        {"empty clipboard", [] {
             if (!OpenClipboard(nullptr)) return false;
             EmptyClipboard();
             CloseClipboard();
             return true;
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(row.put());
        gDialogSeen = false;
        // Every row expects the same message, so one left from the row before must not count.
        statusText.clear();
        // Cancel is there only in case a dialog does appear: the test then fails instead of
        // waiting forever.
        run([](HWND dialog) { click(dialog, kSmartPasteCancel); });
        EXPECT_FALSE(gDialogSeen);
        EXPECT_EQ(statusText, u"Copy ordinary, non-sensitive text first (up to 128K).");
    }
}

TEST_F(SmartPasteRunTest, ProtectedItemIsSkipped) {
    // Registering a name again returns the same number, so these match the formats the run knows
    // by name.
    const UINT markers[] = {RegisterClipboardFormatW(L"Clipboard Viewer Ignore"),
                            RegisterClipboardFormatW(L"ExcludeClipboardContentFromMonitorProcessing"),
                            RegisterClipboardFormatW(L"CanIgnoreClipboardHistory"),
                            RegisterClipboardFormatW(L"CanIncludeInClipboardHistory")};  // with the value 0
    for (UINT marker : markers) {
        SCOPED_TRACE(marker);
        const DWORD zero = 0;
        // Text and marker go in together, since a second call would empty the clipboard first. The
        // same link alone does open the dialog, so the marker is what stops it.
        ASSERT_TRUE(putOnClipboard({textItem(kTrackingLink), {marker, &zero, sizeof zero}}));
        gDialogSeen = false;
        run([](HWND dialog) { click(dialog, kSmartPasteCancel); });
        EXPECT_FALSE(gDialogSeen);
        EXPECT_EQ(statusText, u"Smart Paste skipped a protected clipboard item.");
    }
}

TEST_F(SmartPasteRunTest, DoesNothingWhileAnotherModalWindowRuns) {
    ASSERT_TRUE(putText(kTrackingLink));
    gShell.modalActive = true;
    run([](HWND dialog) { click(dialog, kSmartPasteCancel); });
    // Cleared before the second half, so that there the disabled window is the only thing that can
    // hold the run back.
    gShell.modalActive = false;
    EXPECT_FALSE(gDialogSeen);
    EXPECT_EQ(statusText, u"before");

    // A message box (or any owned modal window) disables the main window.
    EnableWindow(owner_, FALSE);
    run([](HWND dialog) { click(dialog, kSmartPasteCancel); });
    // The owner is shared by the whole suite and would otherwise stay disabled for the tests that
    // follow.
    EnableWindow(owner_, TRUE);
    EXPECT_FALSE(gDialogSeen);
    EXPECT_EQ(statusText, u"before");
}

TEST_F(SmartPasteRunTest, DialogIsScaledAndCentredInTheWorkArea) {
    ASSERT_TRUE(putText(kTrackingLink));
    RECT client{}, frame{};
    HWND focus = nullptr;
    std::wstring title;
    RECT copyBox{};
    run([&](HWND dialog) {
        GetClientRect(dialog, &client);
        GetWindowRect(dialog, &frame);
        focus = GetFocus();
        title = windowText(dialog);
        GetWindowRect(GetDlgItem(dialog, kSmartPasteCopy), &copyBox);
        // Converts both corners of the rectangle, passed as two points, from screen to client
        // coordinates, which the layout numbers refer to.
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&copyBox), 2);
        // Decided while the dialog lives, as a destroyed window has no control id. Any other
        // focused control becomes null, which the last check reports.
        focus = GetDlgCtrlID(focus) == kFormatListId ? focus : nullptr;
        click(dialog, kSmartPasteCancel);
    });
    ASSERT_TRUE(gDialogSeen);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(owner_, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    // Computed from the owner's dpi and the work area of its monitor, so the expected sizes hold
    // on whatever screen runs the test.
    const int32_t dpi = effectiveDialogDpi(static_cast<int32_t>(GetDpiForWindow(owner_)), work.right - work.left,
                                           work.bottom - work.top);
    EXPECT_EQ(client.right, dialogPixels(kSmartPasteClientWidth, dpi));
    EXPECT_EQ(client.bottom, dialogPixels(kSmartPasteClientHeight, dpi));
    // One pixel of slack for an odd remainder: a frame 601 wide in a work area of 1000 leaves 399,
    // split into 199 and 200.
    EXPECT_NEAR(frame.left - work.left, work.right - frame.right, 1);
    EXPECT_NEAR(frame.top - work.top, work.bottom - frame.bottom, 1);
    // The button's place and width are given in unscaled layout units and converted like the
    // client size above.
    EXPECT_EQ(copyBox.left, dialogPixels(245, dpi));
    EXPECT_EQ(copyBox.top, dialogPixels(342, dpi));
    EXPECT_EQ(copyBox.right - copyBox.left, dialogPixels(111, dpi));
    EXPECT_EQ(title, L"Smart Paste  \u00B7  Tarnwell");
    EXPECT_NE(focus, nullptr) << "the format list should have the keyboard focus";
}
