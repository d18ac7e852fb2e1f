// The history from a user's side: switching it on with the consent question, copies from another
// program listed newest first, using clips with Ctrl + 1..9, searching, pinning, removing and
// clearing.
#include "e2e/clipboard_user_win.h"

#include <gtest/gtest.h>

namespace {

const std::wstring kDot = L" \u00B7 ";

std::wstring useLabel(const std::wstring& kind, const std::wstring& preview) { return L"Use " + kind + kDot + preview; }

// Presses Ctrl + digit in the program and waits for its clipboard write.
bool useWithCtrlDigit(HWND window, int digit) {
    if (!bringToFront(window)) return false;
    const DWORD before = GetClipboardSequenceNumber();
    pressChord({VK_CONTROL}, static_cast<WORD>('0' + digit));
    return waitFor([&] { return GetClipboardSequenceNumber() != before; });
}

HWND openOptionsMenu(HWND window) {
    if (!clickElement(window, L"Options  ...")) return nullptr;
    HWND menu = nullptr;
    waitFor([&] { return (menu = FindWindowW(L"#32768", nullptr)) != nullptr && IsWindowVisible(menu); });
    return menu;
}

DWORD programValue(const wchar_t* name) {
    DWORD value = 0xFFFFFFFF;
    DWORD size = sizeof value;
    RegGetValueW(HKEY_CURRENT_USER, L"Software\\Fellmoor\\Tarnwell", name, RRF_RT_REG_DWORD, nullptr, &value, &size);
    return value;
}

// "Options  ..." and then the menu's last item, "Clear history...", by keyboard: Up from no
// selection lands on the last item. Menu texts cannot be read from another process.
bool chooseClearHistory(HWND window) {
    if (!clickElement(window, L"Options  ...")) return false;
    if (!waitFor([] { return FindWindowW(L"#32768", nullptr) != nullptr; })) return false;
    pressChord({}, VK_UP);
    pressChord({}, VK_RETURN);
    return true;
}

}  // namespace

TEST(ClipConsent, EnableAsksEveryTimeNoKeepsHistoryPausedYesTurnsItOn) {
    TarnwellApp app;
    ASSERT_TRUE(app.start());
    ASSERT_TRUE(waitForElement(app.window, L"Enable"));
    saveScreenshot(app.window, L"clipboard-empty-paused");

    // No: still paused, and a copy stays out of the list.
    ASSERT_TRUE(clickElement(app.window, L"Enable"));
    HWND box = waitForMessageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(messageBoxText(box), kHistoryConsentText);
    ASSERT_TRUE(answerMessageBox(box, IDNO));
    EXPECT_TRUE(hasElement(app.window, L"Enable"));
    EXPECT_FALSE(hasElement(app.window, L"Pause"));
    ASSERT_EQ(runDriver(L"set-text \"while paused\""), 0u);

    // Yes: on; the next copy is listed, the one made while paused is not.
    ASSERT_TRUE(switchHistoryOn(app.window));
    ASSERT_TRUE(copyWithDriver(app.window, L"set-text \"while on\"", useLabel(L"Text", L"while on")));
    EXPECT_EQ(rowLabels(app.window), std::vector<std::wstring>{useLabel(L"Text", L"while on")});

    // Pause asks nothing and keeps the clips; Enable asks again.
    ASSERT_TRUE(clickElement(app.window, L"Pause"));
    ASSERT_TRUE(waitForElement(app.window, L"Enable"));
    EXPECT_EQ(findMessageBox(), nullptr);
    EXPECT_EQ(rowLabels(app.window), std::vector<std::wstring>{useLabel(L"Text", L"while on")});
    ASSERT_TRUE(clickElement(app.window, L"Enable"));
    box = waitForMessageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(messageBoxText(box), kHistoryConsentText);
    ASSERT_TRUE(answerMessageBox(box, IDYES));
    EXPECT_TRUE(waitForElement(app.window, L"Pause"));
    EXPECT_EQ(app.close(), 0u);
}

