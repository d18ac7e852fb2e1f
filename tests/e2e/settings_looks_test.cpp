// The looks of the welcome card and of every settings section, light and dark, at 96 and 144 dpi:
// the colours the palette gives at the places the layout puts each part, checked on the screen.
// The screenshots stay for people to look at (screenshots/ in the build folder).
#include "e2e/clipboard_user_win.h"
#include "e2e/screen_win.h"
#include "e2e/settings_user_win.h"
#include "e2e/tarnwell_app.h"
#include "settings/palette.h"
#include "settings/settings_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

void clearRegistry() { RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Fellmoor"); }

// The settings window's colours for a fixed theme (Windows' own appearance does not matter then),
// as the screen shows them: 0xRRGGBB.
struct Colours {
    uint32_t background, sidebar, surface, control, divider, text, mutedText, accent;
};
Colours coloursFor(int theme) {
    AppearanceInputs in;
    in.theme = theme;
    const SettingsPalette p = settingsPaletteFor(in);
    return {swapRedBlue(p.background), swapRedBlue(p.sidebar), swapRedBlue(p.surface), swapRedBlue(p.control),
            swapRedBlue(p.divider),    swapRedBlue(p.text),    swapRedBlue(p.mutedText), swapRedBlue(p.accent)};
}

// The settings window covers the main window's client area; its layout in logical units.
struct Geometry {
    int32_t scale = 96, w = 0, h = 0;
    SettingsColumns columns{};
    int px(int32_t logical) const { return MulDiv(logical, scale, 96); }
};
Geometry geometryOf(HWND window, int dpi) {
    RECT client{};
    GetClientRect(window, &client);
    Geometry g;
    g.scale = settingsScale(dpi, client.right, client.bottom);
    g.w = MulDiv(client.right, 96, g.scale);
    g.h = MulDiv(client.bottom, 96, g.scale);
    g.columns = settingsColumns(g.w);
    return g;
}

class Looks {
public:
    Looks(HWND window, const Geometry& g) : window_(window), g_(g) {}
    // The colour at a logical point of the page.
    uint32_t at(int32_t x, int32_t y) const { return clientPixel(window_, g_.px(x), g_.px(y)); }
    // The colour at a logical offset inside a control (controls scale their own drawing).
    uint32_t inControl(int id, int32_t dx, int32_t dyFromMiddle = 0) const {
        const RECT box = controlBox(window_, id);
        return clientPixel(window_, box.left + g_.px(dx), (box.top + box.bottom) / 2 + g_.px(dyFromMiddle));
    }
    // How many pixels of exactly this colour a logical box holds: text drawn in it shows its colour.
    size_t count(Box box, uint32_t colour) const {
        POINT origin{g_.px(box.x), g_.px(box.y)};
        ClientToScreen(window_, &origin);
        const RECT screen{origin.x, origin.y, origin.x + g_.px(box.width), origin.y + g_.px(box.height)};
        const std::vector<uint32_t> pixels = screenPixels(screen);
        return static_cast<size_t>(std::count(pixels.begin(), pixels.end(), colour));
    }

private:
    HWND window_;
    Geometry g_;
};

constexpr size_t kSomeText = 12;  // pixels of a text's own colour: at least a few strokes of it

void checkWelcomeCard(HWND window, const Geometry& g, const Colours& c) {
    const Looks looks(window, g);
    const Box card = welcomeCard(g.w, g.h);
    const int32_t b = g.w / 2, m = g.h / 2;
    EXPECT_EQ(looks.at(5, 5), c.background);
    EXPECT_EQ(looks.at(card.x - 6, m), c.background);
    EXPECT_EQ(looks.at(card.x + card.width + 6, m), c.background);
    EXPECT_EQ(looks.at(card.x + 10, m + 160), c.surface) << "the card, below the text left of Skip";
    EXPECT_EQ(looks.at(card.x + card.width - 10, card.y + 60), c.surface);
    EXPECT_EQ(looks.at(card.x + card.width / 2, card.y - 4), c.background) << "above the card";
    EXPECT_GE(looks.count({b - 207, m - 77, 426, 39}, c.text), kSomeText) << "Choose what to remember";
    EXPECT_GE(looks.count({b - 207, m + 54, 418, 26}, c.mutedText), kSomeText) << "the F2 hint";
    // Get started: the accent face left of its centred text; Skip and Personalize sit on the card.
    EXPECT_EQ(looks.inControl(sid::primary, 6), c.accent);
    EXPECT_EQ(looks.inControl(sid::personalize, 6), c.surface);
    EXPECT_EQ(looks.inControl(sid::leave, 6), c.surface);
}

void checkSettingsSection(HWND window, const Geometry& g, const Colours& c, int section, int item) {
    const Looks looks(window, g);
    const int32_t sidebar = g.columns.sidebarWidth, left = g.columns.columnLeft, right = g.columns.columnRight;
    const int32_t rowHeight = settingsRowHeight(false, 0);
    // Sidebar and its dividing line, then the page right of it.
    EXPECT_EQ(looks.at(sidebar - 5, 100), c.sidebar);
    EXPECT_EQ(looks.at(5, g.h - 70), c.sidebar);
    EXPECT_EQ(looks.at(sidebar, 300), c.divider);
    EXPECT_EQ(looks.at(left + 5, 70), c.background) << "between the page title and the search box";
    EXPECT_EQ(looks.at((left + right) / 2, g.h - 20), c.background) << "the bottom bar";
    EXPECT_EQ(looks.at(left + 5, g.h - 66), c.divider) << "the bottom divider";
    EXPECT_GE(looks.count({20, 62, sidebar - 30, 34}, c.text), kSomeText) << "Settings";
    EXPECT_GE(looks.count({left, 16, right - left, 48}, c.text), kSomeText) << "the section's title";
    // The search box: the surface around the field, its label in muted text.
    EXPECT_EQ(looks.at(left + 6, 96), c.surface);
    EXPECT_EQ(looks.at(right - 6, 96), c.surface);
    EXPECT_GE(looks.count({left + 14, 77, 68, 38}, c.mutedText), kSomeText) << "Search";
    // The first row's card with its title and description, and its control's face.
    EXPECT_EQ(looks.at(left + 8, kFirstRowTop + rowHeight / 2), c.surface);
    EXPECT_EQ(looks.at(left + 8, kFirstRowTop + rowHeight + 1), c.background) << "the gap under the first card";
    EXPECT_GE(looks.count({left + 17, kFirstRowTop + rowHeight / 2 - 22, right - left - 214, 23}, c.text), kSomeText);
    EXPECT_GE(looks.count({left + 17, kFirstRowTop + rowHeight / 2 + 2, right - left - 214, 21}, c.mutedText),
              kSomeText);
    EXPECT_EQ(looks.inControl(item, 6), c.control);
    // The current section's button: control face with an accent bar; the others lie flat on the sidebar.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const int id = sid::appearance + i;
        const RECT box = controlBox(window, id);
        const int32_t wide = MulDiv(box.right - box.left, 96, g.scale);
        EXPECT_EQ(looks.inControl(id, wide - 6), i == section ? c.control : c.sidebar);
        EXPECT_EQ(looks.inControl(id, 3), i == section ? c.accent : c.sidebar);
    }
    // Save changes is filled with the accent; Cancel's face is the surface.
    EXPECT_EQ(looks.inControl(sid::primary, 6), c.accent);
    EXPECT_EQ(looks.inControl(sid::cancel, 6), c.surface);
}

