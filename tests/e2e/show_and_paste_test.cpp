// Calling the window up (hot key, top edge), pasting a clip back into the window the user came
// from, and the rail's hint when another program holds the hot key.
#include "driver/driver_windows_win.h"
#include "e2e/clipboard_user_win.h"

#include <gtest/gtest.h>

namespace {

const std::wstring kDot = L" \u00B7 ";

RECT workArea() {
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    return work;
}

// A window of the driver with an edit control that keeps the focus, as an editor would.
struct DriverEditWindow {
    ChildProcess process;
    HWND window = nullptr;
    HWND edit = nullptr;

    bool start(const std::wstring& options) {
        if (!process.start(quoted(driverExePath()) + L" edit-window " + options)) return false;
        return waitFor([&] {
            window = FindWindowW(kDriverEditClass, nullptr);
            edit = window ? FindWindowExW(window, nullptr, L"Edit", nullptr) : nullptr;
            return edit != nullptr && IsWindowVisible(window);
        });
    }
    std::wstring text() const {
        wchar_t buffer[256] = {};
        SendMessageW(edit, WM_GETTEXT, 256, reinterpret_cast<LPARAM>(buffer));
        return buffer;
    }
    // In front with its edit focused, as seen from the driver's own thread: Wine activates
    // another process's window by a message to that thread, and one still on its way would
    // pull the window back in front of whatever comes next.
    bool bringToFrontWithFocus() const {
        if (!bringToFront(window)) return false;
        return waitFor([&] {
            GUITHREADINFO info{};
            info.cbSize = sizeof info;
            return GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) && info.hwndActive == window &&
                   info.hwndFocus == edit;
        });
    }
    // Closes the window; the driver's exit code is the length of the edit's text.
    DWORD closeAndTextLength() {
        PostMessageW(window, WM_CLOSE, 0, 0);
        return process.waitExit(10000);
    }
};

bool pressHotKey() {
    pressChord({VK_CONTROL, VK_MENU}, 'V');
    return true;
}

bool switchPasteBackOn(HWND window) {
    if (!clickElement(window, L"Copy only")) return false;
    HWND box = waitForMessageBox();
    if (!box) return false;
    // Shown whole, with the shortcut's spaces non-breaking.
    if (messageBoxText(box) !=
        L"Send Ctrl\u00A0+\u00A0V to the window you came from when you select a clip? Check the target before choosing.")
        return false;
    return answerMessageBox(box, IDYES) && waitForElement(window, L"Paste back");
}

// History on, one clip "pasted words", Paste back chosen.
bool prepareForPasteBack(TarnwellApp& app) {
    return app.start() && switchHistoryOn(app.window) &&
           copyWithDriver(app.window, L"set-text \"pasted words\"", L"Use Text" + kDot + L"pasted words") &&
           switchPasteBackOn(app.window);
}

// Ctrl + Alt + V from the driver's window, then the clip chosen. Under Wine a thread that is not
// in front reports no focus window (see wine-notes), so the destination would be refused whatever
// it is; the driver's window is brought back in front and the clip is chosen the way a screen
// reader chooses it, which leaves the driver in front.
void chooseClipFromDriverWindow(TarnwellApp& app, DriverEditWindow& driver) {
    ASSERT_TRUE(driver.bringToFrontWithFocus());
    pressHotKey();
    ASSERT_TRUE(waitFor([&] { return GetForegroundWindow() == app.window; })) << "the hot key did not show the window";
    ASSERT_TRUE(driver.bringToFrontWithFocus());
    ASSERT_TRUE(doDefaultAction(app.window, L"Use Text" + kDot + L"pasted words"))
        << testing::PrintToString(describeChildren(readAccessibleChildren(app.window)));
}

// Nothing may arrive: the program gives up 950 ms after choosing, so waiting well past that for
// text that must not come is the only way to see that it did not.
constexpr DWORD kBeyondPasteDeadlineMs = 2000;

}  // namespace

TEST(ClipPasteBack, ChosenClipIsPastedIntoTheEditWindowTheUserCameFrom) {
    TarnwellApp app;
    ASSERT_TRUE(prepareForPasteBack(app));
    DriverEditWindow driver;
    ASSERT_TRUE(driver.start(L"\"Driver notes\""));
    ASSERT_NO_FATAL_FAILURE(chooseClipFromDriverWindow(app, driver));
    EXPECT_TRUE(waitFor([&] { return driver.text() == L"pasted words"; }));
    EXPECT_TRUE(IsIconic(app.window));  // handing over minimises the program
    EXPECT_EQ(driver.closeAndTextLength(), 12u);
    EXPECT_EQ(app.close(), 0u);
}

