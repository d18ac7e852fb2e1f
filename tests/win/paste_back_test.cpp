// The paste target and paste back against real windows of another process (the driver), under
// Wine. Here the destination keeps the foreground while a clip is used, because the test window
// never takes it; in the program itself the main window is in front at that moment, and Wine then
// reports no focus window for the destination's thread, so the target is refused there (the
// decisions for that case are covered by the host tables).
#include "history/capture_state_win.h"
#include "history/clip_history.h"
#include "history/clipboard_io_win.h"
#include "history/paste_back_win.h"
#include "history/previous_window_win.h"
#include "support/clipboard_probe_win.h"
#include "support/test_env_win.h"
#include "ui/widget_text.h"
#include "win/test_main_window_win.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

constexpr UINT kDriverMoveFocus = WM_APP + 1;  // the driver window moves the focus to its second edit box

struct FoundWindow {
    DWORD processId;
    HWND window;
};

BOOL CALLBACK findTopWindowOf(HWND window, LPARAM param) {
    auto* found = reinterpret_cast<FoundWindow*>(param);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != found->processId || !IsWindowVisible(window)) return TRUE;
    found->window = window;
    return FALSE;
}

std::wstring textOf(HWND edit) {
    wchar_t buffer[512] = {};
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(edit, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(buffer), SMTO_ABORTIFHUNG, 2000, &copied);
    return buffer;
}

void sendKeys(std::initializer_list<std::pair<WORD, bool>> keys) {
    std::vector<INPUT> inputs;
    for (auto [key, up] : keys) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key;
        input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
        inputs.push_back(input);
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// The driver's window: another program with a title, two edit boxes and the first one focused.
struct DriverWindow {
    ChildProcess process;
    HWND window = nullptr;
    HWND firstEdit = nullptr;
    HWND secondEdit = nullptr;

    bool start(const std::wstring& arguments) {
        if (!process.start(quoted(driverExePath()) + L" window " + arguments)) return false;
        FoundWindow found{process.info.dwProcessId, nullptr};
        if (!waitFor([&] {
                found.window = nullptr;
                EnumWindows(findTopWindowOf, reinterpret_cast<LPARAM>(&found));
                return found.window != nullptr;
            }))
            return false;
        window = found.window;
        firstEdit = GetDlgItem(window, 1);
        secondEdit = GetDlgItem(window, 2);
        return firstEdit && secondEdit;
    }
    DWORD processId() const { return process.info.dwProcessId; }
    // In front, with the thread reporting its focus window, as a destination must be.
    bool inFront() {
        return waitFor([&] {
            if (GetForegroundWindow() != window) SetForegroundWindow(window);
            GUITHREADINFO info{};
            info.cbSize = sizeof info;
            return GetForegroundWindow() == window &&
                   GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) && info.hwndFocus != nullptr;
        });
    }
};

ClipEntry textClip(std::u16string_view text) {
    ClipEntry e;
    e.format = CF_UNICODETEXT;
    for (char16_t c : text) {
        e.payload.push_back(static_cast<uint8_t>(c & 0xFF));
        e.payload.push_back(static_cast<uint8_t>(c >> 8));
    }
    e.payload.insert(e.payload.end(), {0, 0});
    e.preview = std::u16string(text);
    e.kindLabel = u"Text";
    return e;
}

const char16_t kClipText[] = u"pasted by Tarnwell";

HWND frontWindow = nullptr;  // a window of the test brought in front of the destination

class PasteBack : public testing::Test {
protected:
    TestMainWindow mainWindow;
    DriverWindow driver;

