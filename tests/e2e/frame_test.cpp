// The frame and rail seen from outside at 980 x 614 and 96 DPI: pixels on the screen, keys and
// clicks synthesised with SendInput, the registry the program writes.
#include "e2e/screen_win.h"
#include "e2e/tarnwell_app.h"
#include "settings/palette.h"
#include "ui/accessible_frame.h"
#include "ui/layout_scale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

// Light appearance, default accent and background.
constexpr uint32_t kBackground = 0xF5F5F5;
constexpr uint32_t kRail = 0xEBEBEB;
constexpr uint32_t kSurface = 0xFFFFFF;
constexpr uint32_t kActiveFill = 0xDEDEDE;
constexpr uint32_t kAccent = 0x006D4E;
constexpr uint32_t kDarkBackground = 0x282828;
constexpr uint32_t kDarkRail = 0x383838;
constexpr uint32_t kDarkAccent = 0x5CD9AE;

// Window y of each page item at 980 x 614: 58, 101, 144, 187, and Setup anchored to the bottom.
constexpr std::array<int, 5> kPageItemY = {58, 101, 144, 187, 513};
constexpr std::array<const wchar_t*, 5> kPageFileNames = {L"clipboard", L"notebook", L"capture", L"text-tools",
                                                          L"setup"};

// Page Down from `page`. On the Notebook page the note's editor has the keyboard focus and keeps
// plain Page Down for itself; Ctrl + Page Down leaves the page.
void pageDownFrom(int page) {
    if (page != 1) {
        pressKey(VK_NEXT);
        return;
    }
    INPUT keys[4]{};
    for (INPUT& key : keys) key.type = INPUT_KEYBOARD;
    keys[0].ki.wVk = keys[3].ki.wVk = VK_CONTROL;
    keys[1].ki.wVk = keys[2].ki.wVk = VK_NEXT;
    keys[2].ki.dwFlags = keys[3].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(4, keys, sizeof(INPUT));
}

// The accent mark sits at the item's left edge (x 7..9), vertically centred on the 40-unit item.
POINT markPoint(int page) { return {8, kPageItemY[page] + 20}; }

class Frame : public testing::Test {
protected:
    void SetUp() override {
        RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Fellmoor");
    }
    // Starts the program and waits for its first frame (the Clipboard page's mark).
    void startApp(uint32_t accent = kAccent) {
        ASSERT_TRUE(app_.start());
        ASSERT_EQ(app_.clientSize().cx, 980);
        ASSERT_EQ(app_.clientSize().cy, 614);
        // Keep the pointer over empty content so no rail item is hovered.
        movePointerTo(app_.window, 600, 300);
        bringToFront(app_.window);
        ASSERT_TRUE(showsPage(0, accent));
    }
    void TearDown() override {
        if (app_.window) {
            EXPECT_EQ(app_.close(), 0u);
        }
    }
    bool showsPage(int page, uint32_t accent = kAccent) {
        return waitForPixel(app_.window, markPoint(page).x, markPoint(page).y, accent);
    }
    TarnwellApp app_;
};

}  // namespace

TEST_F(Frame, SelectionMarkFollowsThePageAndOnlyTheShownPageHasIt) {
    startApp();
    for (int page = 0; page < 5; ++page) {
        SCOPED_TRACE(testing::Message() << "page " << page);
        if (page > 0) pageDownFrom(page - 1);
        ASSERT_TRUE(showsPage(page));
        // The shown page's item is filled with activeFill; the others are bare rail.
        EXPECT_EQ(clientPixel(app_.window, 150, kPageItemY[page] + 3), kActiveFill);
        for (int other = 0; other < 5; ++other) {
            if (other == page) continue;
            EXPECT_EQ(clientPixel(app_.window, markPoint(other).x, markPoint(other).y), kRail) << "page " << other;
        }
    }
}

