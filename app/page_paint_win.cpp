#include "app/page_paint_win.h"

#include "base/pages.h"
#include "history/capture_state_win.h"
#include "history/clip_page_win.h"
#include "history/paste_back_win.h"
#include "settings/palette.h"
#include "tools/color_picker.h"
#include "tools/notebook_page_win.h"
#include "tools/qr_view_win.h"
#include "tools/tool_pages.h"
#include "ui/draw_win.h"
#include "ui/layout_scale.h"
#include "ui/widgets_win.h"

#include <string>

namespace {

constexpr int32_t kSemibold = 600;
constexpr int32_t kNormal = 400;

void drawRows(PaintTarget target, const std::array<ToolRow, 3>& rows) {
    for (const ToolRow& row : rows) drawSettingRow(target, row.id, row.top, row.title, row.subtitle, row.button);
}

void paintCapturePage(PaintTarget target) {
    paintPageHeader(target, captureCardTitle(gColorPicker.pickerCountdown, gColorPicker.pickedColorText), kCaptureSubtitle);
    // The rows and the button lie under the QR view, which would leave the edges of a keyboard
    // selection's focus ring showing beside it.
    if (!qrShown()) {
        drawRows(target, kCaptureRows);
        drawPushButton(target, cmd::generateQr, kGenerateQrCaption, 22, 509, 494, 46, true);
    }
    // Drawn over the page; it empties the hit list first, so only its own button (and the rail,
    // drawn after the page) responds.
    if (qrShown()) paintQrView(target);
    // Below the view, and after it, so the hint it records for screen readers is kept.
    drawStatusLine(target, kCaptureHint);
}

void paintTextToolsPage(PaintTarget target) {
    paintPageHeader(target, kTextToolsTitle, kTextToolsSubtitle);
    drawRows(target, kTextToolRows);
    drawPushButton(target, cmd::upperCase, kUpperCaseCaption, 22, 510, 240, 44, false);
    drawPushButton(target, cmd::lowerCase, kLowerCaseCaption, 276, 510, 240, 44, false);
    drawStatusLine(target, kTextToolsHint);
}

void paintSetupPage(PaintTarget target) {
    paintPageHeader(target, kSetupTitle, kSetupSubtitle);
    drawRows(target, setupRows(gCapture.historyOn, gPasteBack.pasteBackOn));
    drawPushButton(target, cmd::setupOpenClipboard, kOpenClipboardCaption, 22, 510, 494, 45, true);
    drawStatusLine(target, kSetupHint);
}

}  // namespace

void paintPage(PaintTarget target) {
    switch (currentPage) {
    case 0:
        paintClipboardPage(target);
        return;
    case 1:
        paintNotebookPage(target);
        return;
    case 2:
        paintCapturePage(target);
        return;
    case 3:
        paintTextToolsPage(target);
        return;
    case 4:
        paintSetupPage(target);
        return;
    default:
        return;
    }
}

void paintPageHeader(PaintTarget target, std::u16string_view title, std::u16string_view subtitle) {
    const auto page = static_cast<size_t>(currentPage);
    if (page < pageNames.size())
        drawLabel(target, pageNames[page], 22, 10, 480, 43, 26, gPalette.text, kSemibold, Align::Left);
    fillRoundRect(target, 22, 75, 494, 140, 8, gPalette.surface, kNoBorder);
    fillRoundRect(target, 22, 108, 3, 74, 1, gPalette.accent, kNoBorder);
    // The card's texts change with the page's state (the picked colour), so screen readers get them
    // from here, as drawn.
    drawShownLabel(target, title, 39, 99, 397, 39, 22, gPalette.text, kSemibold, Align::Left);
    drawShownLabel(target, subtitle, 39, 147, 459, 33, 14, gPalette.mutedText, kNormal, Align::Left);
    drawPageIcon(target, currentPage, toPixels(stretchX(469)), toPixels(104), toPixels(24));
}