TEST(ClipUse, CopiesListNewestFirstAndCtrlDigitsPutBackTheExactBytes) {
    TarnwellApp app;
    ASSERT_TRUE(app.start());
    ASSERT_TRUE(switchHistoryOn(app.window));

    ASSERT_TRUE(copyWithDriver(app.window, L"set-text \"first text\"", useLabel(L"Text", L"first text")));
    const auto textBytes = clipboardBytes(CF_UNICODETEXT);
    ASSERT_TRUE(copyWithDriver(app.window, L"set-files C:\\data\\report.txt C:\\data\\plan.docx",
                               useLabel(L"Files", L"report.txt, plan.docx")));
    const auto fileBytes = clipboardBytes(CF_HDROP);
    ASSERT_TRUE(copyWithDriver(app.window, L"set-image 40 30", useLabel(L"Image", L"40 \u00D7 30 pixels")));
    const auto imageBytes = clipboardBytes(CF_DIB);
    ASSERT_TRUE(textBytes && fileBytes && imageBytes);
    const std::vector<std::wstring> listed = {useLabel(L"Image", L"40 \u00D7 30 pixels"),
                                              useLabel(L"Files", L"report.txt, plan.docx"),
                                              useLabel(L"Text", L"first text")};
    ASSERT_TRUE(waitForRows(app.window, listed));
    saveScreenshot(app.window, L"clipboard-with-clips");

    const struct {
        int digit;
        UINT format;
        const std::optional<std::vector<uint8_t>>& bytes;
    } uses[] = {{3, CF_UNICODETEXT, textBytes}, {2, CF_HDROP, fileBytes}, {1, CF_DIB, imageBytes}};
    for (const auto& use : uses) {
        SCOPED_TRACE(use.digit);
        ASSERT_TRUE(useWithCtrlDigit(app.window, use.digit));
        EXPECT_EQ(clipboardBytes(use.format), use.bytes);
        EXPECT_TRUE(waitFor([&] { return statusLine(app.window) == L"Copied. Use Ctrl + V to paste."; }));
        // Using a clip neither adds an entry nor moves it.
        EXPECT_EQ(rowLabels(app.window), listed);
    }
    EXPECT_FALSE(IsIconic(app.window));  // Copy only: the window stays where it is
    EXPECT_EQ(app.close(), 0u);
}

TEST(ClipUse, TypedSearchThenCtrl1TakesTheFirstMatch) {
    TarnwellApp app;
    ASSERT_TRUE(app.start());
    ASSERT_TRUE(switchHistoryOn(app.window));
    for (const wchar_t* text : {L"apple pie", L"banana split", L"Cherry Apple tart", L"plain toast"})
        ASSERT_TRUE(copyWithDriver(app.window, L"set-text \"" + std::wstring(text) + L"\"", useLabel(L"Text", text)));

    ASSERT_TRUE(bringToFront(app.window));
    typeText(L"APPLE");
    ASSERT_TRUE(waitForRows(app.window, {useLabel(L"Text", L"Cherry Apple tart"), useLabel(L"Text", L"apple pie")}));
    saveScreenshot(app.window, L"clipboard-searching");

    ASSERT_TRUE(useWithCtrlDigit(app.window, 1));
    const std::wstring expected = L"Cherry Apple tart";
    const auto bytes = clipboardBytes(CF_UNICODETEXT);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::wstring(reinterpret_cast<const wchar_t*>(bytes->data())), expected);

    // A search without matches, then Esc empties it and lists everything again.
    typeText(L"zzz");
    ASSERT_TRUE(waitForRows(app.window, {}));
    saveScreenshot(app.window, L"clipboard-no-match");
    pressChord({}, VK_ESCAPE);
    EXPECT_TRUE(waitFor([&] { return rowLabels(app.window).size() == 4; }));
    EXPECT_FALSE(IsIconic(app.window));  // Esc with text only empties the search
    // Backspace takes the last character back.
    typeText(L"toasts");
    ASSERT_TRUE(waitForRows(app.window, {}));
    pressChord({}, VK_BACK);
    EXPECT_TRUE(waitForRows(app.window, {useLabel(L"Text", L"plain toast")}));
    // Esc twice: the search goes, then the window.
    pressChord({}, VK_ESCAPE);
    EXPECT_TRUE(waitFor([&] { return rowLabels(app.window).size() == 4; }));
    pressChord({}, VK_ESCAPE);
    EXPECT_TRUE(waitFor([&] { return IsIconic(app.window) != FALSE; }));
    EXPECT_EQ(app.close(), 0u);
}

