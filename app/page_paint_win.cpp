#include "app/page_paint_win.h"

#include "base/pages.h"
#include "base/utf16_win.h"
#include "history/capture_state_win.h"
#include "history/clip_page_win.h"
#include "history/paste_back_win.h"
#include "settings/palette.h"
#include "tools/color_picker.h"
#include "tools/notebook_page_win.h"
#include "tools/qr_view_win.h"
#include "tools/tool_pages.h"
#include "ui/draw_win.h"
#include "ui/hit_list.h"
#include "ui/layout_scale.h"
#include "ui/widgets_win.h"

#include <string>

namespace {

constexpr int32_t kSemibold = 600;
constexpr int32_t kNormal = 400;

void drawRows(HDC dc, const std::array<ToolRow, 3>& rows) {
    for (const ToolRow& row : rows) drawSettingRow(dc, row.id, row.top, row.title, row.subtitle, row.button);
}

void header(HDC dc, std::u16string_view title, std::u16string_view subtitle) {
    paintPageHeader(dc, toWide(title).c_str(), toWide(subtitle).c_str());
}

void paintCapturePage(HDC dc) {
    header(dc, captureCardTitle(gColorPicker.pickerCountdown, gColorPicker.pickedColorText), kCaptureSubtitle);
    // The rows and the button lie under the QR view, which would leave the edges of a keyboard
    // selection's focus ring showing beside it.
    if (!qrShown()) {
        drawRows(dc, kCaptureRows);
        drawPushButton(dc, cmd::generateQr, kGenerateQrCaption, 22, 509, 494, 46, true);
    }
    // Drawn over the page; it empties the hit list first, so only its own button (and the rail,
    // drawn after the page) responds.
    if (qrShown()) paintQrView(dc);
    // Below the view, and after it, so the hint it records for screen readers is kept.
    drawStatusLine(dc, kCaptureHint);
}

void paintTextToolsPage(HDC dc) {
    header(dc, kTextToolsTitle, kTextToolsSubtitle);
    drawRows(dc, kTextToolRows);
    drawPushButton(dc, cmd::upperCase, kUpperCaseCaption, 22, 510, 240, 44, false);
    drawPushButton(dc, cmd::lowerCase, kLowerCaseCaption, 276, 510, 240, 44, false);
    drawStatusLine(dc, kTextToolsHint);
}

void paintSetupPage(HDC dc) {
    header(dc, kSetupTitle, kSetupSubtitle);
    drawRows(dc, setupRows(gCapture.historyOn, gPasteBack.pasteBackOn));
    drawPushButton(dc, cmd::setupOpenClipboard, kOpenClipboardCaption, 22, 510, 494, 45, true);
    drawStatusLine(dc, kSetupHint);
}

}  // namespace

void paintPage(HDC dc) {
    switch (currentPage) {
    case 0:
        paintClipboardPage(dc);
        return;
    case 1:
        paintNotebookPage(dc);
        return;
    case 2:
        paintCapturePage(dc);
        return;
    case 3:
        paintTextToolsPage(dc);
        return;
    case 4:
        paintSetupPage(dc);
        return;
    default:
        return;
    }
}

void paintPageHeader(HDC dc, const wchar_t* title, const wchar_t* subtitle) {
    const auto page = static_cast<size_t>(currentPage);
    if (page < pageNames.size())
        drawLabel(dc, pageNames[page], 22, 10, 480, 43, 26, gPalette.text, kSemibold, Align::Left);
    fillRoundRect(dc, 22, 75, 494, 140, 8, gPalette.surface, kNoBorder);
    fillRoundRect(dc, 22, 108, 3, 74, 1, gPalette.accent, kNoBorder);
    // The card's texts change with the page's state (the picked colour), so screen readers get them
    // from here, as drawn.
    const std::u16string cardTitle = toU16(title);
    const std::u16string cardSubtitle = toU16(subtitle);
    drawLabel(dc, cardTitle, 39, 99, 397, 39, 22, gPalette.text, kSemibold, Align::Left);
    addShownText({39, 99, 39 + 397, 99 + 39}, cardTitle);
    drawLabel(dc, cardSubtitle, 39, 147, 459, 33, 14, gPalette.mutedText, kNormal, Align::Left);
    addShownText({39, 147, 39 + 459, 147 + 33}, cardSubtitle);
    drawPageIcon(dc, currentPage, toPixels(stretchX(469)), toPixels(104), toPixels(24));
}