// Hovering each rail item fills its 40-unit box with surface: its top edge lies at the item's window y.
TEST_F(Frame, RailItemsSitAtTheirWindowPositions) {
    startApp();
    struct Item {
        const char* name;
        int top;
    };
    const Item items[] = {{"title", 7},     {"Notebook", 101}, {"Capture", 144}, {"Text tools", 187},
                          {"Setup", 513},   {"Actions", 465},  {"Settings", 560}};
    for (const Item& item : items) {
        SCOPED_TRACE(item.name);
        movePointerTo(app_.window, 100, item.top + 20);
        EXPECT_TRUE(waitForPixel(app_.window, 150, item.top + 2, kSurface));
        EXPECT_TRUE(waitForPixel(app_.window, 150, item.top + 37, kSurface));
        EXPECT_EQ(clientPixel(app_.window, 150, item.top - 2), kRail);
        EXPECT_EQ(clientPixel(app_.window, 150, item.top + 42), kRail);
    }
    // Nothing is hovered over the empty content area.
    movePointerTo(app_.window, 600, 300);
    EXPECT_TRUE(waitForPixel(app_.window, 150, 562, kRail));
}

TEST_F(Frame, ShiftTabSelectsTheSettingsItemWithAnAccentOutline) {
    startApp();
    INPUT inputs[4]{};
    for (INPUT& input : inputs) input.type = INPUT_KEYBOARD;
    inputs[0].ki.wVk = VK_SHIFT;
    inputs[1].ki.wVk = VK_TAB;
    inputs[2].ki.wVk = VK_TAB;
    inputs[2].ki.dwFlags = KEYEVENTF_KEYUP;
    inputs[3].ki.wVk = VK_SHIFT;
    inputs[3].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(4, inputs, sizeof(INPUT));
    // Settings is the last region; its box is surface-filled from 560 to 600 with an accent outline.
    ASSERT_TRUE(waitForPixel(app_.window, 150, 580, kSurface) || waitForPixel(app_.window, 150, 563, kSurface));
    bool outlined = false;
    for (int x = 6; x <= 9 && !outlined; ++x) outlined = clientPixel(app_.window, x, 575) == kAccent;
    EXPECT_TRUE(outlined);
    // Enter runs the selection: the settings window opens over the page; Esc leaves it again.
    pressKey(VK_RETURN);
    ASSERT_TRUE(waitFor([&] { return findSettingsWindow(app_.window) != nullptr; }));
    pressKey(VK_ESCAPE);
    ASSERT_TRUE(waitFor([&] { return findSettingsWindow(app_.window) == nullptr; }));
    EXPECT_TRUE(showsPage(0));
}

TEST_F(Frame, ClickingTheRailTitleFlipsNarrowAndNarrowsTheRail) {
    startApp();
    EXPECT_EQ(clientPixel(app_.window, 100, 300), kRail);
    clickClient(app_.window, 100, 27);
    EXPECT_TRUE(waitFor([] { return readProgramValue(L"Narrow", 99) == 1; }));
    // 58 units wide: x 100 is content background now, x 30 still rail.
    EXPECT_TRUE(waitForPixel(app_.window, 100, 300, kBackground));
    EXPECT_EQ(clientPixel(app_.window, 30, 300), kRail);
    EXPECT_TRUE(showsPage(0));  // the mark stays at the item's left edge

    clickClient(app_.window, 29, 27);  // the narrow title item spans x 7..51
    EXPECT_TRUE(waitFor([] { return readProgramValue(L"Narrow", 99) == 0; }));
    EXPECT_TRUE(waitForPixel(app_.window, 100, 300, kRail));
}

TEST_F(Frame, NarrowStoredBeforeStartGivesTheNarrowRail) {
    DWORD one = 1;
    RegSetKeyValueW(HKEY_CURRENT_USER, L"Software\\Fellmoor\\Tarnwell", L"Narrow", REG_DWORD, &one, sizeof one);
    startApp();
    EXPECT_TRUE(waitForPixel(app_.window, 100, 300, kBackground));
    EXPECT_EQ(clientPixel(app_.window, 30, 300), kRail);
}

TEST_F(Frame, ClickingAPageItemShowsThatPage) {
    startApp();
    clickClient(app_.window, 100, 144 + 20);
    EXPECT_TRUE(showsPage(2));
    movePointerTo(app_.window, 600, 300);
}

