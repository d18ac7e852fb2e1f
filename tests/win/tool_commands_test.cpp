// The tool commands in this process against the real clipboard: the colour picker's countdown and
// its stale ticks, and the QR view's hit regions and module widths as painted.
#include "app/page_paint_win.h"
#include "app/tool_commands_win.h"
#include "base/pages.h"
#include "settings/palette.h"
#include "support/clipboard_probe_win.h"
#include "support/readable_bitmap_win.h"
#include "tools/color_picker.h"
#include "tools/color_picker_win.h"
#include "tools/qr_geometry.h"
#include "tools/qr_view_win.h"
#include "ui/frame_win.h"
#include "ui/gdi_handles_win.h"
#include "ui/hit_list.h"
#include "ui/interaction_state.h"
#include "ui/layout_scale.h"
#include "ui/widget_text.h"
#include "win/test_main_window_win.h"

#include <gdiplus.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

class ToolCommands : public testing::Test {
protected:
    void SetUp() override {
        currentPage = 2;
        statusText.clear();
        gInteraction = InteractionState{};
        gColorPicker = ColorPicker{};
    }
    void TearDown() override {
        stopColorPicker();
        discardQr();
        currentPage = 0;
        gLayout = LayoutScale{};
        statusText.clear();
    }
    GdiplusSession gdiplus_;
    TestMainWindow window_;
};

// Paints the whole frame at this client size and returns it.
std::unique_ptr<ReadableBitmap> paintAt(int width, int height) {
    gLayout = LayoutScale{};
    updateLayout(gLayout, 96, static_cast<uint16_t>(width), static_cast<uint16_t>(height), false);
    auto bitmap = std::make_unique<ReadableBitmap>(width, height);
    clearHitList();
    paintFrame(bitmap->dc(), width, height, paintPage);
    return bitmap;
}

std::wstring repeated(const std::wstring& unit, size_t count) {
    std::wstring text;
    while (text.size() < count) text += unit;
    text.resize(count);
    return text;
}

}  // namespace

TEST_F(ToolCommands, PickerCountsDownAndSamplesOnlyOnTheThirdTick) {
    ASSERT_TRUE(clipboard_probe::setClipboardText(L"before"));
    const DWORD before = GetClipboardSequenceNumber();
    runToolCommand(56);
    EXPECT_EQ(gColorPicker.pickerCountdown, 3);
    onPickerTimer();
    onPickerTimer();
    EXPECT_EQ(gColorPicker.pickerCountdown, 1);
    EXPECT_EQ(GetClipboardSequenceNumber(), before);
    onPickerTimer();
    EXPECT_EQ(gColorPicker.pickerCountdown, 0);
    const std::wstring picked = clipboard_probe::clipboardText().value_or(L"");
    ASSERT_EQ(picked.size(), 7u);
    EXPECT_EQ(picked[0], L'#');
    EXPECT_EQ(std::u16string(picked.begin(), picked.end()), gColorPicker.pickedColorText);
}

TEST_F(ToolCommands, TicksQueuedBeforeAPageChangeSampleNothing) {
    ASSERT_TRUE(clipboard_probe::setClipboardText(L"keep me"));
    const DWORD before = GetClipboardSequenceNumber();
    runToolCommand(56);
    onPickerTimer();
    stopColorPicker();  // what a page change does
    // Ticks that were already in the queue still arrive.
    for (int tick = 0; tick < 5; ++tick) onPickerTimer();
    EXPECT_EQ(gColorPicker.pickerCountdown, 0);
    EXPECT_EQ(gColorPicker.pickedColorText, u"Pick any pixel");
    EXPECT_EQ(GetClipboardSequenceNumber(), before);
    EXPECT_EQ(clipboard_probe::clipboardText().value_or(L""), L"keep me");
}

TEST_F(ToolCommands, WithTheQrShownOnlyCloseAndTheRailAreRegionsAndAnyCommandOnlyCloses) {
    ASSERT_TRUE(clipboard_probe::setClipboardText(L"https://example.com/"));
    runToolCommand(57);
    ASSERT_TRUE(qrShown()) << std::string(statusText.begin(), statusText.end());
    EXPECT_TRUE(statusText.empty());

    const auto bitmap = paintAt(980, 614);
    ASSERT_FALSE(gHitList.regions.empty());
    EXPECT_EQ(gHitList.regions[0].id, 58);
    EXPECT_EQ(gHitList.regions[0].label, u"Close QR");
    for (size_t i = 1; i < gHitList.regions.size(); ++i) {
        SCOPED_TRACE(gHitList.regions[i].id);
        EXPECT_LT(gHitList.regions[i].rect.left, 0);  // the rail, left of the content
    }

    // Screen readers still read the status line's hint under the view.
    EXPECT_EQ(gHitList.statusLineHint, u"QR generation is local. Share only non-sensitive text.");

    // The picker's command closes the view and starts nothing.
    runToolCommand(56);
    EXPECT_FALSE(qrShown());
    EXPECT_EQ(gColorPicker.pickerCountdown, 0);
}

