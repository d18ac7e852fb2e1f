// Labels the layout gives a box of fixed size, measured with the program's own font at every text
// size and at 96, 120 and 144 DPI: each must fit its box whole, without the ellipsis that the
// drawing would put in place of its end.
#include "base/hot_key_state.h"
#include "base/pages.h"
#include "history/clip_page_text.h"
#include "settings/preferences.h"
#include "settings/settings_items.h"
#include "settings/settings_layout.h"
#include "tools/tool_pages.h"
#include "ui/draw_cache_win.h"
#include "ui/draw_geometry.h"
#include "ui/gdi_handles_win.h"
#include "ui/layout_scale.h"
#include "ui/rail_layout.h"
#include "ui/widget_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int32_t kDpis[] = {96, 120, 144};
constexpr const char* kTextSizeNames[] = {"100 %", "110 %", "120 %"};

// A main window label: its box in content coordinates, design size and weight, as its painter
// draws it.
struct MainLabel {
    std::u16string text;
    int32_t x, w, h, size, weight;
};

std::string narrow(std::u16string_view text) {
    std::string out;
    for (char16_t c : text) out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
}

// Width in pixels of the text in the font, on a screen-compatible context.
int32_t textWidth(HFONT font, std::u16string_view text) {
    MemoryDc dc(nullptr);
    SelectionGuard selected(dc.get(), font);
    const std::wstring wide(text.begin(), text.end());
    SIZE extent{};
    GetTextExtentPoint32W(dc.get(), wide.c_str(), static_cast<int>(wide.size()), &extent);
    return extent.cx;
}

// A push button's label: 4 units in from each side of the button, size 14, weight 450.
MainLabel button(std::u16string_view text, int32_t x, int32_t w, int32_t h) { return {std::u16string(text), x + 4, w - 8, h, 14, 450}; }

// Every fixed-box label of the main window, on the narrowest wide rail and the narrowest content.
std::vector<MainLabel> mainWindowLabels(const RailGeometry& rail) {
    std::vector<MainLabel> labels;
    // Rail items: the label right of the icon, the Actions glyph in the icon's place.
    const RailLabelBoxes boxes = railLabelBoxes(rail);
    for (const RailItem& item : railItems(rail, 0)) {
        labels.push_back({std::u16string(item.label), boxes.label.x, boxes.label.w, rail.h, 14, 600});
        if (!item.glyph.empty())
            labels.push_back({std::u16string(item.glyph), boxes.glyph.x, boxes.glyph.w, rail.h, kRailGlyphSize, 550});
    }
    // The hot-key hint's two lines.
    for (const bool registered : {true, false}) {
        HotKeyState hotKey;
        hotKey.hotKeyRegistered = registered;
        const RailHint hint = railHotKeyHint(hotKey);
        labels.push_back({std::u16string(hint.action), boxes.hint.x, boxes.hint.w, 23, 13, 500});
        labels.push_back({std::u16string(hint.caption), boxes.hint.x, boxes.hint.w, 24, 14, 550});
    }
    // Clipboard page buttons.
    labels.push_back(button(kSmartPasteCaption, 384, 132, 35));
    for (const bool on : {false, true}) {
        labels.push_back(button(historyToggleCaption(on), 280, 98, 36));
        labels.push_back(button(pasteModeCaption(on), 385, 131, 39));
        labels.push_back(button(pinCaption(on), 376, 79, 36));
    }
    labels.push_back(button(kOptionsCaption, 386, 116, 36));
    labels.push_back(button(kRemoveCaption, 463, 43, 36));
    labels.push_back(button(kPreviousCaption, 22, 111, 34));
    labels.push_back(button(kNextCaption, 405, 111, 34));
    // Kind chips of the clip rows (drawCaption: height 22, size 11, weight 500).
    for (std::u16string_view kind : {u"Text", u"Link", u"Color", u"Files", u"Image"})
        labels.push_back({std::u16string(kind), 35, 52, 22, 11, 500});
    // Buttons of the other pages.
    labels.push_back(button(kGenerateQrCaption, 22, 494, 46));
    labels.push_back(button(u"Close QR", 155, 228, 42));
    labels.push_back(button(kUpperCaseCaption, 22, 240, 44));
    labels.push_back(button(kLowerCaseCaption, 276, 240, 44));
    labels.push_back(button(kOpenClipboardCaption, 22, 494, 45));
    for (std::u16string_view caption : {u"Save", u"Copy", u"Paste", u"Clear"}) labels.push_back(button(caption, 22, 116, 45));
    // Setting rows' value boxes (size 14, weight 450, 114 wide).
    std::vector<ToolRow> rows(kCaptureRows.begin(), kCaptureRows.end());
    rows.insert(rows.end(), kTextToolRows.begin(), kTextToolRows.end());
    for (const bool historyOn : {false, true})
        for (const bool pasteBackOn : {false, true})
            for (const ToolRow& row : setupRows(historyOn, pasteBackOn)) rows.push_back(row);
    for (const ToolRow& row : rows) labels.push_back({std::u16string(row.button), 382, 114, 34, 14, 450});
    return labels;
}