TEST_F(Frame, PageDownFromSetupWrapsToClipboard) {
    startApp();
    ASSERT_TRUE(showsPage(0));
    pressKey(VK_PRIOR);  // Page Up on Clipboard: Setup
    ASSERT_TRUE(showsPage(4));
    EXPECT_EQ(clientPixel(app_.window, markPoint(0).x, markPoint(0).y), kRail);
    pressKey(VK_NEXT);
    EXPECT_TRUE(showsPage(0));
    EXPECT_EQ(clientPixel(app_.window, markPoint(4).x, markPoint(4).y), kRail);
}

TEST_F(Frame, F10OpensTheActionsMenuAndTheKeyboardChoosesAPage) {
    startApp();
    ASSERT_TRUE(showsPage(0));
    pressKey(VK_F10);
    HWND menu = nullptr;
    ASSERT_TRUE(waitFor([&] {
        menu = FindWindowW(L"#32768", nullptr);
        return menu != nullptr && IsWindowVisible(menu);
    }));
    // It opens at the client point (12, 58), below the title item.
    RECT menuRect{};
    GetWindowRect(menu, &menuRect);
    POINT anchor{12, 58};
    ClientToScreen(app_.window, &anchor);
    EXPECT_NEAR(menuRect.left, anchor.x, 2);
    EXPECT_NEAR(menuRect.top, anchor.y, 2);
    // The page's own items come first; the menu ends with "Tarnwell", separator, Clipboard
    // (checked), Notebook, Capture, Text tools, Setup, Settings. Up from no selection lands on the
    // last item, so five Ups reach Notebook whatever the page lists.
    for (int i = 0; i < 5; ++i) pressKey(VK_UP);
    pressKey(VK_RETURN);
    EXPECT_TRUE(waitFor([&] { return !IsWindowVisible(menu) || FindWindowW(L"#32768", nullptr) == nullptr; }));
    EXPECT_TRUE(showsPage(1));
    EXPECT_EQ(clientPixel(app_.window, markPoint(0).x, markPoint(0).y), kRail);
}

TEST_F(Frame, EscapeClosesTheActionsMenuAndChangesNothing) {
    startApp();
    pressKey(VK_F10);
    ASSERT_TRUE(waitFor([] {
        HWND menu = FindWindowW(L"#32768", nullptr);
        return menu != nullptr && IsWindowVisible(menu);
    }));
    pressKey(VK_ESCAPE);
    EXPECT_TRUE(waitFor([] {
        HWND menu = FindWindowW(L"#32768", nullptr);
        return menu == nullptr || !IsWindowVisible(menu);
    }));
    EXPECT_TRUE(showsPage(0));
    // F10 works again afterwards: modalActive was cleared.
    pressKey(VK_F10);
    EXPECT_TRUE(waitFor([] {
        HWND menu = FindWindowW(L"#32768", nullptr);
        return menu != nullptr && IsWindowVisible(menu);
    }));
    pressKey(VK_ESCAPE);
}

TEST_F(Frame, DarkThemeChosenBeforeStartPaintsTheDarkTint) {
    setPreference(L"Theme", 2);
    startApp(kDarkAccent);
    EXPECT_TRUE(waitForPixel(app_.window, 600, 300, kDarkBackground));
    EXPECT_EQ(clientPixel(app_.window, 100, 300), kDarkRail);
    EXPECT_TRUE(showsPage(0, kDarkAccent));
}

