// The settings window in this process, over a plain parent window: every way of leaving tears it
// down completely, the opening guard, and what leaving without saving puts back.
#include "settings/open_settings_win.h"
#include "settings/preference_store_win.h"
#include "settings/preferences.h"
#include "settings/settings_items.h"
#include "support/font_deletion_watch_win.h"
#include "support/readable_bitmap_win.h"
#include "ui/draw_cache_win.h"
#include "ui/gdi_handles_win.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

std::function<void()> gDuringLoop;

void CALLBACK runDuringLoop(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    if (gDuringLoop) gDuringLoop();
}

HWND settingsOver(HWND parent) { return FindWindowExW(parent, nullptr, L"FM.InlineSettings", nullptr); }

class SettingsWindowInTest : public testing::Test {
protected:
    void SetUp() override {
        RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Fellmoor");
        loadPreferences(u"Tarnwell", 'V');
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"TarnwellTest.SettingsParent";
        RegisterClassW(&windowClass);
        parent_ = CreateWindowExW(0, windowClass.lpszClassName, L"Parent", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 1000,
                                  660, nullptr, nullptr, windowClass.hInstance, nullptr);
    }
    void TearDown() override {
        gDuringLoop = nullptr;
        DestroyWindow(parent_);
        RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Fellmoor");
    }
    // Opens the window and runs `act` from inside its modal loop, once it is up.
    bool openAndDo(bool welcome, std::function<void(HWND settings)> act) {
        gDuringLoop = [this, act] { act(settingsOver(parent_)); };
        SetTimer(nullptr, 0, 10, runDuringLoop);
        return openSettings(parent_, welcome);
    }
    HWND control(int id) const { return GetDlgItem(settingsOver(parent_), id); }
    HWND parent_ = nullptr;
};

}  // namespace

TEST_F(SettingsWindowInTest, EveryWayOfLeavingTearsItDownAndLeavesNoGdiObject) {
    const struct {
        const char* name;
        bool welcome;
        void (*leave)(HWND settings, HWND parent);
    } ways[] = {
        {"Esc", false, [](HWND s, HWND) { PostMessageW(s, WM_KEYDOWN, VK_ESCAPE, 0); }},
        {"F2 to the parent", false, [](HWND, HWND p) { PostMessageW(p, WM_KEYDOWN, VK_F2, 0); }},
        {"Cancel", false, [](HWND s, HWND) { PostMessageW(GetDlgItem(s, 5), BM_CLICK, 0, 0); }},
        {"Back", false, [](HWND s, HWND) { PostMessageW(GetDlgItem(s, 2), BM_CLICK, 0, 0); }},
        {"closing the parent", false, [](HWND, HWND p) { PostMessageW(p, WM_CLOSE, 0, 0); }},
        {"Skip", true, [](HWND s, HWND) { PostMessageW(GetDlgItem(s, 2), BM_CLICK, 0, 0); }},
        {"Get started", true, [](HWND s, HWND) { PostMessageW(GetDlgItem(s, 1), BM_CLICK, 0, 0); }},
        {"destroying the settings window", false, [](HWND s, HWND) { DestroyWindow(s); }},
    };
    // The label fonts the drawing primitives keep for every window are not the window's own.
    auto ownObjects = [] { return gdiLiveObjectCount() - static_cast<int>(cachedFontCount()); };
    const int before = ownObjects();
    const LONG_PTR parentStyle = GetWindowLongPtrW(parent_, GWL_STYLE);
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        HWND parent = parent_;
        bool sawWindow = false;
        const bool saved = openAndDo(way.welcome, [&](HWND settings) {
            sawWindow = settings != nullptr && IsWindowVisible(settings);
            way.leave(settings, parent);
        });
        EXPECT_TRUE(sawWindow);
        EXPECT_FALSE(saved);
        EXPECT_TRUE(IsWindow(parent_));  // closing the parent closed only the settings window
        EXPECT_EQ(settingsOver(parent_), nullptr);
        EXPECT_EQ(GetWindowLongPtrW(parent_, GWL_STYLE), parentStyle);  // WS_CLIPCHILDREN cleared again
        EXPECT_EQ(ownObjects(), before);
    }
    // Nothing but the welcome bookkeeping was written.
    EXPECT_EQ(readPreference(L"Welcomed", 0), 1u);
    EXPECT_EQ(readPreference(L"Theme", 99), 99u);
}