TEST(ClipUse, BackspaceAfterAnEmojiRemovesTheWholeEmoji) {
    TarnwellApp app;
    ASSERT_TRUE(app.start());
    ASSERT_TRUE(switchHistoryOn(app.window));
    // U+1F600 takes two code units; the keyboard delivers them as two characters.
    const std::wstring smiling = L"a\U0001F600 smiling";
    for (const std::wstring& text : {std::wstring(L"ab"), smiling})
        ASSERT_TRUE(copyWithDriver(app.window, L"set-text \"" + text + L"\"", useLabel(L"Text", text)));

    ASSERT_TRUE(bringToFront(app.window));
    typeText(L"a\U0001F600");
    ASSERT_TRUE(waitForRows(app.window, {useLabel(L"Text", smiling)}));
    // One Backspace takes the emoji back whole: the search is "a" again, and "b" makes it "ab".
    pressChord({}, VK_BACK);
    ASSERT_TRUE(waitForRows(app.window, {useLabel(L"Text", smiling), useLabel(L"Text", L"ab")}));
    typeText(L"b");
    EXPECT_TRUE(waitForRows(app.window, {useLabel(L"Text", L"ab")}));
    EXPECT_EQ(app.close(), 0u);
}

TEST(ClipRows, PinnedOlderClipListsFirstAndRemoveTakesOneOut) {
    TarnwellApp app;
    ASSERT_TRUE(app.start());
    ASSERT_TRUE(switchHistoryOn(app.window));
    for (const wchar_t* text : {L"oldest", L"middle", L"newest"})
        ASSERT_TRUE(copyWithDriver(app.window, L"set-text " + std::wstring(text), useLabel(L"Text", text)));

    ASSERT_TRUE(clickElement(app.window, L"Pin" + kDot + L"oldest"));
    ASSERT_TRUE(waitForRows(app.window, {useLabel(L"Text", L"oldest"), useLabel(L"Text", L"newest"),
                                         useLabel(L"Text", L"middle")}));
    EXPECT_TRUE(hasElement(app.window, L"Unpin" + kDot + L"oldest"));

    ASSERT_TRUE(clickElement(app.window, L"Remove" + kDot + L"newest"));
    EXPECT_TRUE(waitForRows(app.window, {useLabel(L"Text", L"oldest"), useLabel(L"Text", L"middle")}));
    EXPECT_EQ(app.close(), 0u);
}

// The client area as the screen shows it.
std::vector<uint32_t> clientOnScreen(HWND window) {
    RECT box{};
    GetClientRect(window, &box);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&box), 2);
    return screenPixels(box);
}

