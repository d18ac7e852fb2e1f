#include "ui/frame_win.h"

#include "base/command_ids.h"
#include "base/pages.h"
#include "base/shell_win.h"
#include "base/utf16_win.h"
#include "settings/palette.h"
#include "settings/preferences.h"
#include "ui/actions_menu.h"
#include "ui/draw_cache_win.h"
#include "ui/draw_win.h"
#include "ui/gdi_handles_win.h"
#include "ui/hit_list.h"
#include "ui/interaction_state.h"
#include "ui/widget_looks.h"
#include "ui/widgets_win.h"

#include <string>

namespace {

// Moves the content origin for the painters and puts the previous origin back on every path.
class ViewportOrigin {
public:
    ViewportOrigin(HDC dc, int x, int y) : dc_(dc) { SetViewportOrgEx(dc_, x, y, &previous_); }
    ViewportOrigin(const ViewportOrigin&) = delete;
    ViewportOrigin& operator=(const ViewportOrigin&) = delete;
    ~ViewportOrigin() { SetViewportOrgEx(dc_, previous_.x, previous_.y, nullptr); }

private:
    HDC dc_;
    POINT previous_{};
};

// A popup menu from CreatePopupMenu, destroyed with DestroyMenu.
class PopupMenu {
public:
    PopupMenu() : menu_(CreatePopupMenu()) {}
    PopupMenu(const PopupMenu&) = delete;
    PopupMenu& operator=(const PopupMenu&) = delete;
    ~PopupMenu() {
        if (menu_) DestroyMenu(menu_);
    }
    HMENU get() const { return menu_; }

private:
    HMENU menu_;
};

void drawRailBars(PaintTarget target, const RailGeometry& rail, int32_t y) {
    for (int32_t k : {-5, 0, 5}) fillRoundRect(target, rail.itemX + 12, y + rail.h / 2 + k, 16, 2, 1, gPalette.text, kNoBorder);
}

void drawHotKeyHint(PaintTarget target, const RailGeometry& rail) {
    const RailHint hint = railHotKeyHint(gHotKey);
    const RailTextBox box = railLabelBoxes(rail).hint;
    drawShownLabel(target, hint.action, box.x, rail.B - 233, box.w, 23, 13, gPalette.mutedText, 500, Align::Left);
    drawShownLabel(target, hint.caption, box.x, rail.B - 208, box.w, 24, 14, gPalette.text, 550, Align::Left);
}

}  // namespace

void drawRailItem(PaintTarget target, const RailGeometry& rail, const RailItem& item) {
    const int32_t y = item.y;
    addHitRegion({item.id, railItemRect(rail, y), std::u16string(item.label)});

    const RailItemLook look = railItemLook(gPalette, gInteraction, item.id, item.selected);
    if (look.background) fillRoundRect(target, rail.itemX, y, rail.b - 14, rail.h, 5, look.box.fill, look.box.border);
    if (look.selectionMark) fillRoundRect(target, rail.itemX, y + rail.h / 2 - 9, 3, 18, 1, gPalette.accent, kNoBorder);

    const int32_t iconY = y + (rail.h - 17) / 2;
    const RailLabelBoxes boxes = railLabelBoxes(rail);
    if (item.iconIndex >= 0) {
        // Page items and Settings (which shows the last page's icon).
        drawPageIcon(target, item.iconIndex, toPixels(rail.itemX + 12), toPixels(iconY), toPixels(17));
    } else if (item.id == cmd::toggleRail) {
        drawRailBars(target, rail, y);
    } else {
        drawLabel(target, item.glyph, boxes.glyph.x, y, boxes.glyph.w, rail.h, kRailGlyphSize, gPalette.text, 550, Align::Centre);
    }

    if (!rail.narrow)
        drawLabel(target, item.label, boxes.label.x, y, boxes.label.w, rail.h, 14, gPalette.text, look.labelWeight, Align::Left);
}

void paintFrame(HDC dc, int32_t width, int32_t height, PagePainter paintPage) {
    ViewportOrigin origin(dc, gLayout.contentLeft, gLayout.contentTop);
    // Filled with the background; after the origin: GDI+ may take it over once.
    const FrameSurface surface(dc, gPalette.background, width, height);
    const PaintTarget target(dc);

    // The page content comes first in the hit list.
    paintPage(target);

    const RailGeometry rail = railGeometry(gLayout, height, gPreferences.compact);
    fillRoundRect(target, -rail.b, -rail.c, rail.b, rail.H + 2, 0, gPalette.rail, kNoBorder);

    const std::vector<RailItem> items = railItems(rail, currentPage);
    for (const RailItem& item : items) {
        if (item.id == cmd::actionsMenu) {
            // The hint and the divider sit between the last page item and the Actions item.
            if (!rail.narrow) drawHotKeyHint(target, rail);
            fillRoundRect(target, 16 - rail.b, rail.B - 168, rail.b - 32, 1, 0, gPalette.border, kNoBorder);
        }
        drawRailItem(target, rail, item);
    }
}

namespace {

struct ActionsChoice {
    int32_t id = 0;  // 0 when nothing was chosen (Esc, a click outside, no menu)
    uint64_t subject = 0;
};

// The menu is destroyed before the choice runs.
ActionsChoice trackActionsMenu() {
    PopupMenu menu;
    if (!menu.get()) return {};
    const std::vector<ActionsMenuItem> items = actionsMenuItems(gHitList, currentPage);
    for (const ActionsMenuItem& item : items) {
        if (item.separatorBefore) AppendMenuW(menu.get(), MF_SEPARATOR, 0, nullptr);
        const std::wstring text = toWide(item.text);
        AppendMenuW(menu.get(), MF_STRING | (item.checked ? MF_CHECKED : MF_UNCHECKED),
                    static_cast<UINT_PTR>(item.id), text.c_str());
    }
    POINT at{toPixels(12), toPixels(58)};
    ClientToScreen(gShell.mainWindow, &at);
    int32_t chosen = 0;
    {
        ModalScope modal;  // the menu's own loop re-enters the window procedure
        chosen = static_cast<int32_t>(
            TrackPopupMenu(menu.get(), TPM_RETURNCMD | TPM_NONOTIFY, at.x, at.y, 0, gShell.mainWindow, nullptr));
    }
    for (const ActionsMenuItem& item : items)
        if (item.id == chosen) return {chosen, item.subject};
    return {};
}

}  // namespace

CommandId showActionsMenu() {
    restoreIfMinimised();  // the menu opens at a client point
    UpdateWindow(gShell.mainWindow);  // a pending repaint runs now, so the hit list is the current frame
    const ActionsChoice chosen = trackActionsMenu();
    if (chosen.id == 0) return kNoCommand;
    // The frame may have changed under the menu (an expired clip swept away): an item runs only
    // while its element still shows what the menu listed.
    UpdateWindow(gShell.mainWindow);
    if (!hitListContains(gHitList, chosen.id, chosen.subject)) return kNoCommand;
    gInteraction.selectedId = chosen.id;
    return chosen.id;
}
