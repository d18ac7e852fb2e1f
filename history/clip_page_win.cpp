#include "history/clip_page_win.h"

#include "base/command_ids.h"
#include "history/capture_services_win.h"
#include "history/capture_state_win.h"
#include "history/clip_history.h"
#include "history/clip_list.h"
#include "history/clip_page_look.h"
#include "history/clip_page_text.h"
#include "history/clip_preview.h"
#include "history/paste_back_win.h"
#include "settings/palette.h"
#include "settings/preferences.h"
#include "ui/draw_geometry.h"
#include "ui/draw_win.h"
#include "ui/hit_list.h"
#include "ui/interaction_state.h"
#include "ui/layout_scale.h"
#include "ui/widgets_win.h"

#include <string>

namespace {

constexpr int32_t kSemibold = 600;
constexpr int32_t kMedium = 500;
constexpr int32_t kNormal = 400;
constexpr int32_t kPreviewX = 90, kPreviewW = 278, kPreviewH = 46, kPreviewSize = 14;

// What of a preview goes to the text layout: a bounded prefix ends in the same ellipsis as the
// whole text as long as the prefix alone is too wide for the row; when it is not (zero-width or
// very narrow characters), a longer one or the whole text is drawn. A row shows about fifty
// units, so 64 usually do, and laying out 64 costs far less than 512. `whole` keeps the whole
// text when it is made.
constexpr size_t kShortPreviewUnits = 64;

std::u16string_view shownPreview(PaintTarget target, const ClipEntry& entry, int32_t top, std::u16string& whole) {
    const std::u16string_view preview = entry.preview;
    const bool cut = previewIsCut(entry);
    if (preview.size() <= kShortPreviewUnits && !cut) return preview;
    auto wholeText = [&]() -> std::u16string_view {
        whole = wholePreview(entry);
        return whole;
    };
    // Measured in the font drawLabel uses for this box.
    const LabelPixels box = labelPixels(gLayout, kPreviewX, top, kPreviewW, kPreviewH, kPreviewSize, gPreferences.textSize);
    for (const size_t limit : {kShortPreviewUnits, kRowPreviewUnits}) {
        const size_t prefix = rowPreviewPrefixLength(preview, limit);
        if (prefix == preview.size() && !cut) return preview;
        const int32_t width = labelTextWidth(target, preview.substr(0, prefix), box.fontHeight, kMedium);
        if (width < 0) return wholeText();
        if (width > box.right - box.left) return preview.substr(0, prefix);
    }
    return wholeText();
}

void drawHeaderAndState(PaintTarget target) {
    drawLabel(target, kClipboardTitle, 22, 10, 295, 44, 26, gPalette.text, kSemibold, Align::Left);
    drawPushButton(target, cmd::smartPaste, kSmartPasteCaption, 384, 14, 132, 35, gCapture.historyOn);
    // Smart Paste works with history paused too, so its name always carries the shortcut.
    relabelLastHitRegion(kSmartPasteHitLabel);

    fillRoundRect(target, 22, 69, 494, 76, 6, gPalette.surface, kNoBorder);
    drawShownLabel(target, historyStateTitle(gCapture.historyOn),
                   38, 77, 217, 28, 16, gPalette.text, kSemibold, Align::Left);
    drawShownLabel(target, historyStateNote(gCapture.historyOn),
                   38, 105, 227, 25, 13, gPalette.mutedText, kMedium, Align::Left);
    drawPushButton(target, cmd::toggleHistory, historyToggleCaption(gCapture.historyOn), 280, 89, 98, 36, !gCapture.historyOn);
    drawPushButton(target, cmd::historyOptions, kOptionsCaption, 386, 89, 116, 36, false);

    fillRoundRect(target, 22, 162, 354, 39, 5, gPalette.surface, static_cast<int32_t>(gPalette.border));
    if (gList.searchText.empty())
        drawShownLabel(target, kSearchPlaceholder, 34, 162, 328, 39, 14, gPalette.mutedText, kMedium, Align::Left);
    else
        drawShownLabel(target, gList.searchText, 34, 162, 328, 39, 14, gPalette.text, kMedium, Align::Left);
    drawPushButton(target, cmd::togglePasteBack, pasteModeCaption(gPasteBack.pasteBackOn), 385, 162, 131, 39, false);
}

void drawRow(PaintTarget target, int32_t row, const ClipEntry& entry) {
    const int32_t v = clipRowTop(row);
    const BoxLook card = clipRowCardLook(gPalette, gInteraction, row);
    fillRoundRect(target, 22, v - 7, 494, 51, 4, card.fill, card.border);
    drawCaption(target, entry.kindLabel, 35, v + 9, 52, gPalette.accent);
    std::u16string whole;
    drawLabel(target, shownPreview(target, entry, v - 3, whole), kPreviewX, v - 3, kPreviewW, kPreviewH, kPreviewSize,
              gPalette.text, kMedium, Align::Left);
    // No visible button: the left part of the card up to the pin button, reaching 3 units below it.
    // Each of the row's elements names its clip, so a command acts on the clip the row showed.
    addHitRegion({cmd::useClipRow + row, {22, v - 7, 373, v + 47}, useRowLabel(entry), entry.serial});
    drawPushButton(target, cmd::pinRow + row, pinCaption(entry.pinned), 376, v, 79, 36, entry.pinned);
    relabelLastHitRegion(pinRowLabel(entry));
    setLastHitRegionSubject(entry.serial);
    drawPushButton(target, cmd::removeRow + row, kRemoveCaption, 463, v, 43, 36, false);
    relabelLastHitRegion(removeRowLabel(entry));
    setLastHitRegionSubject(entry.serial);
}

void drawEmptyState(PaintTarget target) {
    const bool searching = !gList.searchText.empty();
    drawPageIcon(target, 0, toPixels(gLayout.contentWidth / 2 - 16), toPixels(282), toPixels(32));
    drawShownLabel(target, emptyTitle(searching), 32, 330, 474, 36, 19, gPalette.text, kSemibold, Align::Centre);
    drawShownLabel(target, emptyHint(searching, gCapture.historyOn),
                   32, 368, 474, 32, 14, gPalette.mutedText, kNormal, Align::Centre);
    drawShownLabel(target, kEmptyNote, 32, 402, 474, 30, 14, gPalette.mutedText, kNormal, Align::Centre);
}

void drawPaging(PaintTarget target, int32_t count) {
    if (gList.listPage > 0) drawPushButton(target, cmd::previousListPage, kPreviousCaption, 22, 524, 111, 34, false);
    drawShownLabel(target, listPositionText(gList.listPage, count),
                   165, 524, 210, 34, 14, gPalette.mutedText, kMedium, Align::Centre);
    if ((int64_t(gList.listPage) + 1) * kRowsPerListPage < count)
        drawPushButton(target, cmd::nextListPage, kNextCaption, 405, 524, 111, 34, false);
}

}  // namespace

void paintClipboardPage(PaintTarget target) {
    drawHeaderAndState(target);

    const LowerCaseTable& lower = systemLowerCaseTable();
    const auto count = static_cast<int32_t>(updateVisibleClips(gList, gClipHistory, lower).size());
    gList.listPage = clampListPage(gList.listPage, count);

    if (count > 0) {
        drawShownLabel(target, listHeaderText(!gList.searchText.empty()),
                       23, 210, 340, 30, 14, gPalette.text, kSemibold, Align::Left);
        drawShownLabel(target, clipCountText(count), 372, 210, 144, 30, 13, gPalette.mutedText, kMedium, Align::Right);
        for (int32_t r = 0; r < kRowsPerListPage; ++r) {
            const int32_t k = gList.listPage * kRowsPerListPage + r;
            if (k >= count) break;
            if (const ClipEntry* entry = clipAt(gClipHistory, gList.visibleClips[size_t(k)])) drawRow(target, r, *entry);
        }
    } else {
        drawEmptyState(target);
    }
    if (count > kRowsPerListPage) drawPaging(target, count);
    drawStatusLine(target, kClipboardHint);
}