// The welcome card, then Personalize and each section, checked and saved as
// <prefix>-<what>-<light|dark>.
void checkEverySection(const std::wstring& prefix, int dpi, int theme) {
    const std::wstring look = theme == 2 ? L"-dark" : L"-light";
    const Colours colours = coloursFor(theme);
    clearRegistry();
    setPreference(L"Theme", static_cast<DWORD>(theme));
    TarnwellApp app;
    ASSERT_TRUE(app.startFirstTime());
    ASSERT_TRUE(waitForSettings(app.window));
    ASSERT_TRUE(waitFor([&] { return controlVisible(app.window, sid::primary); }));
    movePointerTo(app.window, 5, 5);
    EXPECT_TRUE(waitForSteadyClient(app.window));
    const Geometry g = geometryOf(app.window, dpi);
    {
        SCOPED_TRACE("welcome");
        checkWelcomeCard(app.window, g, colours);
    }
    EXPECT_TRUE(saveScreenshot(app.window, prefix + L"welcome" + look));

    clickControl(app.window, sid::personalize);
    ASSERT_TRUE(waitFor([&] { return controlVisible(app.window, sid::theme); }));
    const struct {
        int button, item;
        const wchar_t* name;
    } sections[] = {{sid::appearance, sid::theme, L"appearance"},
                    {sid::accessibility, sid::textSize, L"accessibility"},
                    {sid::startup, sid::shortcut, L"startup"}};
    for (int i = 0; i < 3; ++i) {
        const auto& section = sections[i];
        SCOPED_TRACE(section.name);
        clickControl(app.window, section.button);
        ASSERT_TRUE(waitFor([&] { return controlVisible(app.window, section.item); }));
        EXPECT_TRUE(waitForSteadyClient(app.window));
        checkSettingsSection(app.window, g, colours, i, section.item);
        EXPECT_TRUE(saveScreenshot(app.window, prefix + L"settings-" + section.name + look));
    }
    clickControl(app.window, sid::leave);
    ASSERT_TRUE(waitForSettingsClosed(app.window));
    EXPECT_EQ(app.close(), 0u);
}

}  // namespace

TEST(SettingsLooks, TheWelcomeCardAndEverySectionLightAndDark) {
    for (int theme : {1, 2}) {
        SCOPED_TRACE(theme);
        checkEverySection(L"", 96, theme);
    }
}

// e2e-dpi: SettingsHighDpi 144
TEST(SettingsHighDpi, TheWelcomeCardAndEverySectionAt144Dpi) {
    for (int theme : {1, 2}) {
        SCOPED_TRACE(theme);
        checkEverySection(L"dpi144-", 144, theme);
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
    // The shrunken card still looks as the layout and the palette say.
    {
        SCOPED_TRACE("shrunken welcome");
        checkWelcomeCard(app.window, geometryOf(app.window, 144), coloursFor(0));
    }
    EXPECT_TRUE(saveScreenshot(app.window, L"dpi144-welcome-minimum-window"));
    clickControl(app.window, sid::leave);
    ASSERT_TRUE(waitForSettingsClosed(app.window));
    EXPECT_EQ(app.close(), 0u);
}