    void SetUp() override {
        ASSERT_NE(gShell.mainWindow, nullptr);
        clearClips(gClipHistory);
        statusText.clear();
        gPasteBack.target = {};
        gPasteBack.pending = {};
        gPreviousWindow = {};
        gPasteBack.pasteBackOn = false;
    }
    void TearDown() override {
        sendKeys({{VK_CONTROL, true}});
        clearClips(gClipHistory);
        gPasteBack.pasteBackOn = false;
        gPreviousWindow = {};
    }
    // Paste back chosen, the driver recorded as the previous window and in front, one clip stored.
    void prepare(DriverWindow& destination) {
        ASSERT_TRUE(destination.start(L"\"Driver notes\""));
        ASSERT_TRUE(destination.inFront());
        rememberPreviousWindow(destination.window);
        ASSERT_EQ(gPreviousWindow.window, destination.window);
        ASSERT_EQ(gPreviousWindow.processId, destination.processId());
        clearClips(gClipHistory);
        ASSERT_EQ(addClip(gClipHistory, textClip(kClipText)), AddClipResult::Added);
        gPasteBack.pasteBackOn = true;
    }
    // Types a marker key into whatever has the focus and waits until it shows in an edit box: any
    // Ctrl + V sent before it would have been handled first.
    static void typeMarker(DriverWindow& destination) {
        ASSERT_TRUE(destination.inFront());
        sendKeys({{'Q', false}, {'Q', true}});
        ASSERT_TRUE(waitFor([&] {
            return textOf(destination.firstEdit).find(L'q') != std::wstring::npos ||
                   textOf(destination.secondEdit).find(L'q') != std::wstring::npos;
        }));
    }
};

}  // namespace

TEST_F(PasteBack, TargetOfAnOrdinaryWindowNamesItsFocusedEdit) {
    ASSERT_TRUE(driver.start(L"\"Driver notes\""));
    ASSERT_TRUE(driver.inFront());
    const PasteTarget target = capturePasteTarget(driver.window, driver.processId());
    EXPECT_EQ(target.topWindow, driver.window);
    EXPECT_EQ(target.focusWindow, driver.firstEdit);
    EXPECT_EQ(target.processId, driver.processId());
    EXPECT_EQ(target.title, u"Driver notes");
    EXPECT_TRUE(isPasteTargetValid(target));

    // A stale process id, the test's own window and an empty target are refused.
    EXPECT_EQ(capturePasteTarget(driver.window, driver.processId() + 4).topWindow, nullptr);
    EXPECT_EQ(capturePasteTarget(gShell.mainWindow, GetCurrentProcessId()).topWindow, nullptr);
    EXPECT_EQ(capturePasteTarget(nullptr, driver.processId()).topWindow, nullptr);
    EXPECT_FALSE(isPasteTargetValid(PasteTarget{}));
}

TEST_F(PasteBack, TargetValidityFollowsTheWindow) {
    ASSERT_TRUE(driver.start(L"\"Driver notes\""));
    ASSERT_TRUE(driver.inFront());
    const PasteTarget target = capturePasteTarget(driver.window, driver.processId());
    ASSERT_TRUE(isPasteTargetValid(target));

    SetWindowTextW(driver.window, L"Driver notes (2)");
    EXPECT_EQ(judgeTargetValidity({reinterpret_cast<WindowId>(target.topWindow),
                                   reinterpret_cast<WindowId>(target.focusWindow), target.processId, target.title},
                                  readValidityProbe(target)),
              ValidityVerdict::TitleChanged);
    SetWindowTextW(driver.window, L"Driver notes");
    EXPECT_TRUE(isPasteTargetValid(target));

    SendMessageW(driver.window, kDriverMoveFocus, 0, 0);
    EXPECT_FALSE(isPasteTargetValid(target));
}

TEST_F(PasteBack, UnsuitableWindowsAreRefused) {
    struct Row {
        const char* name;
        std::wstring arguments;
        TargetVerdict expected;
    };
    const Row rows[] = {
        {"console window", L"\"Command Prompt\" --class ConsoleWindowClass", TargetVerdict::ConsoleWindow},
        {"terminal window", L"\"Terminal\" --class CASCADIA_HOSTING_WINDOW_CLASS", TargetVerdict::ConsoleWindow},
        {"password box focused", L"\"Sign in\" --password", TargetVerdict::PasswordBox},
        {"empty title", L"\"\"", TargetVerdict::EmptyTitle},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DriverWindow other;
        ASSERT_TRUE(other.start(row.arguments));
        ASSERT_TRUE(other.inFront());
        EXPECT_EQ(judgePasteTarget(readTargetProbe(other.window, other.processId())), row.expected);
        const PasteTarget target = capturePasteTarget(other.window, other.processId());
        EXPECT_EQ(target.topWindow, nullptr);
        EXPECT_EQ(target.focusWindow, nullptr);
        EXPECT_EQ(target.processId, 0u);
        EXPECT_EQ(target.title, u"");
    }
}