TEST(ClipPasteBack, PasswordBoxReceivesNothingAndTheClipIsOnlyCopied) {
    TarnwellApp app;
    ASSERT_TRUE(prepareForPasteBack(app));
    DriverEditWindow driver;
    ASSERT_TRUE(driver.start(L"\"Driver login\" password"));
    const DWORD before = GetClipboardSequenceNumber();
    ASSERT_NO_FATAL_FAILURE(chooseClipFromDriverWindow(app, driver));
    ASSERT_TRUE(waitFor([&] { return GetClipboardSequenceNumber() != before; }));
    EXPECT_TRUE(waitFor([&] { return statusLine(app.window) == L"Copied. Use Ctrl + V to paste."; }));
    EXPECT_FALSE(waitFor([&] { return IsIconic(app.window) != FALSE; }, kBeyondPasteDeadlineMs));
    EXPECT_EQ(driver.closeAndTextLength(), 0u);
    EXPECT_EQ(app.close(), 0u);
}

TEST(ClipPasteGuards, WindowWhoseTitleChangedReceivesNothing) {
    TarnwellApp app;
    ASSERT_TRUE(prepareForPasteBack(app));
    DriverEditWindow driver;
    ASSERT_TRUE(driver.start(L"\"Driver page\" retitle-when-hidden"));
    ASSERT_NO_FATAL_FAILURE(chooseClipFromDriverWindow(app, driver));
    ASSERT_TRUE(waitFor([&] { return IsIconic(app.window) != FALSE; }));  // the paste was armed
    ASSERT_TRUE(waitFor([&] {
        wchar_t title[128] = {};
        GetWindowTextW(driver.window, title, 128);
        return std::wstring(title) == kDriverRetitled;
    }));
    EXPECT_FALSE(waitFor([&] { return !driver.text().empty(); }, kBeyondPasteDeadlineMs));
    EXPECT_EQ(driver.closeAndTextLength(), 0u);
    EXPECT_EQ(app.close(), 0u);
}

TEST(ClipPasteGuards, ClipboardChangedMeanwhileReceivesNothing) {
    TarnwellApp app;
    ASSERT_TRUE(prepareForPasteBack(app));
    DriverEditWindow driver;
    ASSERT_TRUE(driver.start(L"\"Driver draft\" copy-when-hidden \"copied meanwhile\""));
    ASSERT_NO_FATAL_FAILURE(chooseClipFromDriverWindow(app, driver));
    ASSERT_TRUE(waitFor([&] { return IsIconic(app.window) != FALSE; }));
    EXPECT_FALSE(waitFor([&] { return !driver.text().empty(); }, kBeyondPasteDeadlineMs));
    EXPECT_EQ(driver.closeAndTextLength(), 0u);
    EXPECT_EQ(app.close(), 0u);
}

