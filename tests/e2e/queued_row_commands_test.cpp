// Row commands that arrive before the page has been painted again: a double click on a row's
// remove button, or screen-reader actions in quick succession. Each acts on the clip its row
// showed when it was chosen, or does nothing once that clip is gone; never on a clip that moved
// into the row meanwhile.
#include "e2e/clipboard_user_win.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::wstring kDot = L" \u00B7 ";

std::wstring useLabel(const std::wstring& text) { return L"Use Text" + kDot + text; }
std::wstring removeLabel(const std::wstring& text) { return L"Remove" + kDot + text; }

// Both clicks in one go: the program handles the second before it paints after the first.
void doubleClickAt(POINT point) {
    SetCursorPos(point.x, point.y);
    INPUT inputs[4]{};
    const DWORD flags[4] = {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP};
    for (int i = 0; i < 4; ++i) {
        inputs[i].type = INPUT_MOUSE;
        inputs[i].mi.dwFlags = flags[i];
    }
    SendInput(4, inputs, sizeof(INPUT));
}

class ClipRowsQueued : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(app_.start());
        ASSERT_TRUE(switchHistoryOn(app_.window));
        for (const wchar_t* text : {L"clip A", L"clip B", L"clip C", L"clip D"})
            ASSERT_TRUE(copyWithDriver(app_.window, L"set-text \"" + std::wstring(text) + L"\"", useLabel(text)));
        ASSERT_TRUE(waitForRows(app_.window, {useLabel(L"clip D"), useLabel(L"clip C"), useLabel(L"clip B"),
                                              useLabel(L"clip A")}));
    }
    void TearDown() override { EXPECT_EQ(app_.close(), 0u); }

    TarnwellApp app_;
};

}  // namespace

TEST_F(ClipRowsQueued, ADoubleClickOnRemoveTakesOutOnlyTheClipItShowed) {
    const auto button = findAccessibleChild(app_.window, removeLabel(L"clip C"));
    ASSERT_TRUE(button);
    const RECT& box = button->location;
    doubleClickAt({(box.left + box.right) / 2, (box.top + box.bottom) / 2});

    EXPECT_TRUE(waitForRows(app_.window, {useLabel(L"clip D"), useLabel(L"clip B"), useLabel(L"clip A")}))
        << describeChildren(readAccessibleChildren(app_.window));
}

TEST_F(ClipRowsQueued, TwoQueuedRemoveActionsRemoveExactlyTheTwoClipsShown) {
    // Row 1 shows C and row 2 shows B. Asked for one after the other, as a screen reader user
    // would; the second request finds the element by its name whether or not a paint came between.
    ASSERT_TRUE(doDefaultAction(app_.window, removeLabel(L"clip C")));
    ASSERT_TRUE(doDefaultAction(app_.window, removeLabel(L"clip B")));
    EXPECT_TRUE(waitForRows(app_.window, {useLabel(L"clip D"), useLabel(L"clip A")}))
        << describeChildren(readAccessibleChildren(app_.window));

    // The same element asked for twice: the second finds its clip gone and does nothing.
    ASSERT_TRUE(doDefaultAction(app_.window, removeLabel(L"clip D")));
    doDefaultAction(app_.window, removeLabel(L"clip D"));  // false when a paint came first
    EXPECT_TRUE(waitForRows(app_.window, {useLabel(L"clip A")}))
        << describeChildren(readAccessibleChildren(app_.window));
}