// A minimised window is not repainted for a copy: restored, it shows the copy all the same, drawn
// exactly as a whole fresh paint draws it.
TEST(ClipRows, ACopyTakenWhileMinimisedShowsOnceTheWindowIsRestored) {
    TarnwellApp app;
    ASSERT_TRUE(app.start());
    ASSERT_TRUE(switchHistoryOn(app.window));
    ASSERT_TRUE(copyWithDriver(app.window, L"set-text \"before minimising\"", useLabel(L"Text", L"before minimising")));
    ASSERT_TRUE(waitForSteadyClient(app.window));
    const std::vector<uint32_t> before = clientOnScreen(app.window);

    ShowWindow(app.window, SW_MINIMIZE);
    ASSERT_TRUE(waitFor([&] { return IsIconic(app.window) != FALSE; }));
    ASSERT_EQ(runDriver(L"set-text \"while minimised\""), 0u);
    // The notification was posted before the driver ended, and the program takes sent messages
    // before posted ones: right after answering the first of these it takes the notification, long
    // before the second can arrive, so by the second answer the copy was taken while minimised.
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(SendMessageTimeoutW(app.window, WM_NULL, 0, 0, SMTO_NORMAL, 5000, nullptr));
    EXPECT_TRUE(IsIconic(app.window));

    ShowWindow(app.window, SW_RESTORE);
    ASSERT_TRUE(waitFor([&] { return !IsIconic(app.window) && IsWindowVisible(app.window); }));
    ASSERT_TRUE(waitForRows(app.window, {useLabel(L"Text", L"while minimised"), useLabel(L"Text", L"before minimising")}));
    ASSERT_TRUE(waitForSteadyClient(app.window));
    const std::vector<uint32_t> restored = clientOnScreen(app.window);
    EXPECT_NE(restored, before);
    RedrawWindow(app.window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    ASSERT_TRUE(waitForSteadyClient(app.window));
    EXPECT_EQ(clientOnScreen(app.window), restored);
    EXPECT_EQ(app.close(), 0u);
}

TEST(ClipRows, ClearHistoryAsksAndYesEmptiesTheListButNotTheClipboard) {
    TarnwellApp app;
    ASSERT_TRUE(app.start());
    ASSERT_TRUE(switchHistoryOn(app.window));
    ASSERT_TRUE(copyWithDriver(app.window, L"set-text kept", useLabel(L"Text", L"kept")));
    ASSERT_TRUE(copyWithDriver(app.window, L"set-text \"on the clipboard\"", useLabel(L"Text", L"on the clipboard")));
    const auto before = clipboardBytes(CF_UNICODETEXT);
    ASSERT_TRUE(before);

    // No keeps everything.
    ASSERT_TRUE(chooseClearHistory(app.window));
    HWND box = waitForMessageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(messageBoxText(box), L"Clear all Tarnwell entries including pins? Windows clipboard history is separate.");
    ASSERT_TRUE(answerMessageBox(box, IDNO));
    EXPECT_EQ(rowLabels(app.window).size(), 2u);

    ASSERT_TRUE(chooseClearHistory(app.window));
    box = waitForMessageBox();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(answerMessageBox(box, IDYES));
    EXPECT_TRUE(waitForRows(app.window, {}));
    EXPECT_TRUE(waitFor([&] { return statusLine(app.window) == L"History cleared. Windows clipboard unchanged."; }));
    EXPECT_EQ(clipboardBytes(CF_UNICODETEXT), before);
    saveScreenshot(app.window, L"clipboard-cleared");
    EXPECT_EQ(app.close(), 0u);
}

TEST(ClipOptions, MenuSitsUnderItsButtonStoresItsChoicesAndGreysClearWhenEmpty) {
    TarnwellApp app;
    ASSERT_TRUE(app.start());
    ASSERT_TRUE(waitForElement(app.window, L"Options  ..."));

    // Under the button: content point (375, 125); at 980 x 614 the content starts 196 pixels in and
    // 375 design units stretch to 546 pixels.
    HWND menu = openOptionsMenu(app.window);
    ASSERT_NE(menu, nullptr);
    RECT menuRect{};
    GetWindowRect(menu, &menuRect);
    POINT anchor{196 + 546, 125};
    ClientToScreen(app.window, &anchor);
    EXPECT_NEAR(menuRect.left, anchor.x, 2);
    EXPECT_NEAR(menuRect.top, anchor.y, 2);

    // An empty history: "Clear history...", the bottom item, is greyed: a click on it does nothing
    // and the menu stays open. (Wine's keyboard navigation skips greyed items, so it is clicked.)
    clickAt({menuRect.left + 30, menuRect.bottom - 8});
    EXPECT_FALSE(waitFor([] { return findMessageBox() != nullptr; }, 1500));
    EXPECT_TRUE(IsWindowVisible(menu));
    EXPECT_EQ(programValue(L"Life"), 0xFFFFFFFFu);  // nothing else was chosen either
    pressChord({}, VK_ESCAPE);
    ASSERT_TRUE(waitFor([&] { return !IsWindow(menu) || !IsWindowVisible(menu); }));

    // Items in order: "Open at top center", 5, 60, 240 minutes, separator, "Clear history...".
    ASSERT_NE(openOptionsMenu(app.window), nullptr);
    pressChord({}, VK_DOWN);  // the first item
    pressChord({}, VK_RETURN);
    EXPECT_TRUE(waitFor([] { return programValue(L"Edge") == 0; }));
    ASSERT_NE(openOptionsMenu(app.window), nullptr);
    pressChord({}, VK_DOWN);
    pressChord({}, VK_DOWN);  // "Expire after 5 minutes"
    pressChord({}, VK_RETURN);
    EXPECT_TRUE(waitFor([] { return programValue(L"Life") == 5; }));
    ASSERT_NE(openOptionsMenu(app.window), nullptr);
    for (int i = 0; i < 4; ++i) pressChord({}, VK_DOWN);  // "Expire after 240 minutes"
    pressChord({}, VK_RETURN);
    EXPECT_TRUE(waitFor([] { return programValue(L"Life") == 240; }));
    EXPECT_EQ(programValue(L"Edge"), 0u);
    EXPECT_EQ(app.close(), 0u);
}

TEST(ClipPaging, SixClipsMakeTwoListPagesAndRemovingTheLastRowGoesBack) {
    TarnwellApp app;
    ASSERT_TRUE(app.start());
    ASSERT_TRUE(switchHistoryOn(app.window));
    const wchar_t* texts[] = {L"one", L"two", L"three", L"four", L"five", L"six"};
    for (const wchar_t* text : texts)
        ASSERT_TRUE(copyWithDriver(app.window, L"set-text " + std::wstring(text), useLabel(L"Text", text)));

    ASSERT_TRUE(waitForRows(app.window, {useLabel(L"Text", L"six"), useLabel(L"Text", L"five"), useLabel(L"Text", L"four"),
                                         useLabel(L"Text", L"three"), useLabel(L"Text", L"two")}));
    EXPECT_TRUE(hasElement(app.window, L"Next"));
    EXPECT_FALSE(hasElement(app.window, L"Previous"));

    ASSERT_TRUE(clickElement(app.window, L"Next"));
    ASSERT_TRUE(waitForRows(app.window, {useLabel(L"Text", L"one")}));
    EXPECT_TRUE(hasElement(app.window, L"Previous"));
    EXPECT_FALSE(hasElement(app.window, L"Next"));
    saveScreenshot(app.window, L"clipboard-second-list-page");

    // Ctrl + 6 counts over all listed clips, not the shown list page.
    ASSERT_TRUE(bringToFront(app.window));
    const DWORD before = GetClipboardSequenceNumber();
    pressChord({VK_CONTROL}, '6');
    ASSERT_TRUE(waitFor([&] { return GetClipboardSequenceNumber() != before; }));
    const auto bytes = clipboardBytes(CF_UNICODETEXT);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::wstring(reinterpret_cast<const wchar_t*>(bytes->data())), L"one");

    // The only clip of the last list page goes: the first page shows again, without paging.
    ASSERT_TRUE(clickElement(app.window, L"Remove" + kDot + L"one"));
    EXPECT_TRUE(waitFor([&] { return rowLabels(app.window).size() == 5; }));
    EXPECT_FALSE(hasElement(app.window, L"Next"));
    EXPECT_FALSE(hasElement(app.window, L"Previous"));
    EXPECT_EQ(app.close(), 0u);
}
