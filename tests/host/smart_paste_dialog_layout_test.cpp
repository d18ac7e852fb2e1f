/*
 * Checks the Smart Paste dialog's size, fonts, control positions, button styles, colours and
 * wording as pure functions, without opening a dialog. effectiveDialogDpi comes first in the
 * layout: it lowers the window's DPI until the client area fits the work area, and dialogPixels
 * and dialogFontHeight then scale with that result. The control table holds logical units, and its
 * order is the tab order. Button ids from the same table select captions and colours.
 */
#include "smartpaste/smart_paste_dialog_layout.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Used for trace labels alone, where a non-ASCII unit may become a question mark. The comparisons
// use the original UTF-16 text.
std::string narrow(std::u16string_view text) {
    std::string out;
    for (char16_t c : text) out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
}

}  // namespace

TEST(SmartPasteDialogLayout, TemplateIsAnEmptyModalFramePopup) {
    // The twelve words are two for the style, two for the extended style, one for the item count,
    // four for the box and one each for menu, class and title. The last three are zero words that
    // Windows needs even when nothing is given.
    const DialogTemplateWords words = smartPasteDialogTemplate();
    // Style 0x80C80080 (low word first), no extended style, no items, zero box, no menu, default
    // class, empty title.
    const DialogTemplateWords expected = {0x0080, 0x80C8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(words, expected);
}

// The smallest of three values wins: the window's DPI, the width fit and the height fit. The
// window's DPI is therefore a ceiling, and a large work area does not enlarge the dialog.
TEST(SmartPasteDialogLayout, EffectiveDpiFitsTheWorkArea) {
    struct Row {
        int32_t windowDpi, workWidth, workHeight, expected;
    };
    const Row rows[] = {
        {96, 1366, 768, 96},    // plenty of room: the window's own DPI
        {144, 1920, 1080, 144},
        {144, 1024, 600, 128},  // height decides: (600 - 72) * 96 / 396 = 128
        {192, 1366, 768, 169},  // (768 - 72) * 96 / 396 = 168.7, rounded to nearest
        {96, 600, 400, 80},     // 79.5 rounds up
        {144, 700, 1200, 118},  // width decides: (700 - 36) * 96 / 542 = 117.6
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.windowDpi << " dpi on " << r.workWidth << " x " << r.workHeight);
        EXPECT_EQ(effectiveDialogDpi(r.windowDpi, r.workWidth, r.workHeight), r.expected);
    }
}

TEST(SmartPasteDialogLayout, ShrunkClientStaysInsideTheMargins) {
    // Up to rounding, the client area never takes more than the work area minus 36 x 72 pixels.
    for (int32_t width = 400; width <= 2000; width += 37) {
        for (int32_t height = 300; height <= 1200; height += 29) {
            // 288 is higher than any height fit in this loop, as 1199 gives (1199 - 72) * 96 / 396
            // = 273. The shrinking path is thus taken for each size.
            const int32_t dpi = effectiveDialogDpi(288, width, height);
            SCOPED_TRACE(testing::Message() << width << " x " << height << " -> " << dpi);
            // The slack of 3 covers a DPI that was rounded up: half a unit of DPI widens the
            // client area by 542 * 0.5 / 96 = 2.8 pixels.
            EXPECT_LE(dialogPixels(kSmartPasteClientWidth, dpi), width - kSmartPasteWorkMarginX + 3);
            EXPECT_LE(dialogPixels(kSmartPasteClientHeight, dpi), height - kSmartPasteWorkMarginY + 3);
        }
    }
}

// Heights are negative because Windows then reads them as character height without internal
// leading. Each text size step adds 1.5 logical units to 15, so size 2 at 128 dpi gives 18 * 128 /
// 96 = 24.
TEST(SmartPasteDialogLayout, FontHeightFollowsTextSizeAndDpi) {
    struct Row {
        int32_t textSize, dpi, expected;
    };
    const Row rows[] = {
        {0, 96, -15}, {1, 96, -17}, {2, 96, -18},  // 15, 16.5 -> 17, 18 logical units
        {0, 144, -23},                             // 22.5 rounds away from zero
        {2, 128, -24},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "text size " << r.textSize << " at " << r.dpi);
        EXPECT_EQ(dialogFontHeight(r.textSize, r.dpi), r.expected);
    }
}