class LabelFit : public testing::Test {
protected:
    void TearDown() override {
        gLayout = LayoutScale{};
        gPreferences.textSize = 0;
        gPreferences.compact = false;
    }
};

}  // namespace

TEST_F(LabelFit, MainWindowLabelsFitTheirBoxes) {
    for (const int32_t dpi : kDpis)
        for (int32_t textSize = 0; textSize <= 2; ++textSize)
            for (const bool compact : {false, true}) {
                gLayout = LayoutScale{};
                gLayout.layoutDpi = dpi;
                gLayout.contentLeft = MulDiv(kWideRailMin, dpi, 96);
                gPreferences.textSize = textSize;
                gPreferences.compact = compact;
                const RailGeometry rail = railGeometry(gLayout, MulDiv(614, dpi, 96), compact);
                ASSERT_FALSE(rail.narrow);
                for (const MainLabel& label : mainWindowLabels(rail)) {
                    SCOPED_TRACE(testing::Message() << dpi << " DPI, text size " << kTextSizeNames[textSize]
                                                    << (compact ? ", compact" : "") << ": \"" << narrow(label.text) << '"');
                    const LabelPixels box = labelPixels(gLayout, label.x, 0, label.w, label.h, label.size, textSize);
                    const HFONT font = labelFont(box.fontHeight, label.weight);
                    ASSERT_NE(font, nullptr);
                    EXPECT_LE(textWidth(font, label.text), box.right - box.left);
                }
            }
}

// The settings window's buttons draw their text at size 14 in their own window, with insets of
// 10 units (15 left of a section button, 22 right of a choice box for its arrow, 31 left of the
// accent's colour dot).
TEST_F(LabelFit, SettingsWindowButtonLabelsFitTheirBoxes) {
    struct SettingsLabel {
        std::u16string text;
        int32_t width, left, right, weight;
    };
    const SettingsColumns columns = settingsColumns(650);
    const SettingsPageBoxes page = settingsPageBoxes(columns, 410);
    const WelcomeBoxes welcome = welcomeBoxes(650, 410);
    std::vector<SettingsLabel> labels = {
        {u"Get started", welcome.primary.width, 10, 10, 600},
        {u"Personalize", welcome.personalize.width, 10, 10, 400},
        {u"Skip", welcome.leave.width, 15, 10, 400},
        {u"Save changes", page.primary.width, 10, 10, 600},
        {u"Cancel", page.cancel.width, 10, 10, 400},
        {u"Reset section", page.reset.width, 10, 10, 400},
        {u"\u2039    Tarnwell", page.leave.width, 15, 10, 400},
    };
    for (const std::u16string_view section : kSectionNames)
        labels.push_back({std::u16string(section), page.sections[0].width, 15, 10, 600});
    // Every value each choice box can show.
    for (const SettingItem& item : kSettingItems) {
        if (isToggleItem(item.id) || item.id == settings_id::glass) continue;
        Preferences prefs;
        for (const ChoiceEntry& entry : choiceMenu(item.id, prefs)) {
            applyChoice(item.id, entry.command, prefs);
            labels.push_back({valueText(item.id, prefs, false), itemControlWidth(item.id),
                              item.id == settings_id::accent ? 31 : 10, 22, 400});
        }
    }
    for (const bool compact : {false, true}) {
        Preferences prefs;
        prefs.compact = compact;
        labels.push_back({valueText(settings_id::layout, prefs, false), itemControlWidth(settings_id::layout), 10, 22, 400});
    }
    for (const int32_t scale : kDpis) {
        gLayout = LayoutScale{};
        gLayout.layoutDpi = scale;
        for (const SettingsLabel& label : labels) {
            SCOPED_TRACE(testing::Message() << scale << " DPI: \"" << narrow(label.text) << '"');
            const int32_t w = MulDiv(MulDiv(label.width, scale, 96), 96, scale);
            const int32_t left = MulDiv(label.left, scale, 96), right = MulDiv(w - label.right, scale, 96);
            const HFONT font = labelFont(-MulDiv(14, scale, 96), label.weight);
            ASSERT_NE(font, nullptr);
            EXPECT_LE(textWidth(font, label.text), right - left);
        }
    }
}

