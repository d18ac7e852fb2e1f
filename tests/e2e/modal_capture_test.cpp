// Copies made by another program while a menu, dialog or the settings window of the program is
// open: the program keeps the change and lists it as soon as that closes, however long it stayed
// open.
#include "e2e/clipboard_user_win.h"
#include "e2e/settings_user_win.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::wstring kDot = L" \u00B7 ";
const wchar_t kSmartPasteTitle[] = L"Smart Paste  \u00B7  Tarnwell";
const wchar_t kLink[] = L"https://example.com/page?utm_source=mail";

std::wstring useLabel(const std::wstring& kind, const std::wstring& preview) { return L"Use " + kind + kDot + preview; }

HWND openPopupMenu() {
    HWND menu = nullptr;
    waitFor([&] { return (menu = FindWindowW(L"#32768", nullptr)) != nullptr && IsWindowVisible(menu); });
    return menu;
}

bool popupMenuClosed() {
    return waitFor([] {
        HWND menu = FindWindowW(L"#32768", nullptr);
        return menu == nullptr || !IsWindowVisible(menu);
    });
}

HWND smartPasteDialog() {
    HWND dialog = nullptr;
    waitFor([&] { return (dialog = FindWindowW(L"#32770", kSmartPasteTitle)) != nullptr && IsWindowVisible(dialog); },
            5000);
    return dialog;
}

// Longer than the whole retry budget a busy clipboard gets (eight attempts 55 ms apart): the
// menu or dialog stays open the way a user who reads it keeps it open.
void keepOpenForAWhile() { Sleep(1200); }

class ClipModal : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(app_.start());
        ASSERT_TRUE(switchHistoryOn(app_.window));
        ASSERT_TRUE(copyWithDriver(app_.window, L"set-text \"" + std::wstring(kLink) + L"\"",
                                   useLabel(L"Link", std::wstring(kLink).substr(0, 42))));
    }
    void TearDown() override { EXPECT_EQ(app_.close(), 0u); }

    // The copy made while the menu or dialog was open is listed first, once it has closed, and no
    // busy message was left behind.
    void expectListedAfterClose(const std::wstring& text) {
        EXPECT_TRUE(waitForRows(app_.window, {useLabel(L"Text", text), useLabel(L"Link", std::wstring(kLink).substr(0, 42))}))
            << describeChildren(readAccessibleChildren(app_.window));
        EXPECT_NE(statusLine(app_.window), L"Clipboard busy. Copy again to add this item.");
    }

    TarnwellApp app_;
};

}  // namespace

TEST_F(ClipModal, ACopyWhileTheActionsMenuIsOpenIsListedOnceItCloses) {
    ASSERT_TRUE(bringToFront(app_.window));
    pressKey(VK_F10);
    ASSERT_NE(openPopupMenu(), nullptr);

    ASSERT_EQ(runDriver(L"set-text \"copied under the actions menu\""), 0u);
    keepOpenForAWhile();
    EXPECT_EQ(rowLabels(app_.window).size(), 1u);  // not yet: the menu is still open

    pressKey(VK_ESCAPE);
    ASSERT_TRUE(popupMenuClosed());
    expectListedAfterClose(L"copied under the actions menu");
}

TEST_F(ClipModal, ACopyWhileTheOptionsMenuIsOpenIsListedOnceItCloses) {
    ASSERT_TRUE(clickElement(app_.window, L"Options  ..."));
    ASSERT_NE(openPopupMenu(), nullptr);

    ASSERT_EQ(runDriver(L"set-text \"copied under the options menu\""), 0u);
    keepOpenForAWhile();

    pressKey(VK_ESCAPE);
    ASSERT_TRUE(popupMenuClosed());
    expectListedAfterClose(L"copied under the options menu");
}

TEST_F(ClipModal, ACopyWhileSmartPasteIsOpenIsListedOnceItCloses) {
    ASSERT_TRUE(bringToFront(app_.window));
    pressChord({VK_CONTROL, VK_SHIFT}, 'V');
    HWND dialog = smartPasteDialog();
    ASSERT_NE(dialog, nullptr);

    ASSERT_EQ(runDriver(L"set-text \"copied under smart paste\""), 0u);
    keepOpenForAWhile();
    EXPECT_EQ(rowLabels(app_.window).size(), 1u);

    SendMessageW(GetDlgItem(dialog, IDCANCEL), BM_CLICK, 0, 0);
    ASSERT_TRUE(waitFor([] { return FindWindowW(L"#32770", kSmartPasteTitle) == nullptr; }));
    expectListedAfterClose(L"copied under smart paste");
}

TEST_F(ClipModal, ACopyWhileTheSettingsWindowIsOpenIsListedOnceItCloses) {
    ASSERT_TRUE(openSettingsWithF2(app_.window));

    ASSERT_EQ(runDriver(L"set-text \"copied under the settings window\""), 0u);
    keepOpenForAWhile();

    clickControl(app_.window, sid::leave);
    ASSERT_TRUE(waitForSettingsClosed(app_.window));
    expectListedAfterClose(L"copied under the settings window");
}
