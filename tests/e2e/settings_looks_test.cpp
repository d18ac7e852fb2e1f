// Screenshots of the welcome card and of every settings section, light and dark, at 96 and 144 dpi,
// for people to look at (written to screenshots/ in the build folder), and the card on a small screen.
#include "e2e/clipboard_user_win.h"
#include "e2e/screen_win.h"
#include "e2e/settings_user_win.h"
#include "e2e/tarnwell_app.h"

#include <gtest/gtest.h>

#include <string>

namespace {

void clearRegistry() { RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Fellmoor"); }

// The welcome card, then Personalize and each section, saved as <prefix>-<what>-<light|dark>.
void screenshotEverySection(const std::wstring& prefix, int theme) {
    const std::wstring look = theme == 2 ? L"-dark" : L"-light";
    clearRegistry();
    setPreference(L"Theme", static_cast<DWORD>(theme));
    TarnwellApp app;
    ASSERT_TRUE(app.startFirstTime());
    ASSERT_TRUE(waitForSettings(app.window));
    ASSERT_TRUE(waitFor([&] { return controlVisible(app.window, sid::primary); }));
    movePointerTo(app.window, 5, 5);
    EXPECT_TRUE(waitForSteadyClient(app.window));
    EXPECT_TRUE(saveScreenshot(app.window, prefix + L"welcome" + look));

    clickControl(app.window, sid::personalize);
    ASSERT_TRUE(waitFor([&] { return controlVisible(app.window, sid::theme); }));
    const struct {
        int button, item;
        const wchar_t* name;
    } sections[] = {{sid::appearance, sid::theme, L"appearance"},
                    {sid::accessibility, sid::textSize, L"accessibility"},
                    {sid::startup, sid::shortcut, L"startup"}};
    for (const auto& section : sections) {
        clickControl(app.window, section.button);
        ASSERT_TRUE(waitFor([&] { return controlVisible(app.window, section.item); }));
        EXPECT_TRUE(waitForSteadyClient(app.window));
        EXPECT_TRUE(saveScreenshot(app.window, prefix + L"settings-" + section.name + look));
    }
    clickControl(app.window, sid::leave);
    ASSERT_TRUE(waitForSettingsClosed(app.window));
    EXPECT_EQ(app.close(), 0u);
}

}  // namespace

TEST(SettingsLooks, ScreenshotsOfTheWelcomeCardAndEverySectionLightAndDark) {
    for (int theme : {1, 2}) {
        SCOPED_TRACE(theme);
        screenshotEverySection(L"", theme);
    }
}

// e2e-dpi: SettingsHighDpi 144
TEST(SettingsHighDpi, ScreenshotsAt144Dpi) {
    for (int theme : {1, 2}) {
        SCOPED_TRACE(theme);
        screenshotEverySection(L"dpi144-", theme);
    }
}

// At 144 dpi a main window at its minimum size (680 x 530) is smaller than 650 x 410 logical units:
// the card shrinks with the settings window's scale and stays centred.
TEST(SettingsHighDpi, AMinimumSizeWindowShrinksTheCardAndKeepsItCentred) {
    clearRegistry();
    TarnwellApp app;
    ASSERT_TRUE(app.startFirstTime());
    ASSERT_TRUE(waitForSettings(app.window));
    SetWindowPos(app.window, nullptr, 0, 0, 680, 530, SWP_NOMOVE | SWP_NOZORDER);
    const SIZE client = app.clientSize();
    HWND settings = findSettingsWindow(app.window);
    ASSERT_TRUE(waitFor([&] {
        RECT inner{};
        GetClientRect(settings, &inner);
        return inner.right == client.cx && inner.bottom == client.cy;
    }));
    // At full scale Get started would be 140 x 144 / 96 = 210 pixels wide.
    ASSERT_TRUE(waitFor([&] {
        const RECT primary = controlBox(app.window, sid::primary);
        return primary.right - primary.left < 200;
    }));
    const RECT primary = controlBox(app.window, sid::primary);
    const RECT skip = controlBox(app.window, sid::leave);
    EXPECT_GT(primary.right - primary.left, 120);
    // The row of buttons is centred across the client area and sits below the middle, inside it.
    EXPECT_NEAR(skip.left + primary.right, client.cx, 2);
    EXPECT_GT(primary.top, client.cy / 2);
    EXPECT_LT(primary.bottom, client.cy);
    EXPECT_TRUE(waitForSteadyClient(app.window));
    EXPECT_TRUE(saveScreenshot(app.window, L"dpi144-welcome-minimum-window"));
    clickControl(app.window, sid::leave);
    ASSERT_TRUE(waitForSettingsClosed(app.window));
    EXPECT_EQ(app.close(), 0u);
}