// As reported: on Dark with the Violet accent, the Clipboard page's primary Enable button
// looked disabled. On the screen its label is inked in a colour that reads on the light violet face.
TEST_F(Frame, DarkVioletEnableButtonLabelReadsOnItsFace) {
    constexpr uint32_t kBrightViolet = 0xBBA7FF;
    setPreference(L"Theme", 2);
    setPreference(L"Accent", 1);
    startApp(kBrightViolet);
    ASSERT_TRUE(waitForSteadyClient(app_.window));
    // The button: content (280, 89), 98 x 36, at the stretch of a 980-wide window (784 / 538).
    POINT topLeft{196 + 280 * 784 / 538, 89}, bottomRight{196 + 378 * 784 / 538, 125};
    ClientToScreen(app_.window, &topLeft);
    ClientToScreen(app_.window, &bottomRight);
    const std::vector<uint32_t> pixels = screenPixels({topLeft.x + 4, topLeft.y + 4, bottomRight.x - 4, bottomRight.y - 4});
    ASSERT_FALSE(pixels.empty());
    EXPECT_GT(std::count(pixels.begin(), pixels.end(), kBrightViolet), static_cast<std::ptrdiff_t>(pixels.size() / 2));
    double strongest = 1.0;
    for (const uint32_t pixel : pixels) strongest = std::max(strongest, contrastRatio(pixel, kBrightViolet));
    EXPECT_GE(strongest, 4.5);
}

// Every page in both appearances: the palette's background, rail, shown item and page title where the
// layout puts them. The screenshots stay for people to look at, written to screenshots/ in the build
// folder (the tests' working folder). A suite of its own so that it runs beside the other frame tests.
using FrameScreenshots = Frame;

namespace {

// How many pixels of exactly this colour the content box holds, placed as the layout places it.
size_t colourInContentBox(HWND window, const LayoutScale& layout, ContentRect box, uint32_t colour) {
    POINT origin{layout.contentLeft + toPixels(layout, stretchX(layout, box.left)),
                 layout.contentTop + toPixels(layout, box.top)};
    POINT end{layout.contentLeft + toPixels(layout, stretchX(layout, box.right)),
              layout.contentTop + toPixels(layout, box.bottom)};
    ClientToScreen(window, &origin);
    ClientToScreen(window, &end);
    const std::vector<uint32_t> pixels = screenPixels({origin.x, origin.y, end.x, end.y});
    return static_cast<size_t>(std::count(pixels.begin(), pixels.end(), colour));
}

}  // namespace

TEST_F(FrameScreenshots, EveryPageInLightAndDark) {
    CreateDirectoryW(L"screenshots", nullptr);
    for (const int theme : {1, 2}) {
        SCOPED_TRACE(theme);
        setPreference(L"Theme", static_cast<DWORD>(theme));
        AppearanceInputs appearance;
        appearance.theme = theme;
        const Palette colours = paletteFor(appearance);
        const uint32_t accent = colours.accent;
        startApp(accent);
        LayoutScale layout;
        updateLayout(layout, 96, 980, 614, false);
        for (int page = 0; page < 5; ++page) {
            SCOPED_TRACE(testing::Message() << "page " << page);
            if (page > 0) pageDownFrom(page - 1);
            ASSERT_TRUE(showsPage(page, accent));
            movePointerTo(app_.window, 600, 300);
            waitForSteadyClient(app_.window);
            // The rail below its page items; the page right of its widest card.
            EXPECT_EQ(clientPixel(app_.window, 100, 300), colours.rail);
            EXPECT_EQ(clientPixel(app_.window, 975, 300), colours.background);
            EXPECT_EQ(clientPixel(app_.window, 150, kPageItemY[page] + 3), colours.activeFill) << "the shown item";
            EXPECT_GE(colourInContentBox(app_.window, layout, pageTitleBox(page), colours.text), 12u)
                << "the page title in the text colour";
            const std::wstring path = std::wstring(L"screenshots\\") + kPageFileNames[page] +
                                      (theme == 2 ? L"-dark.png" : L"-light.png");
            EXPECT_TRUE(saveClientPng(app_.window, path));
        }
        if (theme == 1) {
            // The narrow rail, and the Settings item keyboard-selected, on the light Clipboard page.
            pressKey(VK_NEXT);
            ASSERT_TRUE(showsPage(0, accent));
            clickClient(app_.window, 100, 27);
            ASSERT_TRUE(waitForPixel(app_.window, 100, 300, kBackground));
            // A click on empty space clears the keyboard selection the title click made, so
            // Shift + Tab starts from the end of the frame.
            clickClient(app_.window, 600, 300);
            INPUT inputs[4]{};
            for (INPUT& input : inputs) input.type = INPUT_KEYBOARD;
            inputs[0].ki.wVk = VK_SHIFT;
            inputs[1].ki.wVk = VK_TAB;
            inputs[2].ki.wVk = VK_TAB;
            inputs[2].ki.dwFlags = KEYEVENTF_KEYUP;
            inputs[3].ki.wVk = VK_SHIFT;
            inputs[3].ki.dwFlags = KEYEVENTF_KEYUP;
            SendInput(4, inputs, sizeof(INPUT));
            ASSERT_TRUE(waitForPixel(app_.window, 30, 563, kSurface));
            EXPECT_TRUE(saveClientPng(app_.window, L"screenshots\\narrow-rail-light.png"));
            clickClient(app_.window, 29, 27);  // back to the wide rail for the next start
            ASSERT_TRUE(waitForPixel(app_.window, 100, 300, kRail));
        }
        EXPECT_EQ(app_.close(), 0u);
        app_.window = nullptr;
    }
}