TEST(ClipShow, HotKeyShowsTheClipboardPageAtTheTopCentreWithAnEmptySearch) {
    TarnwellApp app;
    ASSERT_TRUE(app.start());
    ASSERT_TRUE(switchHistoryOn(app.window));
    ASSERT_TRUE(copyWithDriver(app.window, L"set-text alpha", L"Use Text" + kDot + L"alpha"));
    ASSERT_TRUE(bringToFront(app.window));
    typeText(L"zzz");
    ASSERT_TRUE(waitForRows(app.window, {}));
    ASSERT_TRUE(clickElement(app.window, L"Capture"));
    ASSERT_TRUE(waitFor([&] {
        const auto children = readAccessibleChildren(app.window);
        return pageTitleOf(children) == L"Capture";
    }));
    SetWindowPos(app.window, nullptr, 60, 130, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    const RECT before = app.windowRect();

    DriverEditWindow driver;
    ASSERT_TRUE(driver.start(L"\"Driver notes\""));
    for (bool minimised : {false, true}) {
        SCOPED_TRACE(minimised ? "from minimised" : "from behind");
        if (minimised) {
            ShowWindow(app.window, SW_MINIMIZE);
            ASSERT_TRUE(waitFor([&] { return IsIconic(app.window) != FALSE; }));
        }
        ASSERT_TRUE(driver.bringToFrontWithFocus());
        pressHotKey();
        ASSERT_TRUE(waitFor([&] { return GetForegroundWindow() == app.window && !IsIconic(app.window); }));
        const RECT work = workArea();
        const RECT shown = app.windowRect();
        EXPECT_EQ(shown.top, work.top);
        EXPECT_EQ(shown.left, (work.left + work.right - (before.right - before.left)) / 2);
        EXPECT_EQ(shown.right - shown.left, before.right - before.left);
        EXPECT_EQ(shown.bottom - shown.top, before.bottom - before.top);
        // The Clipboard page, its search emptied: the clip is listed again.
        EXPECT_TRUE(waitForRows(app.window, {L"Use Text" + kDot + L"alpha"}));
        const auto children = readAccessibleChildren(app.window);
        EXPECT_EQ(pageTitleOf(children), L"Clipboard");
    }
    driver.closeAndTextLength();
    EXPECT_EQ(app.close(), 0u);
}

TEST(ClipShow, TopEdgeOpensTheWindowOnlyWhileHistoryIsOn) {
    TarnwellApp app;
    ASSERT_TRUE(app.start());
    SetWindowPos(app.window, nullptr, 40, 120, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    DriverEditWindow driver;
    ASSERT_TRUE(driver.start(L"\"Driver notes\""));
    ASSERT_TRUE(driver.bringToFrontWithFocus());
    const RECT screen = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    const int centre = (screen.left + screen.right) / 2;
    auto openedAtTop = [&] { return GetForegroundWindow() == app.window && app.windowRect().top == workArea().top; };

    // Paused: resting there does nothing.
    SetCursorPos(centre, 0);
    EXPECT_FALSE(waitFor(openedAtTop, 2000));

    SetCursorPos(centre, 400);
    ASSERT_TRUE(bringToFront(app.window));
    ASSERT_TRUE(switchHistoryOn(app.window));
    ASSERT_TRUE(driver.bringToFrontWithFocus());

    // Within 79 pixels of the centre and 2 of the top: opens after a rest of more than 400 ms.
    SetCursorPos(centre + 79, 2);
    const ULONGLONG arrived = GetTickCount64();
    EXPECT_FALSE(openedAtTop());
    ASSERT_TRUE(waitFor(openedAtTop, 5000));
    EXPECT_GT(GetTickCount64() - arrived, 400u);

    // 80 pixels off the centre it never opens.
    SetCursorPos(centre, 400);
    ASSERT_TRUE(driver.bringToFrontWithFocus());
    SetCursorPos(centre + 80, 0);
    EXPECT_FALSE(waitFor(openedAtTop, 2000));
    driver.closeAndTextLength();
    EXPECT_EQ(app.close(), 0u);
}

namespace {

// The rightmost column of the rail's hint line (window pixels y0..y1) that is not rail colour.
int hintInkRight(HWND window, int y0, int y1) {
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    HDC screen = GetDC(nullptr);
    const COLORREF rail = GetPixel(screen, origin.x + 5, origin.y + 300);
    int right = -1;
    for (int x = 10; x < 190; ++x)
        for (int y = y0; y < y1; ++y)
            if (GetPixel(screen, origin.x + x, origin.y + y) != rail) right = x;
    ReleaseDC(nullptr, screen);
    return right;
}

struct HintInk {
    int action;   // "Show clipboard" or "Shortcut unavailable"
    int caption;  // "Ctrl + Alt + V" or "Use Settings"
};

// At 980 x 614 the hint's lines sit at y 381 and 406 (B - 233 and B - 208).
HintInk readHint(TarnwellApp& app) {
    waitForElement(app.window, L"Settings   F2");
    return {hintInkRight(app.window, 381, 404), hintInkRight(app.window, 406, 430)};
}

}  // namespace

TEST(HotKeyTaken, RailShowsShortcutUnavailableWhenAnotherProgramHoldsIt) {
    ChildProcess holder;
    ASSERT_TRUE(holder.start(quoted(driverExePath()) + L" hold-hotkey V"));
    HWND held = nullptr;
    ASSERT_TRUE(waitFor([&] { return (held = FindWindowW(L"TarnwellDriver.HotKey", kDriverHotKeyTitle)) != nullptr; }));

    TarnwellApp taken;
    ASSERT_TRUE(taken.start());
    const HintInk unavailable = readHint(taken);
    saveScreenshot(taken.window, L"rail-shortcut-unavailable");
    EXPECT_EQ(taken.close(), 0u);
    PostMessageW(held, WM_CLOSE, 0, 0);
    EXPECT_EQ(holder.waitExit(10000), 0u);

    TarnwellApp free;
    ASSERT_TRUE(free.start());
    const HintInk registered = readHint(free);
    EXPECT_EQ(free.close(), 0u);

    // "Shortcut unavailable" runs further right than "Show clipboard"; "Use Settings" is shorter
    // than "Ctrl + Alt + V".
    EXPECT_GT(unavailable.action, registered.action);
    EXPECT_LT(unavailable.caption, registered.caption);
    EXPECT_GT(unavailable.caption, 0);
}
