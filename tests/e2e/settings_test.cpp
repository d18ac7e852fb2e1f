// The welcome card and the settings window of the real program, driven from outside: controls found
// by id under the "FM.InlineSettings" window, their texts read, keys sent, the registry checked.
#include "e2e/clipboard_user_win.h"
#include "e2e/screen_win.h"
#include "e2e/settings_user_win.h"
#include "e2e/tarnwell_app.h"
#include "settings/palette.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kLightBackground = 0xF5F5F5;
constexpr uint32_t kDarkBackground = 0x282828;
constexpr uint32_t kLightRail = 0xEBEBEB;
constexpr uint32_t kCardSurface = 0xFFFFFF;
constexpr uint32_t kAccent = 0x006D4E;
constexpr uint32_t kRose = 0xA6355D;
const POINT kClipboardMark = {8, 78};  // the selection mark of the Clipboard page in the rail

const wchar_t* const kNineValues[] = {L"Key", L"Theme", L"Accent", L"Size", L"Still",
                                      L"Simple", L"Glass", L"Surface", L"Compact"};

void clearRegistry() {
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Fellmoor");
    RegDeleteKeyValueW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Run", L"Tarnwell");
}

bool noPreferenceWritten() {
    for (const wchar_t* name : kNineValues)
        if (preferenceExists(name)) return false;
    return true;
}

class Welcome : public testing::Test {
protected:
    void SetUp() override { clearRegistry(); }
    void TearDown() override {
        if (app_.window && findSettingsWindow(app_.window)) clickControl(app_.window, sid::leave);
        if (app_.window) waitForSettingsClosed(app_.window);
        if (app_.process.running()) {
            EXPECT_EQ(app_.close(), 0u);
        }
    }
    TarnwellApp app_;
};

class Settings : public Welcome {
protected:
    void startAndOpen() {
        ASSERT_TRUE(app_.start());
        ASSERT_TRUE(openSettingsWithF2(app_.window));
    }
};

}  // namespace

TEST_F(Welcome, FirstStartShowsTheCardCentredWithFocusOnGetStarted) {
    ASSERT_TRUE(app_.startFirstTime());
    ASSERT_TRUE(waitForSettings(app_.window));
    EXPECT_EQ(controlText(app_.window, sid::primary), L"Get started");
    EXPECT_EQ(controlText(app_.window, sid::leave), L"Skip");
    EXPECT_EQ(controlText(app_.window, sid::personalize), L"Personalize");
    EXPECT_TRUE(waitFor([&] { return focusedControl(app_.window) == settingsControl(app_.window, sid::primary); }));
    for (int hidden : {sid::search, sid::reset, sid::cancel, sid::appearance, sid::theme})
        EXPECT_FALSE(controlVisible(app_.window, hidden)) << hidden;
    // 980 x 614 at 96 dpi: the card's centre is the client's centre (490, 307).
    const RECT primary = controlBox(app_.window, sid::primary);
    EXPECT_EQ(primary.left, 556);
    EXPECT_EQ(primary.top, 414);
    EXPECT_EQ(primary.right - primary.left, 140);
    EXPECT_EQ(primary.bottom - primary.top, 38);
    EXPECT_EQ(controlBox(app_.window, sid::leave).left, 283);
    EXPECT_EQ(controlBox(app_.window, sid::personalize).left, 415);
    EXPECT_TRUE(waitForPixel(app_.window, 260, 300, kCardSurface));
    EXPECT_EQ(clientPixel(app_.window, 240, 300), kLightBackground);
    EXPECT_EQ(clientPixel(app_.window, 740, 300), kLightBackground);
    EXPECT_FALSE(preferenceExists(L"Welcomed"));

    clickControl(app_.window, sid::leave);
    ASSERT_TRUE(waitForSettingsClosed(app_.window));
    EXPECT_TRUE(waitFor([] { return readPreferenceValue(L"Welcomed", 0) == 1; }));
    EXPECT_TRUE(noPreferenceWritten());
    EXPECT_TRUE(app_.process.running());
    ASSERT_EQ(app_.close(), 0u);

    // The next start shows no welcome.
    TarnwellApp again;
    ASSERT_TRUE(again.startAsIs());
    EXPECT_TRUE(waitForPixel(again.window, kClipboardMark.x, kClipboardMark.y, kAccent));
    EXPECT_EQ(findSettingsWindow(again.window), nullptr);
    EXPECT_EQ(again.close(), 0u);
}