// Keys that reach the window while it is minimised (Esc on the Clipboard page leaves the keyboard
// on it): F2 and F10 restore it first, so the settings window and the Actions menu open on it,
// never at the screen's corner over nothing, and the program keeps answering.
using MinimisedKeys = Frame;

namespace {

HWND visibleMenu() {
    for (HWND menu = FindWindowExW(nullptr, nullptr, L"#32768", nullptr); menu;
         menu = FindWindowExW(nullptr, menu, L"#32768", nullptr))
        if (IsWindowVisible(menu)) return menu;
    return nullptr;
}

// The menu opens on the window: its top-left corner inside the window's rectangle.
bool menuOnWindow(HWND menu, HWND window) {
    RECT menuRect{}, windowRect{};
    GetWindowRect(menu, &menuRect);
    GetWindowRect(window, &windowRect);
    return PtInRect(&windowRect, POINT{menuRect.left, menuRect.top}) != FALSE;
}

bool answers(HWND window) { return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 5000, nullptr) != 0; }

}  // namespace

TEST_F(MinimisedKeys, F10RestoresTheWindowAndOpensTheMenuOnIt) {
    startApp();
    pressKey(VK_ESCAPE);
    ASSERT_TRUE(waitFor([&] { return IsIconic(app_.window) != FALSE; }));
    pressKey(VK_F10);
    HWND menu = nullptr;
    ASSERT_TRUE(waitFor([&] { return (menu = visibleMenu()) != nullptr; }));
    EXPECT_FALSE(IsIconic(app_.window));
    EXPECT_TRUE(menuOnWindow(menu, app_.window));
    pressKey(VK_ESCAPE);
    EXPECT_TRUE(waitFor([] { return visibleMenu() == nullptr; }));
    EXPECT_TRUE(answers(app_.window));
    EXPECT_TRUE(showsPage(0));
}

// The reported sequence: F2, F2, F10 and Esc, all sent while the window was minimised.
TEST_F(MinimisedKeys, SettingsThenTheMenuOpenOnTheRestoredWindowAndInputStillWorks) {
    startApp();
    pressKey(VK_ESCAPE);
    ASSERT_TRUE(waitFor([&] { return IsIconic(app_.window) != FALSE; }));
    pressKey(VK_F2);
    ASSERT_TRUE(waitFor([&] {
        HWND settings = findSettingsWindow(app_.window);
        return settings && IsWindowVisible(settings);
    }));
    EXPECT_FALSE(IsIconic(app_.window));
    pressKey(VK_F2);  // closes the settings window
    ASSERT_TRUE(waitFor([&] { return findSettingsWindow(app_.window) == nullptr; }));
    pressKey(VK_F10);
    HWND menu = nullptr;
    ASSERT_TRUE(waitFor([&] { return (menu = visibleMenu()) != nullptr; }));
    EXPECT_TRUE(menuOnWindow(menu, app_.window));
    pressKey(VK_ESCAPE);
    EXPECT_TRUE(waitFor([] { return visibleMenu() == nullptr; }));
    ASSERT_TRUE(answers(app_.window));
    // Input still works: Page Down shows the next page.
    bringToFront(app_.window);
    pressKey(VK_NEXT);
    EXPECT_TRUE(showsPage(1));
}