TEST(SmartPasteDialogLayout, ControlsInTabOrderInsideTheClientArea) {
    const int32_t expectedOrder[] = {100, 101, 103, 102, 104, 105, 2, 1, 3};
    // This has to stop the test on a mismatch, since the loop indexes expectedOrder by the table's
    // size and the lines after it read entries 6 to 8.
    ASSERT_EQ(kSmartPasteControls.size(), std::size(expectedOrder));
    for (size_t i = 0; i < kSmartPasteControls.size(); ++i) {
        const DialogControlLayout& c = kSmartPasteControls[i];
        SCOPED_TRACE(testing::Message() << "control " << c.id);
        // Order and id are independent: 103 precedes 102, and Cancel with id 2 precedes Copy with
        // id 1. In Windows dialogs 1 and 2 are the ids sent for Enter without another default
        // button and for Escape.
        EXPECT_EQ(c.id, expectedOrder[i]);
        EXPECT_GE(c.x, 0);
        EXPECT_LE(c.x + c.width, kSmartPasteClientWidth);
        EXPECT_LE(c.y + c.height, kSmartPasteClientHeight);
    }
    // Cancel, Copy and Paste back sit on one row, left to right, without overlapping.
    const DialogControlLayout& cancel = kSmartPasteControls[6];
    const DialogControlLayout& copy = kSmartPasteControls[7];
    const DialogControlLayout& pasteBack = kSmartPasteControls[8];
    EXPECT_EQ(cancel.y, copy.y);
    EXPECT_EQ(copy.y, pasteBack.y);
    EXPECT_LE(cancel.x + cancel.width, copy.x);
    EXPECT_LE(copy.x + copy.width, pasteBack.x);
}

// The low four bits hold the button type and must be cleared before 0xB is set. Merely OR-ing 0xB
// into a type of 0xF would leave 0xF. Higher bits pass through.
TEST(SmartPasteDialogLayout, ButtonsBecomeOwnerDrawn) {
    EXPECT_EQ(ownerDrawnButtonStyle(0x00010000u), 0x0001000Bu);  // tab stop kept
    EXPECT_EQ(ownerDrawnButtonStyle(0x00010001u), 0x0001000Bu);  // a default push button too
    EXPECT_EQ(ownerDrawnButtonStyle(0x0801000Fu), 0x0801000Bu);  // disabled stays disabled
}

TEST(SmartPasteDialogLayout, Texts) {
    struct Row {
        std::u16string actual, expected;
    };
    // Functions that return a view are wrapped in std::u16string so that one row type fits them
    // all. An ampersand marks the following letter as the access key. Without a destination the
    // window title is ignored, and -1 is the result by which a Windows dialog reports that it
    // could not be created.
    const Row rows[] = {
        {formatCaption(u"Web link"), u"Web link    /    Choose a &format"},
        {previewCaption(42), u"Preview    \u00B7    42 characters"},
        {previewCaption(0), u"Preview    \u00B7    0 characters"},
        {previewCaption(131072), u"Preview    \u00B7    131072 characters"},
        {destinationLine(true, u"Untitled - Notepad"), u"Send to  \u00B7  Untitled - Notepad"},
        {destinationLine(false, u"Untitled - Notepad"), u"Copy, then press Ctrl + V in the destination."},
        {copiedMessage(u"Bulleted list"), u"Copied \u00B7 Bulleted list"},
        {std::u16string(dialogEndedMessage(-1)), u"Smart Paste unavailable."},
        {std::u16string(dialogEndedMessage(2)), u"Clipboard unchanged."},
        {std::u16string(dialogEndedMessage(0)), u"Clipboard unchanged."},
        {std::u16string(kSmartPasteTitle), u"Smart Paste  \u00B7  Tarnwell"},
        {std::u16string(controlText(kSmartPastePasteBack)), u"&Paste back"},
        {std::u16string(controlText(kSmartPasteCopy)), u"&Copy"},
        {std::u16string(controlText(kClipboardNoteId)), u"Copy and paste both replace the current clipboard."},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(narrow(r.expected));
        EXPECT_EQ(r.actual, r.expected);
    }
}

TEST(SmartPasteDialogLayout, ButtonColours) {
    // Each colour gets its own value, so picking the wrong palette field cannot pass by
    // coincidence.
    Palette p;
    p.control = 0x000001;
    p.activeFill = 0x000002;
    p.border = 0x000003;
    p.text = 0x000004;
    p.mutedText = 0x000005;
    p.accent = 0x000006;
    p.onAccent = 0x000007;
    struct Row {
        int32_t id;
        bool pushed, disabled;
        uint32_t fill, outline, text;
    };
    // Being disabled changes just the text colour. Being pushed changes the fill of the ordinary
    // buttons, while Copy keeps its accent fill.
    const Row rows[] = {
        {kSmartPasteCopy, false, false, p.accent, p.accent, p.onAccent},
        {kSmartPasteCopy, true, false, p.accent, p.accent, p.onAccent},  // primary in every state
        {kSmartPasteCopy, false, true, p.accent, p.accent, p.mutedText},
        {kSmartPasteCancel, false, false, p.control, p.border, p.text},
        {kSmartPasteCancel, true, false, p.activeFill, p.border, p.text},
        {kSmartPastePasteBack, false, true, p.control, p.border, p.mutedText},
        {kSmartPastePasteBack, true, false, p.activeFill, p.border, p.text},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "button " << r.id << " pushed " << r.pushed << " disabled " << r.disabled);
        const ButtonColours c = buttonColours(p, r.id, r.pushed, r.disabled);
        EXPECT_EQ(c.fill, r.fill);
        EXPECT_EQ(c.outline, r.outline);
        EXPECT_EQ(c.text, r.text);
    }
}