TEST_F(ToolCommands, TooLongTextsGiveTheMessageAndNoSymbol) {
    for (const std::wstring& text : {repeated(L"x", 501), std::wstring()}) {
        SCOPED_TRACE(text.size());
        if (text.empty()) {
            clipboard_probe::OpenClipboardForTest clipboard;
            EmptyClipboard();
        } else {
            ASSERT_TRUE(clipboard_probe::setClipboardText(text));
        }
        statusText.clear();
        runToolCommand(57);
        EXPECT_FALSE(qrShown());
        EXPECT_EQ(statusText, u"Copy 1 to 500 characters first.");
    }
}

// The symbol as painted: along a row through the middle of each module row, every run of black or
// white inside the symbol is a whole number of modules of one pixel width, and the quiet zone
// around it is white.
TEST_F(ToolCommands, EveryModuleHasTheSamePixelWidthAtTheMinimumWindowSize) {
    for (const auto& [width, height] : {std::pair{664, 491}, std::pair{980, 614}, std::pair{1200, 800}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        ASSERT_TRUE(clipboard_probe::setClipboardText(repeated(L"Every module the same width. ", 500)));
        discardQr();
        runToolCommand(57);
        ASSERT_TRUE(qrShown());
        const auto bitmap = paintAt(width, height);

        // Find the symbol's side from its top-left finder pattern: seven modules wide.
        int32_t side = 0;
        for (int32_t s = 21; s <= 177 && side == 0; s += 4) {
            const QrPlacement at = qrPlacement(gLayout, s);
            const int x0 = gLayout.contentLeft + at.left;
            const int y0 = gLayout.contentTop + at.top;
            const int m = at.modulePixels;
            if (bitmap->pixel(x0, y0) == 0 && bitmap->pixel(x0 + 7 * m - 1, y0) == 0 &&
                bitmap->pixel(x0 + 7 * m, y0) == 0xFFFFFF && bitmap->pixel(x0 - 1, y0) == 0xFFFFFF &&
                bitmap->pixel(x0 + (s - 7) * m, y0) == 0 && bitmap->pixel(x0 + s * m - 1, y0) == 0 &&
                bitmap->pixel(x0 + s * m, y0) == 0xFFFFFF)
                side = s;
        }
        ASSERT_GT(side, 21) << "no symbol found";
        const QrPlacement at = qrPlacement(gLayout, side);
        const int m = at.modulePixels;
        const int x0 = gLayout.contentLeft + at.left;
        const int y0 = gLayout.contentTop + at.top;
        for (int row = 0; row < side; ++row) {
            const int y = y0 + row * m + m / 2;
            int run = 0;
            uint32_t colour = bitmap->pixel(x0, y);
            for (int x = x0; x <= x0 + side * m; ++x) {
                const uint32_t here = x < x0 + side * m ? bitmap->pixel(x, y) : 0x123456;
                ASSERT_TRUE(here == 0 || here == 0xFFFFFF || here == 0x123456) << "x " << x << " y " << y;
                if (here == colour) {
                    ++run;
                    continue;
                }
                ASSERT_EQ(run % m, 0) << "row " << row << " run ending at x " << x;
                colour = here;
                run = 1;
            }
        }
        // Four white modules of quiet zone on every side.
        for (int k = 1; k <= 4 * m; ++k) {
            for (int i = 0; i < side * m; i += m) {
                EXPECT_EQ(bitmap->pixel(x0 - k, y0 + i), 0xFFFFFFu);
                EXPECT_EQ(bitmap->pixel(x0 + side * m - 1 + k, y0 + i), 0xFFFFFFu);
                EXPECT_EQ(bitmap->pixel(x0 + i, y0 - k), 0xFFFFFFu);
                EXPECT_EQ(bitmap->pixel(x0 + i, y0 + side * m - 1 + k), 0xFFFFFFu);
            }
        }
    }
}