TEST_F(SettingsWindowInTest, ASecondOpeningWhileOneRunsIsRefused) {
    bool second = true;
    openAndDo(false, [&](HWND settings) {
        second = openSettings(parent_, false);
        PostMessageW(settings, WM_KEYDOWN, VK_ESCAPE, 0);
    });
    EXPECT_FALSE(second);
    EXPECT_FALSE(openSettings(nullptr, false));
}

TEST_F(SettingsWindowInTest, LeavingWithoutSavingPutsEveryChoiceBack) {
    const ChoiceSnapshot before = takeSnapshot(gPreferences);
    openAndDo(false, [&](HWND settings) {
        // Layout flips at once, Reduce motion too; Accessibility's Reset section would not undo Layout.
        SendMessageW(GetDlgItem(settings, 110), BM_CLICK, 0, 0);
        SendMessageW(GetDlgItem(settings, 11), BM_CLICK, 0, 0);
        SendMessageW(GetDlgItem(settings, 105), BM_CLICK, 0, 0);
        EXPECT_TRUE(gPreferences.compact);
        EXPECT_TRUE(gPreferences.reduceMotion);
        wchar_t text[64] = {};
        GetWindowTextW(GetDlgItem(settings, 105), text, 64);
        EXPECT_STREQ(text, L"Reduce motion  On");
        PostMessageW(settings, WM_KEYDOWN, VK_ESCAPE, 0);
    });
    EXPECT_EQ(takeSnapshot(gPreferences), before);
}

TEST_F(SettingsWindowInTest, SaveChangesWritesTheNineValuesAndReportsTheSave) {
    const bool saved = openAndDo(false, [&](HWND settings) {
        SendMessageW(GetDlgItem(settings, 106), BM_CLICK, 0, 0);  // not in view: Appearance is shown
        SendMessageW(GetDlgItem(settings, 110), BM_CLICK, 0, 0);
        PostMessageW(GetDlgItem(settings, 1), BM_CLICK, 0, 0);
    });
    EXPECT_TRUE(saved);
    EXPECT_EQ(readPreference(L"Compact", 99), 1u);
    EXPECT_EQ(readPreference(L"Simple", 99), 1u);
    EXPECT_EQ(readPreference(L"Key", 0), static_cast<uint32_t>('V'));
    EXPECT_EQ(readPreference(L"Welcomed", 99), 99u);  // not a welcome screen
    gPreferences.compact = false;
    gPreferences.simplified = false;
}

// 600 x 380 pixels at 96 dpi: scale 89, a logical client of 647 x 410; the card's buttons shrink and
// stay centred.
TEST_F(SettingsWindowInTest, ASmallParentShrinksTheCardAndKeepsItCentred) {
    RECT rect{0, 0, 600, 380};
    AdjustWindowRectEx(&rect, WS_OVERLAPPEDWINDOW, FALSE, 0);
    SetWindowPos(parent_, nullptr, 0, 0, rect.right - rect.left, rect.bottom - rect.top, SWP_NOMOVE | SWP_NOZORDER);
    RECT client{};
    GetClientRect(parent_, &client);
    ASSERT_EQ(client.right, 600);
    ASSERT_EQ(client.bottom, 380);
    RECT primary{}, skip{};
    openAndDo(true, [&](HWND settings) {
        GetWindowRect(GetDlgItem(settings, 1), &primary);
        GetWindowRect(GetDlgItem(settings, 2), &skip);
        MapWindowPoints(nullptr, parent_, reinterpret_cast<POINT*>(&primary), 2);
        MapWindowPoints(nullptr, parent_, reinterpret_cast<POINT*>(&skip), 2);
        PostMessageW(settings, WM_KEYDOWN, VK_ESCAPE, 0);
    });
    // Get started at (323 + 66, 205 + 107), 140 x 38 units; Skip at 323 - 207.
    EXPECT_EQ(primary.left, 361);
    EXPECT_EQ(primary.top, 289);
    EXPECT_EQ(primary.right, 490);
    EXPECT_EQ(primary.bottom, 324);
    EXPECT_EQ(skip.left, 108);
    EXPECT_NEAR(skip.left + primary.right, 600, 2);
}

namespace {

// The settings window's client pixels as they are on screen, children included.
std::vector<uint32_t> clientPixels(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    ReadableBitmap bitmap(client.right, client.bottom);
    {
        const WindowDc screen(window, DCX_CACHE);
        BitBlt(bitmap.dc(), 0, 0, client.right, client.bottom, screen.get(), 0, 0, SRCCOPY);
    }
    std::vector<uint32_t> pixels;
    for (int y = 0; y < client.bottom; ++y)
        for (int x = 0; x < client.right; ++x) pixels.push_back(bitmap.pixel(x, y));
    return pixels;
}

}  // namespace