TEST_F(PasteBack, UnsuitableWindowGetsTheClipCopiedOnly) {
    ASSERT_TRUE(driver.start(L"\"Sign in\" --password"));
    ASSERT_TRUE(driver.inFront());
    rememberPreviousWindow(driver.window);
    ASSERT_EQ(addClip(gClipHistory, textClip(kClipText)), AddClipResult::Added);
    gPasteBack.pasteBackOn = true;
    gPasteBack.target = {driver.window, driver.firstEdit, driver.processId(), u"stale"};
    useClip(0);
    EXPECT_EQ(statusText, u"Copied. Use Ctrl + V to paste.");
    EXPECT_EQ(gCapture.ownWriteSequence, GetClipboardSequenceNumber());
    // The refused target replaces the remembered one; nothing is armed, nothing minimised.
    EXPECT_EQ(gPasteBack.target.topWindow, nullptr);
    EXPECT_EQ(gPasteBack.pending.window, nullptr);
    EXPECT_FALSE(IsIconic(gShell.mainWindow));
    typeMarker(driver);
    EXPECT_EQ(gPasteTimerTicks, 0);
}

TEST_F(PasteBack, CopyOnlyNeverPastesIntoAFitDestination) {
    prepare(driver);
    gPasteBack.pasteBackOn = false;
    RECT before{};
    GetWindowRect(gShell.mainWindow, &before);
    useClip(0);
    EXPECT_EQ(statusText, u"Copied. Use Ctrl + V to paste.");
    EXPECT_EQ(gCapture.ownWriteSequence, GetClipboardSequenceNumber());
    EXPECT_EQ(gPasteBack.target.topWindow, nullptr);
    EXPECT_EQ(gPasteBack.pending.window, nullptr);
    EXPECT_FALSE(IsIconic(gShell.mainWindow));
    RECT after{};
    GetWindowRect(gShell.mainWindow, &after);
    EXPECT_TRUE(EqualRect(&before, &after));
    typeMarker(driver);
    EXPECT_EQ(textOf(driver.firstEdit), L"q");
    EXPECT_EQ(gPasteTimerTicks, 0);
}

TEST_F(PasteBack, CtrlVLandsInTheFocusedEdit) {
    prepare(driver);
    const uint64_t before = GetTickCount64();
    useClip(0);
    EXPECT_EQ(statusText, u"Copied. Use Ctrl + V to paste.");
    EXPECT_EQ(gPasteBack.target.topWindow, driver.window);
    EXPECT_EQ(gPasteBack.target.focusWindow, driver.firstEdit);
    EXPECT_EQ(gPasteBack.pending.window, driver.window);
    EXPECT_EQ(gPasteBack.pending.processId, driver.processId());
    EXPECT_EQ(gPasteBack.pending.expectedSequence, gCapture.ownWriteSequence);
    EXPECT_GE(gPasteBack.pending.deadline, before + 950);
    EXPECT_LE(gPasteBack.pending.deadline, GetTickCount64() + 950);
    EXPECT_TRUE(IsIconic(gShell.mainWindow));
    EXPECT_TRUE(waitFor([&] { return textOf(driver.firstEdit) == L"pasted by Tarnwell"; }));
    EXPECT_EQ(gPasteTimerTicks, 1);
    // The use is not captured as a new entry and the entry keeps its place.
    EXPECT_EQ(clipCount(gClipHistory), 1u);
}