namespace {

// Lines DrawTextW takes for the text wrapped at the width, in the font.
int32_t wrappedLines(HFONT font, std::u16string_view text, int32_t width) {
    MemoryDc dc(nullptr);
    SelectionGuard selected(dc.get(), font);
    const std::wstring wide(text.begin(), text.end());
    RECT rect{0, 0, width, 0};
    const int height = DrawTextW(dc.get(), wide.c_str(), static_cast<int>(wide.size()), &rect,
                                 DT_WORDBREAK | DT_CALCRECT | DT_NOPREFIX);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc.get(), &metrics);
    return metrics.tmHeight > 0 ? height / metrics.tmHeight : 0;
}

}  // namespace

// A wrapping text breaks only where the word break may: a shortcut with its non-breaking spaces
// moves to the next line whole, where plain spaces let it split after a "+".
TEST_F(LabelFit, AShortcutWrapsAsOneWord) {
    const HFONT font = labelFont(-15, 400);
    ASSERT_NE(font, nullptr);
    const std::u16string_view plain = u"Try Ctrl + Shift + V in Tarnwell";
    const std::u16string kept = keepShortcutsTogether(plain);
    const int32_t shortcut = textWidth(font, keepShortcutsTogether(u"Ctrl + Shift + V"));
    const int32_t tryCtrl = textWidth(font, u"Try Ctrl");
    int32_t splitsBefore = 0;
    // Widths that end a line somewhere inside the shortcut when it may break.
    for (int32_t width = tryCtrl + 2; width < textWidth(font, u"Try ") + shortcut; ++width) {
        SCOPED_TRACE(testing::Message() << "width " << width);
        // Kept whole: "Try" on one line, the shortcut and the rest after it.
        EXPECT_EQ(wrappedLines(font, kept, width), wrappedLines(font, u"Try\nCtrl\u00A0+\u00A0Shift\u00A0+\u00A0V in Tarnwell", width));
        splitsBefore += wrappedLines(font, plain, width) != wrappedLines(font, kept, width);
    }
    EXPECT_GT(splitsBefore, 0) << "plain spaces never split the shortcut at these widths";
}

// The welcome card's tip, with its shortcut kept whole, still fits its 418 x 94 box.
TEST_F(LabelFit, WelcomeTipFitsItsBox) {
    const std::u16string tip = keepShortcutsTogether(
        u"Turn on history to collect new copies. Try Ctrl + Shift + V in Tarnwell for Smart Paste. "
        u"Pause history before copying passwords or sensitive text.");
    for (const int32_t scale : kDpis) {
        SCOPED_TRACE(testing::Message() << scale << " DPI");
        const HFONT font = labelFont(-MulDiv(15, scale, 96), 400);
        ASSERT_NE(font, nullptr);
        MemoryDc dc(nullptr);
        SelectionGuard selected(dc.get(), font);
        const std::wstring wide(tip.begin(), tip.end());
        RECT rect{0, 0, MulDiv(418, scale, 96), 0};
        DrawTextW(dc.get(), wide.c_str(), -1, &rect, DT_WORDBREAK | DT_CALCRECT | DT_NOPREFIX);
        EXPECT_LE(rect.right, MulDiv(418, scale, 96));
        EXPECT_LE(rect.bottom, MulDiv(94, scale, 96));
    }
}