// The page draws the buttons with itself and a layout pass repaints only the page, so what the page
// draws must be exactly what each button draws of itself: after a live change of theme, a search and
// a move of the focus, making every button repaint itself changes no pixel.
TEST_F(SettingsWindowInTest, ThePageDrawsEachButtonAsTheButtonDrawsItself) {
    for (const bool welcome : {false, true}) {
        SCOPED_TRACE(welcome ? "welcome" : "settings");
        std::vector<uint32_t> drawnByPage, drawnByButtons, before;
        openAndDo(welcome, [&](HWND settings) {
            RedrawWindow(settings, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
            before = clientPixels(settings);
            if (!welcome) SetWindowTextW(GetDlgItem(settings, settings_id::search), L"e");
            SetFocus(GetDlgItem(settings, welcome ? settings_id::personalize : settings_id::theme));
            gPreferences.theme = 2;
            RECT client{};
            GetClientRect(settings, &client);
            SendMessageW(settings, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
            UpdateWindow(settings);
            drawnByPage = clientPixels(settings);
            RedrawWindow(settings, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
            drawnByButtons = clientPixels(settings);
            PostMessageW(settings, WM_KEYDOWN, VK_ESCAPE, 0);
        });
        ASSERT_FALSE(drawnByPage.empty());
        EXPECT_NE(before, drawnByPage);  // the change showed
        size_t differing = 0;
        for (size_t i = 0; i < drawnByPage.size(); ++i) differing += drawnByPage[i] != drawnByButtons[i];
        EXPECT_EQ(differing, 0u);
    }
}

// The back buffer is kept from one paint to the next: after a change of theme and of the shown rows,
// the window shows what a window opened afresh in that state shows.
TEST_F(SettingsWindowInTest, AfterChangesTheKeptBackBufferShowsWhatAFreshWindowShows) {
    std::vector<uint32_t> light, changed, fresh;
    openAndDo(false, [&](HWND settings) {
        RedrawWindow(settings, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        light = clientPixels(settings);
        gPreferences.theme = 2;
        RECT client{};
        GetClientRect(settings, &client);
        SendMessageW(settings, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
        RedrawWindow(settings, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        changed = clientPixels(settings);
        PostMessageW(settings, WM_KEYDOWN, VK_ESCAPE, 0);
    });
    gPreferences.theme = 2;
    openAndDo(false, [&](HWND settings) {
        RedrawWindow(settings, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        fresh = clientPixels(settings);
        PostMessageW(settings, WM_KEYDOWN, VK_ESCAPE, 0);
    });
    ASSERT_FALSE(fresh.empty());
    ASSERT_EQ(changed.size(), fresh.size());
    EXPECT_NE(light, changed);  // the change showed
    size_t differing = 0;
    for (size_t i = 0; i < fresh.size(); ++i) differing += changed[i] != fresh[i];
    EXPECT_EQ(differing, 0u);
}

// The settings page keeps a label font selected from one label to the next. A font cache that
// fills up in the middle of its paint must not delete that font under it, and every font it
// drops is deleted once the page is done with it, so the tally ends where it began.
TEST_F(SettingsWindowInTest, AFontCacheFillingUpMidPaintDeletesNoFontThePageHolds) {
    int deleted = -1, deletedWhileSelected = -1, ownBefore = 0, ownAfter = 0;
    bool watching = false;
    openAndDo(false, [&](HWND settings) {
        auto ownObjects = [] { return gdiLiveObjectCount() - static_cast<int>(cachedFontCount()); };
        releaseLabelFonts();
        // One short of full: the page's first new font fills the set and its next one empties it.
        for (int32_t height = -100; cachedFontCount() < 47; --height) labelFont(height, 400);
        ownBefore = ownObjects();
        {
            const FontDeletionWatch watch;
            watching = watch.watching();
            RedrawWindow(settings, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
            deleted = watch.fontsDeleted();
            deletedWhileSelected = watch.deletedWhileSelected();
        }
        ownAfter = ownObjects();
        PostMessageW(settings, WM_KEYDOWN, VK_ESCAPE, 0);
    });
    releaseLabelFonts();
    ASSERT_TRUE(watching);
    EXPECT_GE(deleted, 47);  // the set was emptied during the paint
    EXPECT_EQ(deletedWhileSelected, 0);
    EXPECT_EQ(ownAfter, ownBefore);
}