// The pending paste is used up by its tick, whether it sent the keys or refused: a stray tick of
// PasteBackTimer within the deadline (the destination in front again, the clipboard unchanged)
// sends nothing more.
TEST_F(PasteBack, OnePasteBackSendsExactlyOneCtrlV) {
    struct Row {
        const char* name;
        bool refusedFirst;  // the destination's title has changed at the first tick
        std::wstring expected;
    };
    for (const Row& row : {Row{"sent", false, L"pasted by Tarnwellq"}, Row{"refused", true, L"q"}}) {
        SCOPED_TRACE(row.name);
        DriverWindow destination;
        prepare(destination);
        gPasteTimerTicks = 0;
        useClip(0);
        ASSERT_EQ(gPasteBack.pending.window, destination.window);
        const uint64_t deadline = gPasteBack.pending.deadline;
        // Refused: the title differs at the first tick, and is back as it was for the stray one.
        if (row.refusedFirst) SetWindowTextW(destination.window, L"Another tab");
        ASSERT_TRUE(waitFor([] { return gPasteTimerTicks >= 1; }));
        if (row.refusedFirst) {
            SetWindowTextW(destination.window, L"Driver notes");
        } else {
            ASSERT_TRUE(waitFor([&] { return textOf(destination.firstEdit) == L"pasted by Tarnwell"; }));
        }

        PostMessageW(gShell.mainWindow, WM_TIMER, PasteBackTimer, 0);
        ASSERT_TRUE(waitFor([] { return gPasteTimerTicks >= 2; }));
        ASSERT_LT(GetTickCount64(), deadline) << "the machine was too slow to tick again before the deadline";
        typeMarker(destination);
        EXPECT_EQ(textOf(destination.firstEdit), row.expected);
    }
}

