// Clipboard capture against the real clipboard: a window of this process listens, as the main
// window does, and the driver program writes the clipboard as another program would.
#include "base/pages.h"
#include "base/shell_win.h"
#include "history/capture_rules.h"
#include "history/capture_services_win.h"
#include "history/capture_state_win.h"
#include "history/clip_history.h"
#include "history/clip_list.h"
#include "history/clipboard_capture_win.h"
#include "support/clipboard_blocks.h"
#include "support/test_env_win.h"
#include "ui/interaction_state.h"
#include "ui/widget_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

LRESULT CALLBACK listenerWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // What preRouteMessage does for the main window: the notification and the retry timer.
    if (routeCaptureMessage(message, wParam)) return 0;
    return DefWindowProcW(window, message, wParam, lParam);
}

HWND createListenerWindow(const wchar_t* title) {
    static const wchar_t kClass[] = L"Tarnwell.CaptureTest";
    static bool registered = false;
    if (!registered) {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = listenerWindowProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = kClass;
        registered = RegisterClassW(&windowClass) != 0;
    }
    return CreateWindowExW(0, kClass, title, WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
}

std::wstring hexArg(const std::vector<uint8_t>& bytes) {
    const std::string hex = toHex(bytes);
    return std::wstring(hex.begin(), hex.end());
}

// The packed-bitmap header with one field changed, for the malformed-image rows.
std::vector<uint8_t> withU32(std::vector<uint8_t> block, size_t offset, uint32_t value) {
    for (int i = 0; i < 4; ++i) block[offset + i] = static_cast<uint8_t>(value >> (8 * i));
    return block;
}

class ClipboardCapture : public testing::Test {
protected:
    static HWND listener;

    static void SetUpTestSuite() {
        listener = createListenerWindow(L"capture listener");
        gShell.mainWindow = listener;  // capture opens the clipboard with the main window as owner
        startClipboardCapture(listener);
    }

    static void TearDownTestSuite() {
        stopClipboardCapture(listener);
        DestroyWindow(listener);
        gShell.mainWindow = nullptr;
        listener = nullptr;
    }

    void SetUp() override {
        ASSERT_NE(listener, nullptr);
        ASSERT_TRUE(gCapture.listenerRegistered);
        // Let a notification of an earlier test land before the state is reset.
        notificationsTaken();
        gCapture.historyOn = true;
        gShell.modalActive = false;
        gCapture.ownWriteSequence = 0;
        gCapture.ownWriteMayBeCurrent = false;
        currentPage = 0;
        gInteraction = InteractionState{};
        statusText.clear();
        clearClips(gClipHistory);
    }

    void TearDown() override {
        gCapture.historyOn = false;
        gShell.modalActive = false;
        EnableWindow(listener, TRUE);
        KillTimer(listener, CaptureRetryTimer);
    }

    // Waits until this thread holds no clipboard notification for the listener any more: the
    // system queues it before the writer's CloseClipboard returns, so one for a change already
    // made has then been handled.
    static bool notificationsTaken() {
        return waitFor([] {
            MSG message;
            return !PeekMessageW(&message, listener, WM_CLIPBOARDUPDATE, WM_CLIPBOARDUPDATE, PM_NOREMOVE);
        });
    }

    // Runs the driver and waits until the listener has handled the notification of its change;
    // capture has then made its first attempt.
    static testing::AssertionResult copiedBy(const std::wstring& arguments) {
        const DWORD code = runDriver(arguments);
        if (code != 0) return testing::AssertionFailure() << "driver exit code " << code;
        if (!notificationsTaken()) return testing::AssertionFailure() << "the clipboard notification stayed queued";
        return testing::AssertionSuccess();
    }

    // Capture ran to its end on the first attempt (no retry armed) and left the clipboard closed.
    static void expectFirstAttemptFinished() {
        EXPECT_EQ(gCapture.captureRetriesLeft, kCaptureRetries);
        EXPECT_EQ(GetOpenClipboardWindow(), nullptr);
    }
};

HWND ClipboardCapture::listener = nullptr;

struct CaptureRow {
    const char* name;
    std::wstring arguments;
    uint32_t format;
    std::vector<uint8_t> payload;
    std::u16string preview;
    std::u16string kindLabel;
};

TEST_F(ClipboardCapture, EachKindIsStoredByteExactWithPreviewAndLabel) {
    const std::vector<uint8_t> twoFiles = fileDropBlock({u"C:\\Users\\Public\\report.txt", u"D:\\Photos\\photo one.png"});
    const std::vector<uint8_t> smallDib = packedDib(3, 2, 24);
    const std::vector<uint8_t> plainText = textBlock(u"plain words");
    const std::vector<CaptureRow> rows = {
        {"text", L"set-text \"Meeting at noon\"", 13, textBlock(u"Meeting at noon"), u"Meeting at noon", u"Text"},
        {"link with the scheme in capitals", L"set-text HTTPS://example.com/a?b=1", 13,
         textBlock(u"HTTPS://example.com/a?b=1"), u"HTTPS://example.com/a?b=1", u"Link"},
        {"text with accented capitals", L"set-text \"Cr\u00C8ME BR\u00DBL\u00C9E\"", 13, textBlock(u"Cr\u00C8ME BR\u00DBL\u00C9E"),
         u"Cr\u00C8ME BR\u00DBL\u00C9E", u"Text"},
        {"colour", L"set-text #a1b2c3", 13, textBlock(u"#a1b2c3"), u"#a1b2c3", u"Color"},
        {"line breaks show as spaces, the payload keeps them", L"set-raw 13 " + hexArg(textBlock(u"first\r\nsecond\tend")),
         13, textBlock(u"first\r\nsecond\tend"), u"first  second end", u"Text"},
        {"two files in copy order",
         L"set-files C:\\Users\\Public\\report.txt \"D:\\Photos\\photo one.png\"", 15, twoFiles,
         u"report.txt, photo one.png", u"Files"},
        {"24-bit image", L"set-dib 3 2 24", 8, smallDib, u"3 \u00D7 2 pixels", u"Image"},
        {"8-bit image with its colour table", L"set-dib 5 4 8", 8, packedDib(5, 4, 8), u"5 \u00D7 4 pixels", u"Image"},
        {"32-bit top-down image", L"set-dib 800 -600 32", 8, packedDib(800, -600, 32), u"800 \u00D7 600 pixels", u"Image"},
        {"files before text", L"set-raw 13 " + hexArg(plainText) + L" 15 " + hexArg(twoFiles), 15, twoFiles,
         u"report.txt, photo one.png", u"Files"},
        {"image before text", L"set-raw 13 " + hexArg(plainText) + L" 8 " + hexArg(smallDib), 8, smallDib,
         u"3 \u00D7 2 pixels", u"Image"},
        {"text offered only in the ANSI code page", L"set-raw 1 " + hexArg({'a', 'n', 's', 'i', ' ', 't', 'e', 'x', 't', 0}),
         13, textBlock(u"ansi text"), u"ansi text", u"Text"},
        {"text beside a format of no interest", L"set-raw Tarnwell.Test.Private 0102 13 " + hexArg(plainText), 13,
         plainText, u"plain words", u"Text"},
    };
    for (const CaptureRow& row : rows) {
        SCOPED_TRACE(row.name);
        clearClips(gClipHistory);
        const uint64_t before = GetTickCount64();
        ASSERT_TRUE(copiedBy(row.arguments));
        expectFirstAttemptFinished();
        ASSERT_EQ(clipCount(gClipHistory), 1u);
        const ClipEntry& entry = *clipAt(gClipHistory, 0);
        EXPECT_EQ(entry.format, row.format);
        EXPECT_EQ(entry.payload, row.payload);
        EXPECT_EQ(entry.preview, row.preview);
        EXPECT_EQ(entry.kindLabel, row.kindLabel);
        EXPECT_FALSE(entry.pinned);
        EXPECT_GE(entry.capturedAt, before);
        EXPECT_LE(entry.capturedAt, GetTickCount64());
        EXPECT_EQ(statusText, u"");
    }
}

TEST_F(ClipboardCapture, TheSearchFoldsCaseByTheSystemMapping) {
    ASSERT_TRUE(copiedBy(L"set-text \"Cr\u00C8ME BR\u00DBL\u00C9E\""));
    ASSERT_EQ(clipCount(gClipHistory), 1u);
    const LowerCaseTable& lower = systemLowerCaseTable();
    EXPECT_EQ(lower[u'\u00C8'], u'\u00E8');
    for (std::u16string_view search : {u"cr\u00E8me br\u00FBl\u00E9e", u"CR\u00C8ME", u"br\u00DBL\u00E9E"}) {
        EXPECT_EQ(buildVisibleClips(gClipHistory, lowerThrough(lower, search), lower), (std::vector<int32_t>{0}));
    }
    EXPECT_TRUE(buildVisibleClips(gClipHistory, u"creme", lower).empty());
}

TEST_F(ClipboardCapture, SensitiveTextIsNotStored) {
    struct Row {
        const char* name;
        std::u16string text;
        bool stored;
    };
    const std::vector<Row> rows = {
        {"authorization header", u"Authorization: Bearer abc123", false},
        {"password in capitals", u"PASSWORD=hunter2", false},
        {"the word bearer at the very end", u"sent by the bearer", true},
        // Shapes read as copied: capitals matter, and nothing is lowered before they are looked for.
        {"a made-up Google key", u"AIzaSy9x-_QzSy9x-_QzSy9x-_QzSy9x-_QzSy9", false},
        {"a made-up JSON Web Token", u"eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiJtYWRlLXVwIn0.c2ln", false},
        {"a config line whose key names a secret", u"DB_PASSWORD = \"Zx9kLm2Qp7\"", false},
        {"an identifier of capitals", u"SHF_GROUP and ABIAFIXEDBUFFER1", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        clearClips(gClipHistory);
        ASSERT_TRUE(copiedBy(L"set-raw 13 " + hexArg(textBlock(row.text))));
        expectFirstAttemptFinished();
        EXPECT_EQ(clipCount(gClipHistory), row.stored ? 1u : 0u);
        EXPECT_EQ(statusText, u"");
    }
}

TEST_F(ClipboardCapture, MarkerFormatsProtectTheItem) {
    struct Row {
        std::wstring marker;
        std::wstring value;  // empty: the marker holds a single zero byte
        bool stored;
    };
    const std::vector<Row> rows = {
        {L"CanIgnoreClipboardHistory", L"", false},
        {L"CanIgnoreClipboardHistory", L"1", false},
        {L"Clipboard Viewer Ignore", L"", false},
        {L"Clipboard Viewer Ignore", L"1", false},
        {L"ExcludeClipboardContentFromMonitorProcessing", L"", false},
        {L"ExcludeClipboardContentFromMonitorProcessing", L"1", false},
        {L"CanIncludeInClipboardHistory", L"0", false},
        {L"CanIncludeInClipboardHistory", L"", false},  // shorter than 4 bytes
        {L"CanIncludeInClipboardHistory", L"1", true},
        {L"CanIncludeInClipboardHistory", L"0x100", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << std::string(row.marker.begin(), row.marker.end()) << " = "
                                        << std::string(row.value.begin(), row.value.end()));
        clearClips(gClipHistory);
        ASSERT_TRUE(copiedBy(L"set-text-with-marker \"" + row.marker + L"\" " + row.value));
        expectFirstAttemptFinished();
        ASSERT_EQ(clipCount(gClipHistory), row.stored ? 1u : 0u);
        if (row.stored) {
            EXPECT_EQ(clipAt(gClipHistory, 0)->payload, textBlock(kMarkedItemText));
        }
    }
}

TEST_F(ClipboardCapture, NothingIsStoredWhilePaused) {
    gCapture.historyOn = false;
    ASSERT_TRUE(copiedBy(L"set-text \"copied while paused\""));
    ASSERT_TRUE(copiedBy(L"set-dib 4 4 32"));
    expectFirstAttemptFinished();
    EXPECT_EQ(clipCount(gClipHistory), 0u);
    EXPECT_EQ(statusText, u"");
}

TEST_F(ClipboardCapture, TheProgramsOwnWriteIsSkipped) {
    // Written the way the program writes: CF_UNICODETEXT, then the write recorded as its own, as
    // recordOwnClipboardWrite records it (that needs the main window as owner, and a window of
    // this thread as owner would hold up the driver's next write while the thread waits for it).
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    const std::vector<uint8_t> bytes = textBlock(u"written by the program");
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    ASSERT_NE(block, nullptr);
    std::memcpy(GlobalLock(block), bytes.data(), bytes.size());
    GlobalUnlock(block);
    const bool placed = SetClipboardData(CF_UNICODETEXT, block) != nullptr;
    if (!placed) GlobalFree(block);  // the clipboard owns it only after a successful hand-over
    CloseClipboard();
    ASSERT_TRUE(placed);
    gCapture.ownWriteSequence = GetClipboardSequenceNumber();
    gCapture.ownWriteMayBeCurrent = true;

    ASSERT_TRUE(notificationsTaken());
    EXPECT_EQ(gCapture.pendingSequence, gCapture.ownWriteSequence);  // looked at, and known for ours
    expectFirstAttemptFinished();
    EXPECT_EQ(clipCount(gClipHistory), 0u);

    // Other programs' next copies are taken as usual: the first shows the write is gone, the
    // second is read without asking for its number.
    ASSERT_TRUE(copiedBy(L"set-text \"from elsewhere\""));
    ASSERT_EQ(clipCount(gClipHistory), 1u);
    EXPECT_EQ(clipAt(gClipHistory, 0)->preview, u"from elsewhere");
    EXPECT_FALSE(gCapture.ownWriteMayBeCurrent);
    ASSERT_TRUE(copiedBy(L"set-text \"from elsewhere again\""));
    ASSERT_EQ(clipCount(gClipHistory), 2u);
    EXPECT_EQ(clipAt(gClipHistory, 0)->preview, u"from elsewhere again");
}

// Waits until another program holds the clipboard open. Probed with a window: Wine lets a second
// thread open a clipboard held with no owner window when it also passes none.
bool clipboardBusy(HWND owner) {
    return waitFor([owner] {
        if (!OpenClipboard(owner)) return true;
        CloseClipboard();
        return false;
    });
}

TEST_F(ClipboardCapture, ABusyClipboardGivesUpAfterSevenRetries) {
    gCapture.historyOn = false;
    ASSERT_TRUE(copiedBy(L"set-text \"held item\""));
    gCapture.historyOn = true;

    ChildProcess holder;
    ASSERT_TRUE(holder.start(quoted(driverExePath()) + L" hold-clipboard 5000"));
    ASSERT_TRUE(clipboardBusy(listener));

    SendMessageW(listener, WM_CLIPBOARDUPDATE, 0, 0);
    // The first attempt failed and armed a retry; no message yet.
    EXPECT_EQ(gCapture.captureRetriesLeft, kCaptureRetries - 1);
    EXPECT_EQ(statusText, u"");

    ASSERT_TRUE(waitFor([] { return !statusText.empty(); }, 4000));
    EXPECT_EQ(statusText, kClipboardBusyMessage);
    EXPECT_EQ(gCapture.captureRetriesLeft, -1);  // seven retries after the first attempt, then the message
    EXPECT_EQ(clipCount(gClipHistory), 0u);
    ASSERT_TRUE(holder.running()) << "the clipboard was released before capture gave up";

    // Given up means no retry is left armed that could bring the item in after the release.
    EXPECT_FALSE(KillTimer(listener, CaptureRetryTimer));
    holder.terminate();
}

TEST_F(ClipboardCapture, ARetryTakesTheItemOnceTheClipboardIsFree) {
    gCapture.historyOn = false;
    ASSERT_TRUE(copiedBy(L"set-text \"briefly held\""));
    gCapture.historyOn = true;

    ChildProcess holder;
    ASSERT_TRUE(holder.start(quoted(driverExePath()) + L" hold-clipboard 100"));
    ASSERT_TRUE(clipboardBusy(listener));
    SendMessageW(listener, WM_CLIPBOARDUPDATE, 0, 0);

    ASSERT_TRUE(waitFor([] { return clipCount(gClipHistory) == 1; }, 4000));
    EXPECT_EQ(clipAt(gClipHistory, 0)->preview, u"briefly held");
    EXPECT_EQ(statusText, u"");
}

TEST_F(ClipboardCapture, AModalLoopOfTheProgramDefersCapture) {
    gShell.modalActive = true;
    ASSERT_TRUE(copiedBy(L"set-text \"during a menu\""));
    EXPECT_EQ(gCapture.captureRetriesLeft, kCaptureRetries);  // waiting for the loop uses up no retry
    EXPECT_EQ(clipCount(gClipHistory), 0u);

    gShell.modalActive = false;  // the menu closed: the next tick reads the item
    ASSERT_TRUE(waitFor([] { return clipCount(gClipHistory) == 1; }, 4000));
    EXPECT_EQ(clipAt(gClipHistory, 0)->preview, u"during a menu");
    // Once taken, the change is not looked at again: the retry timer has stopped (a timer left
    // running would reopen the clipboard and reset the list every 55 ms).
    const uint64_t taken = GetTickCount64();
    waitFor([&] { return GetTickCount64() - taken >= 200; }, 1000);
    EXPECT_FALSE(KillTimer(gShell.mainWindow, CaptureRetryTimer));
}

// A menu or dialog of the program (modalActive) or a message box or owned window (the main window
// disabled) that stays open far beyond the retry budget: the change is neither given up nor
// reported busy, and is taken the moment the loop ends.
TEST_F(ClipboardCapture, AModalScreenThatStaysOpenLongKeepsTheChangeUntilItCloses) {
    struct Row {
        const char* name;
        bool modal;
        bool disabled;
    };
    int n = 0;
    for (const Row& row : {Row{"menu or dialog of the program", true, false}, Row{"message box", false, true}}) {
        SCOPED_TRACE(row.name);
        gShell.modalActive = row.modal;
        EnableWindow(listener, row.disabled ? FALSE : TRUE);
        const std::u16string text = u"kept open " + std::u16string(1, char16_t(u'0' + n++));
        ASSERT_TRUE(copiedBy(L"set-text \"" + std::wstring(text.begin(), text.end()) + L"\""));
        const uint64_t start = GetTickCount64();
        waitFor([&] { return GetTickCount64() - start >= 1200; }, 3000);  // about three retry budgets
        EXPECT_EQ(statusText, u"");
        EXPECT_EQ(gCapture.captureRetriesLeft, kCaptureRetries);
        EXPECT_EQ(clipCount(gClipHistory), size_t(n - 1));

        gShell.modalActive = false;
        EnableWindow(listener, TRUE);
        ASSERT_TRUE(waitFor([&] { return clipCount(gClipHistory) == size_t(n); }, 4000));
        EXPECT_EQ(clipAt(gClipHistory, 0)->preview, text);
        EXPECT_EQ(statusText, u"");
    }
}

TEST_F(ClipboardCapture, MalformedBlocksAreRejectedAndLoseNothing) {
    ASSERT_TRUE(copiedBy(L"set-text \"kept entry\""));
    ASSERT_EQ(clipCount(gClipHistory), 1u);

    const std::vector<uint8_t> dib = packedDib(4, 4, 24);
    std::vector<uint8_t> truncatedDib = dib;
    truncatedDib.pop_back();
    std::vector<uint8_t> narrowFiles = fileDropBlock({u"C:\\a.txt"});
    narrowFiles[16] = 0;  // wide-character flag off
    struct Row {
        const char* name;
        std::wstring arguments;
    };
    // A text block without a NUL cannot be shown here: Wine's clipboard overwrites the last code
    // unit of such a block with one. The host tests cover that rejection.
    const std::vector<Row> rows = {
        {"odd-size text", L"set-raw 13 41004200000000"},
        {"empty text", L"set-raw 13 0000"},
        {"bitmap header size above the block", L"set-raw 8 " + hexArg(withU32(dib, 0, 0x1000))},
        {"bitmap pixel rows cut short", L"set-raw 8 " + hexArg(truncatedDib)},
        {"24-bit bitmap with bit fields", L"set-raw 8 " + hexArg(withU32(dib, 16, 3))},
        {"file list with a network path", L"set-files C:\\local.txt \\\\server\\share\\remote.txt"},
        {"file list of narrow characters", L"set-raw 15 " + hexArg(narrowFiles)},
        {"only a format of no interest", L"set-raw Tarnwell.Test.Private 01020304"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_TRUE(copiedBy(row.arguments));
        expectFirstAttemptFinished();
        ASSERT_EQ(clipCount(gClipHistory), 1u);
        EXPECT_EQ(clipAt(gClipHistory, 0)->payload, textBlock(u"kept entry"));
        EXPECT_EQ(statusText, u"");
    }
}

TEST_F(ClipboardCapture, AFullHistoryOfPinnedEntriesRefusesTheCopy) {
    for (int i = 0; i < 50; ++i) {
        ClipEntry entry;
        entry.format = kClipFormatUnicodeText;
        entry.payload = textBlock(u"pinned " + std::u16string(1, static_cast<char16_t>(u'A' + i)));
        entry.kindLabel = u"Text";
        ASSERT_EQ(addClip(gClipHistory, std::move(entry)), AddClipResult::Added);
        ASSERT_TRUE(toggleClipPin(gClipHistory, 0));
    }
    ASSERT_TRUE(copiedBy(L"set-text \"one too many\""));
    expectFirstAttemptFinished();
    EXPECT_EQ(statusText, kHistoryFullMessage);
    ASSERT_EQ(clipCount(gClipHistory), 50u);
    EXPECT_EQ(clipAt(gClipHistory, 0)->payload, textBlock(u"pinned r"));  // 'A' + 49
}

TEST_F(ClipboardCapture, AnAddedClipResetsTheListState) {
    struct Row {
        int32_t page;
        bool selectionAndStatusCleared;
    };
    for (const Row& row : {Row{0, true}, Row{2, false}}) {
        SCOPED_TRACE(testing::Message() << "page " << row.page);
        currentPage = row.page;
        gList.listPage = 3;
        gList.visibleClips = {0, 1, 2};
        gInteraction.selectedId = 12;
        gInteraction.pressedId = 11;
        statusText = u"Copied. Use Ctrl + V to paste.";
        ASSERT_TRUE(copiedBy(L"set-text \"page " + std::to_wstring(row.page) + L"\""));
        ASSERT_EQ(clipAt(gClipHistory, 0)->preview, u"page " + std::u16string(1, char16_t(u'0' + row.page)));
        EXPECT_EQ(gList.listPage, 0);
        EXPECT_TRUE(gList.visibleClips.empty());
        EXPECT_EQ(gInteraction.pressedId, -1);  // a press begun before the change cannot complete
        EXPECT_EQ(gInteraction.selectedId, row.selectionAndStatusCleared ? -1 : 12);
        EXPECT_EQ(statusText, row.selectionAndStatusCleared ? u"" : u"Copied. Use Ctrl + V to paste.");
    }
}

TEST_F(ClipboardCapture, StartRegistersMarkersAndListenerStopClearsHistory) {
    EXPECT_EQ(gCapture.canIgnoreFormat, RegisterClipboardFormatW(L"CanIgnoreClipboardHistory"));
    EXPECT_EQ(gCapture.canIncludeFormat, RegisterClipboardFormatW(L"CanIncludeInClipboardHistory"));
    EXPECT_NE(gCapture.canIgnoreFormat, 0u);
    EXPECT_NE(gCapture.canIncludeFormat, 0u);

    ASSERT_TRUE(copiedBy(L"set-text \"to be cleared\""));
    ASSERT_TRUE(toggleClipPin(gClipHistory, 0));  // pinned entries go too

    HWND second = createListenerWindow(L"second listener");
    ASSERT_NE(second, nullptr);
    startClipboardCapture(second);
    EXPECT_TRUE(gCapture.listenerRegistered);
    stopClipboardCapture(second);
    EXPECT_FALSE(gCapture.listenerRegistered);
    EXPECT_EQ(clipCount(gClipHistory), 0u);
    DestroyWindow(second);
    gCapture.listenerRegistered = true;  // the suite's own listener is still registered
}

}  // namespace
