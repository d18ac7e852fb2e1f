/*
 * Checks the picker countdown and the page captions as plain values, with no window or timer. The
 * caller owns the countdown: advancePicker lowers it in place and says what to do next, while
 * captureCardTitle turns the same number into the card's title.
 */
#include "tools/color_picker.h"
#include "tools/tool_pages.h"

#include <gtest/gtest.h>

#include <string>

TEST(ColorPicker, ColourTextIsHashAndSixUpperCaseDigits) {
    struct Row {
        uint8_t r, g, b;
        std::u16string text;
    };
    const Row rows[] = {
        {255, 0, 0, u"#FF0000"},   {0, 0, 0, u"#000000"},       {255, 255, 255, u"#FFFFFF"},
        {0x1E, 0x90, 0xFF, u"#1E90FF"}, {0x0A, 0xB0, 0x0C, u"#0AB00C"},
    };
    for (const Row& row : rows) {
        // Narrowing unit by unit is enough for the trace because the expected texts are all ASCII.
        SCOPED_TRACE(std::string(row.text.begin(), row.text.end()));
        EXPECT_EQ(colorText(row.r, row.g, row.b), row.text);
    }
}

TEST(ColorPicker, CountsThreeTwoOneThenSamplesOnce) {
    int32_t countdown = kPickerSeconds;
    // The text passed in is ignored while the countdown is above zero and returned unchanged once
    // it reaches 0.
    EXPECT_EQ(captureCardTitle(countdown, u"Pick any pixel"), u"Sampling in 3");
    EXPECT_EQ(advancePicker(countdown), PickerStep::Repaint);
    EXPECT_EQ(captureCardTitle(countdown, u"Pick any pixel"), u"Sampling in 2");
    EXPECT_EQ(advancePicker(countdown), PickerStep::Repaint);
    EXPECT_EQ(captureCardTitle(countdown, u"Pick any pixel"), u"Sampling in 1");
    EXPECT_EQ(advancePicker(countdown), PickerStep::Sample);
    EXPECT_EQ(countdown, 0);
    EXPECT_EQ(captureCardTitle(countdown, u"#FF0000"), u"#FF0000");
}

TEST(ColorPicker, TicksWithoutACountdownAreIgnored) {
    // A tick queued before a page change stopped the countdown.
    for (int32_t start : {0, -1, -5}) {
        SCOPED_TRACE(start);
        int32_t countdown = start;
        // Zero has to give Stale rather than Sample, or a late tick after the sampling one would
        // sample again.
        EXPECT_EQ(advancePicker(countdown), PickerStep::Stale);
        EXPECT_EQ(countdown, start);
    }
}

TEST(ToolPages, SetupCaptionsFollowTheState) {
    struct Row {
        bool historyOn, pasteBackOn;
        std::u16string_view first, third;
    };
    const Row rows[] = {
        {false, false, u"Enable", u"Copy only"},
        {true, false, u"Pause", u"Copy only"},
        {false, true, u"Enable", u"Paste back"},
        {true, true, u"Pause", u"Paste back"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.historyOn << row.pasteBackOn);
        // Position matters here: historyOn drives row 0 and pasteBackOn row 2, and their ids stay
        // the same whichever caption is shown.
        const auto rows3 = setupRows(row.historyOn, row.pasteBackOn);
        EXPECT_EQ(rows3[0].button, row.first);
        EXPECT_EQ(rows3[1].button, u"Options");
        EXPECT_EQ(rows3[2].button, row.third);
        EXPECT_EQ(rows3[0].id, cmd::setupClipboardAccess);
        EXPECT_EQ(rows3[2].id, cmd::setupPasteBehavior);
    }
}
