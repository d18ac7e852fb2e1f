// The program's life seen from outside: start, single instance, size and position, closing.
#include "e2e/tarnwell_app.h"

#include <gtest/gtest.h>

namespace {

// The primary monitor's area without the taskbar, in screen coordinates like the window rectangle
// it is compared with.
RECT workArea() {
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    return work;
}

void expectCentredInWorkArea(const RECT& window) {
    const RECT work = workArea();
    // Centring divides by two, so each side may differ by one pixel.
    EXPECT_NEAR(window.left - work.left, work.right - window.right, 1);
    EXPECT_NEAR(window.top - work.top, work.bottom - window.bottom, 1);
}

}  // namespace

// The exact numbers hold at a layout of 96 DPI; the small-screen test below covers a scaled one.
TEST(Startup, ClientAreaIsTheDesignSizeCentredInTheWorkArea) {
    TarnwellApp app;
    ASSERT_TRUE(app.start());
    const SIZE client = app.clientSize();
    EXPECT_EQ(client.cx, 980);
    EXPECT_EQ(client.cy, 614);
    expectCentredInWorkArea(app.windowRect());
    EXPECT_EQ(app.close(), 0u);
}

// Runs on a 1024 x 600 screen: the layout DPI shrinks to 83.
// e2e-screen: SmallScreen 1024x600
TEST(SmallScreen, ClientAreaShrinksToFitTheWorkArea) {
    TarnwellApp app;
    ASSERT_TRUE(app.start());
    const SIZE client = app.clientSize();
    // 980 * 83 / 96 = 847.3 and 614 * 83 / 96 = 530.9, which round to 847 and 531.
    EXPECT_EQ(client.cx, 847);
    EXPECT_EQ(client.cy, 531);
    expectCentredInWorkArea(app.windowRect());
    EXPECT_EQ(app.close(), 0u);
}

TEST(Startup, SecondCopyRestoresTheFirstAndExitsWithZero) {
    TarnwellApp first;
    ASSERT_TRUE(first.start());
    ShowWindow(first.window, SW_MINIMIZE);
    // The minimised state must be seen first; otherwise the later wait for a restored window could
    // pass before the second copy did anything.
    ASSERT_TRUE(waitFor([&] { return IsIconic(first.window) != FALSE; }));

    ChildProcess second;
    ASSERT_TRUE(second.start(quoted(tarnwellExePath())));
    EXPECT_EQ(second.waitExit(15000), 0u);
    EXPECT_TRUE(waitFor([&] { return !IsIconic(first.window); }));
    EXPECT_TRUE(first.process.running());
    // Still exactly one main window.
    EXPECT_EQ(FindWindowExW(nullptr, first.window, kTarnwellClass, nullptr), nullptr);
    EXPECT_EQ(first.close(), 0u);
}

TEST(Startup, ArgumentsAreIgnored) {
    TarnwellApp app;
    // A word such as /quit must neither end the program nor change its size, hence both checks
    // below.
    ASSERT_TRUE(app.start(L"--settings /quit extra \"quoted arg\""));
    EXPECT_EQ(app.clientSize().cx, 980);
    EXPECT_TRUE(app.process.running());
    EXPECT_EQ(app.close(), 0u);
}

TEST(Startup, ClosingExitsWithZeroAndLeavesNoWindow) {
    TarnwellApp app;
    ASSERT_TRUE(app.start());
    EXPECT_EQ(app.close(), 0u);
    EXPECT_FALSE(app.process.running());
    EXPECT_EQ(findTarnwellWindow(), nullptr);
}

TEST(Startup, WindowCannotBeSizedBelowTheMinimum) {
    TarnwellApp app;
    ASSERT_TRUE(app.start());
    // SWP_NOMOVE makes the two zeros count for nothing, so only the size 200 x 150 is asked for.
    // The minimum of 680 x 530 applies to the outer frame, not the client area.
    SetWindowPos(app.window, nullptr, 0, 0, 200, 150, SWP_NOZORDER | SWP_NOMOVE);
    const RECT rect = app.windowRect();
    EXPECT_EQ(rect.right - rect.left, 680);
    EXPECT_EQ(rect.bottom - rect.top, 530);
    EXPECT_EQ(app.close(), 0u);
}