TEST_F(Welcome, GetStartedEscAndClosingTheMainWindowCloseOnlyTheCard) {
    const struct {
        const char* name;
        void (*leave)(HWND);
    } ways[] = {
        {"Get started", [](HWND w) { clickControl(w, sid::primary); }},
        {"Ctrl + S", [](HWND w) { if (bringToFront(w)) pressChord({VK_CONTROL}, 'S'); }},
        {"Esc", [](HWND w) { if (bringToFront(w)) pressKey(VK_ESCAPE); }},
        {"closing the main window", [](HWND w) { PostMessageW(w, WM_CLOSE, 0, 0); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        clearRegistry();
        TarnwellApp app;
        ASSERT_TRUE(app.startFirstTime());
        ASSERT_TRUE(waitForSettings(app.window));
        way.leave(app.window);
        ASSERT_TRUE(waitForSettingsClosed(app.window));
        // Written as the last step of closing, just after the window went away.
        EXPECT_TRUE(waitFor([] { return readPreferenceValue(L"Welcomed", 0) == 1; }));
        EXPECT_TRUE(noPreferenceWritten());
        EXPECT_TRUE(IsWindowVisible(app.window));
        EXPECT_TRUE(app.process.running());
        EXPECT_EQ(app.close(), 0u);
    }
}

TEST_F(Welcome, PersonalizeDarkThenBackBringsTheThemeBackAndWritesNothingElse) {
    ASSERT_TRUE(app_.startFirstTime());
    ASSERT_TRUE(waitForSettings(app_.window));
    clickControl(app_.window, sid::personalize);
    ASSERT_TRUE(waitForControlText(app_.window, sid::primary, L"Save changes"));
    EXPECT_EQ(controlText(app_.window, sid::leave), L"Back");
    EXPECT_TRUE(waitForControlText(app_.window, sid::theme, L"Theme  System"));
    EXPECT_TRUE(controlVisible(app_.window, sid::search));
    EXPECT_FALSE(controlVisible(app_.window, sid::personalize));
    EXPECT_TRUE(waitForPixel(app_.window, 960, 5, kLightBackground));

    ASSERT_TRUE(chooseFromMenu(app_.window, sid::theme, 2));
    ASSERT_TRUE(waitForControlText(app_.window, sid::theme, L"Theme  Dark"));
    EXPECT_TRUE(waitForPixel(app_.window, 960, 5, kDarkBackground));

    clickControl(app_.window, sid::leave);
    ASSERT_TRUE(waitForSettingsClosed(app_.window));
    EXPECT_TRUE(waitFor([] { return readPreferenceValue(L"Welcomed", 0) == 1; }));
    EXPECT_TRUE(noPreferenceWritten());
    EXPECT_TRUE(waitForPixel(app_.window, 150, 562, kLightRail));
}

TEST_F(Settings, AccentRoseSavedWritesAllNineAndRecoloursTheWindow) {
    startAndOpen();
    EXPECT_EQ(controlText(app_.window, sid::primary), L"Save changes");
    ASSERT_TRUE(chooseFromMenu(app_.window, sid::accent, 3));
    ASSERT_TRUE(waitForControlText(app_.window, sid::accent, L"Accent  Rose"));
    EXPECT_TRUE(noPreferenceWritten());  // nothing before Save changes
    clickControl(app_.window, sid::primary);
    ASSERT_TRUE(waitForSettingsClosed(app_.window));
    const DWORD expected[] = {'V', 0, 3, 0, 0, 0, 34, 0, 0};
    for (size_t i = 0; i < std::size(kNineValues); ++i)
        EXPECT_EQ(readPreferenceValue(kNineValues[i], 999), expected[i]) << kNineValues[i];
    EXPECT_TRUE(waitForPixel(app_.window, kClipboardMark.x, kClipboardMark.y, kRose));

    // A change left with Cancel comes back and is not written.
    ASSERT_TRUE(openSettingsWithF2(app_.window));
    EXPECT_EQ(controlText(app_.window, sid::accent), L"Accent  Rose");
    ASSERT_TRUE(chooseFromMenu(app_.window, sid::accent, 2));
    ASSERT_TRUE(waitForControlText(app_.window, sid::accent, L"Accent  Teal"));
    clickControl(app_.window, sid::cancel);
    ASSERT_TRUE(waitForSettingsClosed(app_.window));
    EXPECT_EQ(readPreferenceValue(L"Accent", 999), 3u);
    EXPECT_TRUE(waitForPixel(app_.window, kClipboardMark.x, kClipboardMark.y, kRose));
    ASSERT_TRUE(openSettingsWithF2(app_.window));
    EXPECT_EQ(controlText(app_.window, sid::accent), L"Accent  Rose");
}

TEST_F(Settings, ResetSectionPreviewsDefaultsAndCancelBringsTheChoicesBack) {
    startAndOpen();
    ASSERT_TRUE(chooseFromMenu(app_.window, sid::theme, 2));
    ASSERT_TRUE(chooseFromMenu(app_.window, sid::background, 1));
    clickControl(app_.window, sid::layout);  // flips without a menu
    ASSERT_TRUE(waitForControlText(app_.window, sid::layout, L"Layout  Compact"));
    EXPECT_EQ(controlText(app_.window, sid::theme), L"Theme  Dark");
    EXPECT_EQ(controlText(app_.window, sid::background), L"Background  Glacier");
    EXPECT_TRUE(waitForPixel(app_.window, 960, 5, 0x1B2534));

    clickControl(app_.window, sid::reset);
    // Layout is the last control the layout pass updates.
    ASSERT_TRUE(waitForControlText(app_.window, sid::layout, L"Layout  Comfortable"));
    EXPECT_EQ(controlText(app_.window, sid::theme), L"Theme  System");
    EXPECT_EQ(controlText(app_.window, sid::background), L"Background  Neutral");
    EXPECT_EQ(controlText(app_.window, sid::glass), L"Glass  34%");
    EXPECT_TRUE(waitForPixel(app_.window, 960, 5, kLightBackground));

    ASSERT_TRUE(chooseFromMenu(app_.window, sid::theme, 2));
    ASSERT_TRUE(waitForControlText(app_.window, sid::theme, L"Theme  Dark"));
    clickControl(app_.window, sid::cancel);
    ASSERT_TRUE(waitForSettingsClosed(app_.window));
    EXPECT_TRUE(noPreferenceWritten());
    EXPECT_TRUE(waitForPixel(app_.window, 150, 562, kLightRail));
}

// A Windows appearance change while the window is open recolours the main window with the previewed
// choice; leaving without saving must recolour it with the restored one.
TEST_F(Settings, CancelAfterAThemeChangeOfWindowsRecoloursWithTheRestoredChoice) {
    startAndOpen();
    ASSERT_TRUE(chooseFromMenu(app_.window, sid::theme, 2));
    ASSERT_TRUE(waitForControlText(app_.window, sid::theme, L"Theme  Dark"));
    SendMessageTimeoutW(app_.window, WM_SETTINGCHANGE, 0, 0, SMTO_NORMAL, 5000, nullptr);
    clickControl(app_.window, sid::cancel);
    ASSERT_TRUE(waitForSettingsClosed(app_.window));
    EXPECT_TRUE(waitForPixel(app_.window, 150, 562, kLightRail));
    EXPECT_TRUE(waitForPixel(app_.window, kClipboardMark.x, kClipboardMark.y, kAccent));
}

TEST_F(Settings, TheNoteEditorIsHiddenAndTakesNoKeysWhileSettingsAreOpen) {
    ASSERT_TRUE(app_.start());
    ASSERT_TRUE(bringToFront(app_.window));
    pressKey(VK_NEXT);  // the Notebook page
    HWND editor = nullptr;
    ASSERT_TRUE(waitFor([&] {
        editor = FindWindowExW(app_.window, nullptr, L"Edit", nullptr);
        return editor && IsWindowVisible(editor);
    }));
    ASSERT_TRUE(openSettingsWithF2(app_.window));
    EXPECT_FALSE(IsWindowVisible(editor));
    typeText(L"motion");
    ASSERT_TRUE(waitFor([&] { return controlVisible(app_.window, sid::reduceMotion); }));
    EXPECT_EQ(SendMessageW(editor, WM_GETTEXTLENGTH, 0, 0), 0);
    pressKey(VK_ESCAPE);
    ASSERT_TRUE(waitForSettingsClosed(app_.window));
    EXPECT_TRUE(waitFor([&] { return IsWindowVisible(editor) != FALSE; }));
    EXPECT_EQ(SendMessageW(editor, WM_GETTEXTLENGTH, 0, 0), 0);
}

namespace {

HWND noteEditorOf(HWND window) { return GetDlgItem(window, 512); }

// The note's editor as the screen shows it, once no paint is pending and the focus (and with it the
// caret) is elsewhere.
std::vector<uint32_t> editorPixels(HWND window) {
    // A click beside the page's counter takes the focus from the editor.
    clickClient(window, 800, 480);
    waitFor([&] { return focusedControl(window) == window; });
    movePointerTo(window, 5, 600);
    waitForSteadyClient(window);
    RECT box{};
    GetWindowRect(noteEditorOf(window), &box);
    return screenPixels(box);
}

}  // namespace

// Leaving without saving: a change of Windows' appearance (or a resize) meanwhile refreshed the
// hidden note editor with the previewed theme or text size; it must follow the restored choices
// again, so it looks exactly as before the window opened.
TEST(SettingsOverTheNotebook, CancelLeavesTheNoteEditorAsItWasAfterARefreshWithThePreview) {
    clearRegistry();
    TarnwellApp app;
    ASSERT_TRUE(app.start());
    ASSERT_TRUE(bringToFront(app.window));
    pressKey(VK_NEXT);  // the Notebook page
    ASSERT_TRUE(waitFor([&] {
        HWND editor = noteEditorOf(app.window);
        return editor && IsWindowVisible(editor) && focusedControl(app.window) == editor;
    }));
    typeText(L"Dark on dark?");
    ASSERT_TRUE(waitFor([&] { return SendMessageW(noteEditorOf(app.window), WM_GETTEXTLENGTH, 0, 0) == 13; }));
    const std::vector<uint32_t> before = editorPixels(app.window);
    ASSERT_FALSE(before.empty());
    // Light (Windows asks for light under Wine): the palette's surface with its text colour.
    AppearanceInputs light;
    light.theme = 0;
    const Palette colours = paletteFor(light);
    ASSERT_FALSE(colours.isDark);
    EXPECT_NE(std::count(before.begin(), before.end(), colours.surface), 0);
    EXPECT_NE(std::count(before.begin(), before.end(), colours.text), 0);
    const RECT client{0, 0, app.clientSize().cx, app.clientSize().cy};

    const struct {
        const char* name;
        void (*preview)(HWND window);
        void (*refresh)(HWND window, RECT client);
    } ways[] = {
        {"Dark, then Windows changes its appearance",
         [](HWND w) {
             ASSERT_TRUE(chooseFromMenu(w, sid::theme, 2));
             ASSERT_TRUE(waitForControlText(w, sid::theme, L"Theme  Dark"));
         },
         [](HWND w, RECT) { SendMessageTimeoutW(w, WM_SETTINGCHANGE, 0, 0, SMTO_NORMAL, 5000, nullptr); }},
        {"Large text, then a resize",
         [](HWND w) {
             clickControl(w, sid::accessibility);
             ASSERT_TRUE(waitFor([&] { return controlVisible(w, sid::textSize); }));
             ASSERT_TRUE(chooseFromMenu(w, sid::textSize, 2));
             ASSERT_TRUE(waitForControlText(w, sid::textSize, L"Text size  Large   120%"));
         },
         [](HWND w, RECT c) {
             RECT frame{};
             GetWindowRect(w, &frame);
             const int extraX = frame.right - frame.left - c.right, extraY = frame.bottom - frame.top - c.bottom;
             SetWindowPos(w, nullptr, 0, 0, c.right + extraX + 40, c.bottom + extraY, SWP_NOMOVE | SWP_NOZORDER);
             SetWindowPos(w, nullptr, 0, 0, c.right + extraX, c.bottom + extraY, SWP_NOMOVE | SWP_NOZORDER);
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        ASSERT_TRUE(openSettingsWithF2(app.window));
        way.preview(app.window);
        if (testing::Test::HasFatalFailure()) return;
        way.refresh(app.window, client);
        clickControl(app.window, sid::cancel);
        ASSERT_TRUE(waitForSettingsClosed(app.window));
        ASSERT_EQ(app.clientSize().cx, client.right);
        EXPECT_TRUE(editorPixels(app.window) == before) << "the editor keeps what the preview gave it";
    }

    PostMessageW(app.window, WM_CLOSE, 0, 0);
    HWND question = waitForMessageBox();
    ASSERT_NE(question, nullptr);
    ASSERT_TRUE(answerMessageBox(question, IDNO));
    EXPECT_EQ(app.process.waitExit(10000), 0u);
}

TEST_F(Settings, SearchEnterToTheFirstResultAndEnterFlipsAToggle) {
    startAndOpen();
    ASSERT_TRUE(bringToFront(app_.window));
    typeText(L"motion");
    ASSERT_TRUE(waitFor([&] {
        return controlVisible(app_.window, sid::reduceMotion) && !controlVisible(app_.window, sid::simplified);
    }));
    EXPECT_FALSE(controlVisible(app_.window, sid::theme));
    EXPECT_FALSE(controlVisible(app_.window, sid::reset));  // hidden while searching
    pressKey(VK_RETURN);
    ASSERT_TRUE(waitFor([&] { return focusedControl(app_.window) == settingsControl(app_.window, sid::reduceMotion); }));
    pressKey(VK_RETURN);
    ASSERT_TRUE(waitForControlText(app_.window, sid::reduceMotion, L"Reduce motion  On"));

    // Ctrl + F back to the search; "startup" matches the section name.
    pressChord({VK_CONTROL}, 'F');
    ASSERT_TRUE(waitFor([&] { return focusedControl(app_.window) == settingsControl(app_.window, sid::search); }));
    for (int i = 0; i < 6; ++i) pressKey(VK_BACK);
    typeText(L"startup");
    ASSERT_TRUE(waitFor([&] {
        return controlVisible(app_.window, sid::shortcut) && controlVisible(app_.window, sid::launch) &&
               !controlVisible(app_.window, sid::reduceMotion);
    }));
    typeText(L"xyz");
    ASSERT_TRUE(waitFor([&] { return !controlVisible(app_.window, sid::shortcut); }));
    for (int id = sid::theme; id <= sid::layout; ++id) EXPECT_FALSE(controlVisible(app_.window, id)) << id;
    waitForSteadyClient(app_.window);
    saveScreenshot(app_.window, L"settings-search-nothing-found");

    // A section button clears the search.
    clickControl(app_.window, sid::accessibility);
    ASSERT_TRUE(waitFor([&] { return controlVisible(app_.window, sid::textSize); }));
    EXPECT_TRUE(controlVisible(app_.window, sid::reset));
    pressKey(VK_ESCAPE);
    ASSERT_TRUE(waitForSettingsClosed(app_.window));
    EXPECT_TRUE(noPreferenceWritten());
}

namespace {

// Grey pixels (the three channels within a few steps of each other) clearly darker than the light
// search box, in the part of the search field right of its first `skipLogical` units.
size_t greyPixelsInSearchField(HWND window, int skipLogical) {
    RECT box{};
    GetWindowRect(settingsControl(window, sid::search), &box);
    box.left += skipLogical;  // 96 dpi: logical units are pixels
    size_t grey = 0;
    for (const uint32_t pixel : screenPixels(box)) {
        const int r = static_cast<int>(pixel >> 16), g = static_cast<int>((pixel >> 8) & 0xFF),
                  b = static_cast<int>(pixel & 0xFF);
        if (std::abs(r - g) <= 6 && std::abs(g - b) <= 6 && r >= 64 && r <= 200) ++grey;
    }
    return grey;
}

// WM_GETTEXT, which the system carries across processes (GetWindowTextW does not for edits).
std::wstring searchText(HWND window) {
    wchar_t text[128] = {};
    SendMessageW(settingsControl(window, sid::search), WM_GETTEXT, 128, reinterpret_cast<LPARAM>(text));
    return text;
}

}  // namespace

// The empty search field shows "Find a setting" in grey, also while it has the focus, and the text
// goes once something is typed.
TEST_F(Settings, TheEmptySearchFieldShowsItsPlaceholderUntilTextIsTyped) {
    startAndOpen();
    ASSERT_TRUE(waitFor([&] { return focusedControl(app_.window) == settingsControl(app_.window, sid::search); }));
    movePointerTo(app_.window, 5, 600);
    waitForSteadyClient(app_.window);  // the caret may go on blinking
    // "Find a setting" at 14 units is some 80 wide; the caret stands at the field's left edge.
    EXPECT_GE(greyPixelsInSearchField(app_.window, 6), 40u) << "no placeholder drawn";
    EXPECT_EQ(searchText(app_.window), L"") << "the placeholder is no text";
    saveScreenshot(app_.window, L"settings-search-placeholder");
    ASSERT_TRUE(bringToFront(app_.window));
    typeText(L"i");
    ASSERT_TRUE(waitFor([&] { return searchText(app_.window) == L"i"; }));
    // "i" and the caret after it take the first few units; the rest of the field is empty now.
    EXPECT_TRUE(waitFor([&] { return greyPixelsInSearchField(app_.window, 16) == 0; }));
    pressKey(VK_BACK);
    EXPECT_TRUE(waitFor([&] { return greyPixelsInSearchField(app_.window, 6) >= 40; })) << "and back when emptied";
}

TEST_F(Settings, PageDownScrollsByTwoRowsAndStopsAtTheEnd) {
    startAndOpen();
    ASSERT_TRUE(bringToFront(app_.window));
    typeText(L"a");  // every item has an a: ten rows, more than fit
    ASSERT_TRUE(waitFor([&] { return controlVisible(app_.window, sid::theme); }));
    EXPECT_EQ(controlBox(app_.window, sid::background).top, 294);
    pressKey(VK_NEXT);
    // 140 units down: Theme's control (at 150) is under the search area now.
    ASSERT_TRUE(waitFor([&] { return controlBox(app_.window, sid::background).top == 154; }));
    EXPECT_FALSE(controlVisible(app_.window, sid::theme));
    pressKey(VK_NEXT);
    pressKey(VK_NEXT);
    // The end: ten rows end at 852, so the list scrolls 314 at most; Launch at sign-in at 798 - 314.
    ASSERT_TRUE(waitFor([&] { return controlBox(app_.window, sid::launch).top == 484; }));
    // Page Up from the end: 174; Simplified controls (row 636) sits at 480, Launch at sign-in is
    // below the band.
    pressKey(VK_PRIOR);
    EXPECT_TRUE(waitFor([&] {
        return controlBox(app_.window, sid::simplified).top == 480 && !controlVisible(app_.window, sid::launch);
    }));
}

TEST_F(Settings, GlassByArrowKeysAndByDraggingTheThumb) {
    startAndOpen();
    ASSERT_TRUE(bringToFront(app_.window));
    // From the search field: Theme, Accent, Background, Glass.
    for (int i = 0; i < 4; ++i) pressKey(VK_TAB);
    ASSERT_TRUE(waitFor([&] { return focusedControl(app_.window) == settingsControl(app_.window, sid::glass); }));
    pressKey(VK_RIGHT);
    ASSERT_TRUE(waitForControlText(app_.window, sid::glass, L"Glass  39%"));
    pressKey(VK_LEFT);
    pressKey(VK_LEFT);
    ASSERT_TRUE(waitForControlText(app_.window, sid::glass, L"Glass  29%"));
    EXPECT_TRUE(GetWindowLongPtrW(app_.window, GWL_EXSTYLE) & WS_EX_LAYERED);

    // A press at the track's far left drags the glass to 0 % and the main window is opaque at once.
    const RECT glass = controlBox(app_.window, sid::glass);
    clickClient(app_.window, glass.left + 3, (glass.top + glass.bottom) / 2);
    ASSERT_TRUE(waitFor([&] { return (GetWindowLongPtrW(app_.window, GWL_EXSTYLE) & WS_EX_LAYERED) == 0; }));
    pressKey(VK_RIGHT);
    ASSERT_TRUE(waitForControlText(app_.window, sid::glass, L"Glass  5%"));
    // Enter on the slider opens the menu of percentages rather than dragging it.
    pressKey(VK_RETURN);
    ASSERT_TRUE(waitFor([] { return FindWindowW(L"#32768", nullptr) && IsWindowVisible(FindWindowW(L"#32768", nullptr)); }));
    pressKey(VK_END);
    pressKey(VK_RETURN);
    ASSERT_TRUE(waitForControlText(app_.window, sid::glass, L"Glass  100%"));
    clickControl(app_.window, sid::cancel);
    ASSERT_TRUE(waitForSettingsClosed(app_.window));
    EXPECT_TRUE(noPreferenceWritten());
}

TEST_F(Settings, FollowsTheMainWindowsSizeAndClosingItLeavesOnlySettings) {
    startAndOpen();
    SetWindowPos(app_.window, nullptr, 0, 0, 1200, 700, SWP_NOMOVE | SWP_NOZORDER);
    HWND settings = findSettingsWindow(app_.window);
    ASSERT_TRUE(waitFor([&] {
        RECT main{}, inner{};
        GetClientRect(app_.window, &main);
        GetClientRect(settings, &inner);
        return main.right == inner.right && main.bottom == inner.bottom;
    }));
    // Save changes ends at the content column's right edge: 32 units in, the column at most
    // about 900 wide and centred right of the 212-unit sidebar.
    RECT client{};
    GetClientRect(app_.window, &client);
    const int wideColumn = client.right - 32 - 244;
    const int narrowedBy = wideColumn > 900 ? wideColumn / 2 - 450 : 0;
    EXPECT_EQ(controlBox(app_.window, sid::primary).right, client.right - 32 - narrowedBy);

    PostMessageW(app_.window, WM_CLOSE, 0, 0);
    ASSERT_TRUE(waitForSettingsClosed(app_.window));
    EXPECT_TRUE(app_.process.running());
    EXPECT_TRUE(IsWindowVisible(app_.window));
    EXPECT_TRUE(noPreferenceWritten());
}

TEST_F(Settings, ShortcutHeldByAnotherProgramIsRefusedAndAFreeLetterWorks) {
    ChildProcess holder;
    ASSERT_TRUE(holder.start(quoted(driverExePath()) + L" hold-hotkey K"));
    HWND held = nullptr;
    ASSERT_TRUE(waitFor([&] { return (held = FindWindowW(L"TarnwellDriver.HotKey", nullptr)) != nullptr; }));
    startAndOpen();
    clickControl(app_.window, sid::startup);
    ASSERT_TRUE(waitFor([&] { return controlVisible(app_.window, sid::shortcut); }));
    EXPECT_EQ(controlText(app_.window, sid::shortcut), L"Shortcut  Ctrl + Alt + V");
    ASSERT_TRUE(chooseFromMenu(app_.window, sid::shortcut, 'K' - 'A'));
    ASSERT_TRUE(waitForControlText(app_.window, sid::shortcut, L"Shortcut  Ctrl + Alt + K"));
    clickControl(app_.window, sid::primary);
    HWND box = waitForMessageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(messageBoxText(box), L"Shortcut in use. Choose another letter.");
    EXPECT_TRUE(answerMessageBox(box, IDOK));
    EXPECT_NE(findSettingsWindow(app_.window), nullptr);
    EXPECT_TRUE(noPreferenceWritten());

    ASSERT_TRUE(chooseFromMenu(app_.window, sid::shortcut, 'J' - 'A'));
    ASSERT_TRUE(waitForControlText(app_.window, sid::shortcut, L"Shortcut  Ctrl + Alt + J"));
    clickControl(app_.window, sid::primary);
    ASSERT_TRUE(waitForSettingsClosed(app_.window));
    EXPECT_EQ(readPreferenceValue(L"Key", 0), static_cast<DWORD>('J'));
    PostMessageW(held, WM_CLOSE, 0, 0);
    EXPECT_EQ(holder.waitExit(10000), 0u);

    ShowWindow(app_.window, SW_MINIMIZE);
    ASSERT_TRUE(waitFor([&] { return IsIconic(app_.window) != FALSE; }));
    movePointerTo(app_.window, 10, 10);
    pressChord({VK_CONTROL, VK_MENU}, 'J');
    EXPECT_TRUE(waitFor([&] { return !IsIconic(app_.window) && IsWindowVisible(app_.window); }));
}

TEST_F(Settings, LaunchAtSignInWritesTheQuotedPathAndDeletesIt) {
    startAndOpen();
    clickControl(app_.window, sid::startup);
    ASSERT_TRUE(waitForControlText(app_.window, sid::launch, L"Launch at sign-in  Off"));
    clickControl(app_.window, sid::launch);
    ASSERT_TRUE(waitForControlText(app_.window, sid::launch, L"Launch at sign-in  On"));
    std::wstring run;
    EXPECT_FALSE(readRunValue(run));  // only Save changes writes it
    clickControl(app_.window, sid::primary);
    ASSERT_TRUE(waitForSettingsClosed(app_.window));
    ASSERT_TRUE(readRunValue(run));
    EXPECT_EQ(run, quoted(tarnwellExePath()));

    ASSERT_TRUE(openSettingsWithF2(app_.window));
    clickControl(app_.window, sid::startup);
    ASSERT_TRUE(waitForControlText(app_.window, sid::launch, L"Launch at sign-in  On"));
    clickControl(app_.window, sid::launch);
    ASSERT_TRUE(waitForControlText(app_.window, sid::launch, L"Launch at sign-in  Off"));
    clickControl(app_.window, sid::primary);
    ASSERT_TRUE(waitForSettingsClosed(app_.window));
    EXPECT_FALSE(readRunValue(run));
}

namespace {

// A volatile "Software\Fellmoor": the registry refuses to create the lasting preferences key below
// it, so every preference write of Save changes fails.
bool refusePreferenceWrites() {
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Fellmoor");
    HKEY parent = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\Fellmoor", 0, nullptr, REG_OPTION_VOLATILE, KEY_ALL_ACCESS,
                        nullptr, &parent, nullptr) != ERROR_SUCCESS)
        return false;
    RegCloseKey(parent);
    return true;
}

}  // namespace

// Save changes writes or deletes the Run value before the nine preferences; when those then fail and
// the user leaves without saving, Windows must start the program at sign-in exactly as before.
TEST_F(Settings, ASaveThatFailsAfterTheRunValueThenCancelPutsTheRunValueBack) {
    const std::wstring ours = quoted(tarnwellExePath());
    for (const bool onAtOpening : {false, true}) {
        SCOPED_TRACE(onAtOpening ? "on at opening" : "off at opening");
        clearRegistry();
        if (onAtOpening)
            RegSetKeyValueW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Run", L"Tarnwell",
                            REG_SZ, ours.c_str(), static_cast<DWORD>((ours.size() + 1) * sizeof(wchar_t)));
        TarnwellApp app;
        ASSERT_TRUE(app.start());
        ASSERT_TRUE(openSettingsWithF2(app.window));
        clickControl(app.window, sid::startup);
        const std::wstring was = onAtOpening ? L"On" : L"Off", flipped = onAtOpening ? L"Off" : L"On";
        ASSERT_TRUE(waitForControlText(app.window, sid::launch, L"Launch at sign-in  " + was));
        clickControl(app.window, sid::launch);
        ASSERT_TRUE(waitForControlText(app.window, sid::launch, L"Launch at sign-in  " + flipped));
        ASSERT_TRUE(refusePreferenceWrites());

        clickControl(app.window, sid::primary);
        HWND box = waitForMessageBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(messageBoxText(box), L"Some settings could not be saved. Check your choices and try again.");
        std::wstring run;
        EXPECT_EQ(readRunValue(run), !onAtOpening) << "the save got as far as the Run value";
        ASSERT_TRUE(answerMessageBox(box, IDOK));
        clickControl(app.window, sid::cancel);
        ASSERT_TRUE(waitForSettingsClosed(app.window));

        run.clear();
        EXPECT_EQ(readRunValue(run), onAtOpening);
        EXPECT_EQ(run, onAtOpening ? ours : L"");
        EXPECT_TRUE(noPreferenceWritten());
        clearRegistry();
        EXPECT_EQ(app.close(), 0u);
    }
}

TEST_F(Settings, RunValueOfAnotherInstallationIsLeftAlone) {
    const std::wstring other = L"\"C:\\Other copy\\Tarnwell.exe\"";
    RegSetKeyValueW(HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Run", L"Tarnwell", REG_SZ,
                    other.c_str(), static_cast<DWORD>((other.size() + 1) * sizeof(wchar_t)));
    startAndOpen();
    clickControl(app_.window, sid::startup);
    ASSERT_TRUE(waitForControlText(app_.window, sid::launch, L"Launch at sign-in  Off"));
    EXPECT_FALSE(IsWindowEnabled(settingsControl(app_.window, sid::launch)));
    waitForSteadyClient(app_.window);
    saveScreenshot(app_.window, L"settings-launch-managed");
    clickControl(app_.window, sid::reset);
    ASSERT_TRUE(waitForControlText(app_.window, sid::shortcut, L"Shortcut  Ctrl + Alt + V"));
    EXPECT_EQ(controlText(app_.window, sid::launch), L"Launch at sign-in  Off");
    clickControl(app_.window, sid::primary);
    ASSERT_TRUE(waitForSettingsClosed(app_.window));
    std::wstring run;
    ASSERT_TRUE(readRunValue(run));
    EXPECT_EQ(run, other);
    EXPECT_EQ(readPreferenceValue(L"Key", 0), static_cast<DWORD>('V'));
}

// Copies made while the settings window is open reach the history once it closes, however long it
// stayed open.
TEST(SettingsCopies, ACopyMadeWhileSettingsAreOpenIsInTheHistoryAfterClosing) {
    clearRegistry();
    TarnwellApp app;
    ASSERT_TRUE(app.start());
    ASSERT_TRUE(switchHistoryOn(app.window));
    ASSERT_TRUE(openSettingsWithF2(app.window));
    ASSERT_EQ(runDriver(L"set-text \"copied meanwhile\""), 0u);
    // Stay open well past the capture's busy retries (seven of 55 ms), as a user reading would.
    Sleep(1500);
    EXPECT_NE(findSettingsWindow(app.window), nullptr);
    ASSERT_TRUE(bringToFront(app.window));
    pressKey(VK_ESCAPE);
    ASSERT_TRUE(waitForSettingsClosed(app.window));
    EXPECT_TRUE(waitForRows(app.window, {L"Use Text \u00B7 copied meanwhile"}));
    EXPECT_EQ(statusLine(app.window).find(L"Clipboard busy"), std::wstring::npos);
    EXPECT_EQ(app.close(), 0u);
}