TEST_F(PasteBack, NothingIsSentWhenTheDestinationChangesBeforeTheTick) {
    struct Row {
        const char* name;
        std::function<void(DriverWindow&)> change;
    };
    const Row rows[] = {
        {"another program copies", [](DriverWindow&) { clipboard_probe::setClipboardText(L"z"); }},
        {"the title changes", [](DriverWindow& d) { SetWindowTextW(d.window, L"Another tab"); }},
        {"the focus moves to another control", [](DriverWindow& d) { SendMessageW(d.window, kDriverMoveFocus, 0, 0); }},
        {"the window closes", [](DriverWindow& d) { d.process.terminate(); }},
        {"another window comes to the front",
         [](DriverWindow&) {
             HWND other = CreateWindowExW(0, L"STATIC", L"In front", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 200,
                                          100, nullptr, nullptr, nullptr, nullptr);
             SetForegroundWindow(other);
             frontWindow = other;
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DriverWindow destination;
        prepare(destination);
        gPasteTimerTicks = 0;
        useClip(0);
        ASSERT_EQ(gPasteBack.pending.window, destination.window);
        row.change(destination);
        ASSERT_TRUE(waitFor([] { return gPasteTimerTicks >= 1; }));
        if (frontWindow) DestroyWindow(frontWindow);
        frontWindow = nullptr;
        if (destination.process.running()) {
            typeMarker(destination);
            // Only the marker arrived: no paste of any clipboard content before it.
            EXPECT_EQ(textOf(destination.firstEdit) + textOf(destination.secondEdit), L"q");
        }
        EXPECT_EQ(gPasteTimerTicks, 1);  // refused for good, not re-armed
    }
}

TEST_F(PasteBack, HeldCtrlDelaysThePasteUntilReleased) {
    prepare(driver);
    sendKeys({{VK_CONTROL, false}});
    ASSERT_TRUE(waitFor([] { return (GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0; }));
    useClip(0);
    // 160 ms, then 60-ms steps while Ctrl is down.
    ASSERT_TRUE(waitFor([] { return gPasteTimerTicks >= 3; }));
    EXPECT_EQ(textOf(driver.firstEdit), L"");
    EXPECT_LT(GetTickCount64(), gPasteBack.pending.deadline) << "the machine was too slow to test the release in time";
    sendKeys({{VK_CONTROL, true}});
    EXPECT_TRUE(waitFor([&] { return textOf(driver.firstEdit) == L"pasted by Tarnwell"; }));
}

TEST_F(PasteBack, CtrlReleasedAfterTheDeadlinePastesNothing) {
    prepare(driver);
    sendKeys({{VK_CONTROL, false}});
    ASSERT_TRUE(waitFor([] { return (GetAsyncKeyState(VK_CONTROL) & 0x8000) != 0; }));
    useClip(0);
    // The first tick after the deadline gives up instead of re-arming.
    ASSERT_TRUE(waitFor([] { return gLastPasteTickAt > gPasteBack.pending.deadline; }));
    const int ticks = gPasteTimerTicks;
    sendKeys({{VK_CONTROL, true}});
    ASSERT_TRUE(waitFor([] { return (GetAsyncKeyState(VK_CONTROL) & 0x8000) == 0; }));
    typeMarker(driver);
    EXPECT_EQ(textOf(driver.firstEdit), L"q");
    EXPECT_EQ(gPasteTimerTicks, ticks);
}

TEST_F(PasteBack, ActivationRecordsTheWindowThatLostIt) {
    ASSERT_TRUE(driver.start(L"\"Driver notes\""));
    // WM_ACTIVATE reaches the routing step with the window that lost the activation.
    SendMessageW(gShell.mainWindow, WM_ACTIVATE, WA_ACTIVE, reinterpret_cast<LPARAM>(driver.window));
    EXPECT_EQ(gPreviousWindow.window, driver.window);
    EXPECT_EQ(gPreviousWindow.processId, driver.processId());
    // Deactivation, the program's own window, the desktop and null leave the record alone.
    SendMessageW(gShell.mainWindow, WM_ACTIVATE, WA_INACTIVE, reinterpret_cast<LPARAM>(GetDesktopWindow()));
    rememberPreviousWindow(gShell.mainWindow);
    rememberPreviousWindow(GetDesktopWindow());
    rememberPreviousWindow(nullptr);
    EXPECT_EQ(gPreviousWindow.window, driver.window);
    // A hidden window of another program is not recorded either.
    ShowWindowAsync(driver.window, SW_HIDE);
    ASSERT_TRUE(waitFor([&] { return !IsWindowVisible(driver.window); }));
    SendMessageW(gShell.mainWindow, WM_ACTIVATE, WA_CLICKACTIVE, reinterpret_cast<LPARAM>(driver.window));
    gPreviousWindow = {};
    rememberPreviousWindow(driver.window);
    EXPECT_EQ(gPreviousWindow.window, nullptr);
}

// As in the program: the main window is in front when the clip is used. Windows still reports the
// destination thread's focus window then; Wine 8 reports none for a thread that lost the
// foreground, so there the target is refused and the clip is copied only.
TEST_F(PasteBack, MainWindowInFrontWhenTheClipIsUsed) {
    prepare(driver);
    ShowWindow(gShell.mainWindow, SW_SHOW);
    SetForegroundWindow(gShell.mainWindow);
    ASSERT_TRUE(waitFor([] { return GetForegroundWindow() == gShell.mainWindow; }));
    // Wine drops the focus report once the destination's thread has handled its deactivation.
    TargetProbe probe;
    const bool focusDropped = waitFor(
        [&] {
            probe = readTargetProbe(driver.window, driver.processId());
            return probe.focusWindow == 0;
        },
        1500);
    useClip(0);
    EXPECT_EQ(statusText, u"Copied. Use Ctrl + V to paste.");
    EXPECT_EQ(gCapture.ownWriteSequence, GetClipboardSequenceNumber());
    RecordProperty("destinationFocusReported", focusDropped ? "no" : "yes");
    if (focusDropped) {
        // Wine: the guard refuses for want of a focus window; nothing is armed or minimised.
        EXPECT_EQ(judgePasteTarget(probe), TargetVerdict::NoFocus);
        EXPECT_EQ(gPasteBack.target.topWindow, nullptr);
        EXPECT_EQ(gPasteBack.pending.window, nullptr);
        EXPECT_FALSE(IsIconic(gShell.mainWindow));
        typeMarker(driver);
        EXPECT_EQ(textOf(driver.firstEdit), L"q");
        EXPECT_EQ(gPasteTimerTicks, 0);
    } else {
        EXPECT_TRUE(IsIconic(gShell.mainWindow));
        EXPECT_TRUE(waitFor([&] { return textOf(driver.firstEdit) == L"pasted by Tarnwell"; }));
    }
}
