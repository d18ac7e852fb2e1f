#include "settings/settings_paint_win.h"

#include "base/utf16_win.h"
#include "settings/palette_win.h"
#include "settings/preferences.h"
#include "settings/settings_layout_win.h"
#include "settings/settings_looks.h"
#include "ui/draw_cache_win.h"
#include "ui/layout_scale.h"
#include "ui/widget_text.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

constexpr UINT kTextFlags = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS;
constexpr int kAppIconResource = 101;
constexpr std::u16string_view kWelcomeTipBody =
    u"Turn on history to collect new copies. Try Ctrl + Shift + V in Tarnwell for Smart Paste. "
    u"Pause history before copying passwords or sensitive text.";

// One paint's set-up of its device context, undone when it ends: the DC brush and pen stay
// selected and are recoloured per shape (making, selecting and deleting a brush and a pen per shape,
// or saving the whole context, costs more than the shape under Wine), text draws transparent, and
// the label font stays selected from one label to the next (a label font session, so the font
// cache deletes none of its fonts while they may be selected here).
class PaintSession {
public:
    explicit PaintSession(HDC dc)
        : dc_(dc),
          brush_(dc, GetStockObject(DC_BRUSH)),
          pen_(dc, GetStockObject(DC_PEN)),
          font_(GetCurrentObject(dc, OBJ_FONT)),
          textColour_(GetTextColor(dc)),
          brushColour_(GetDCBrushColor(dc)),
          penColour_(GetDCPenColor(dc)),
          bkMode_(SetBkMode(dc, TRANSPARENT)) {}
    PaintSession(const PaintSession&) = delete;
    PaintSession& operator=(const PaintSession&) = delete;
    ~PaintSession() {
        if (bkMode_) SetBkMode(dc_, bkMode_);
        SetTextColor(dc_, textColour_);
        SetDCBrushColor(dc_, brushColour_);
        SetDCPenColor(dc_, penColour_);
        if (font_ && GetCurrentObject(dc_, OBJ_FONT) != font_) SelectObject(dc_, font_);
    }

private:
    LabelFontSession fonts_;  // ends after the context's own font is back
    HDC dc_;
    SelectionGuard brush_;
    SelectionGuard pen_;
    HGDIOBJ font_;
    COLORREF textColour_;
    COLORREF brushColour_;
    COLORREF penColour_;
    int bkMode_;
};

// Drawing in logical units at the window's scale, inside a PaintSession on the same context.
struct ScaledPainter {
    HDC dc;
    int32_t scale;

    int32_t s(int32_t v) const { return MulDiv(v, scale, 96); }

    void roundRect(int32_t x, int32_t y, int32_t w, int32_t h, int32_t radius, COLORREF fill, COLORREF outline) const {
        if (w <= 0 || h <= 0) return;
        SetDCBrushColor(dc, fill);
        SetDCPenColor(dc, outline);
        RoundRect(dc, s(x), s(y), s(x + w), s(y + h), 2 * s(radius), 2 * s(radius));
    }
    void roundRect(int32_t x, int32_t y, int32_t w, int32_t h, int32_t radius, COLORREF fill) const {
        roundRect(x, y, w, h, radius, fill, fill);
    }

    void fillPixels(const RECT& rect, COLORREF colour) const {
        SetDCBrushColor(dc, colour);
        FillRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    }
    void fill(int32_t x, int32_t y, int32_t w, int32_t h, COLORREF colour) const {
        fillPixels(RECT{s(x), s(y), s(x + w), s(y + h)}, colour);
    }

    void text(std::wstring_view text, int32_t x, int32_t y, int32_t w, int32_t h, int32_t size, COLORREF colour,
              int32_t weight, UINT flags = kTextFlags) const {
        if (w <= 0 || h <= 0) return;
        // The same "Segoe UI" font the main window's labels keep; made once per size and weight.
        const HFONT font = labelFont(-s(size), weight);
        if (GetCurrentObject(dc, OBJ_FONT) != font) SelectObject(dc, font);
        SetTextColor(dc, colour);
        RECT rect{s(x), s(y), s(x + w), s(y + h)};
        DrawTextW(dc, text.data(), static_cast<int>(text.size()), &rect, flags | DT_NOPREFIX);
    }

    void appIcon(int32_t x, int32_t y, int32_t size) const {
        const int32_t pixels = s(size);
        // Loaded once per size and kept with the page icons.
        const HICON icon = iconImage(kAppIconResource, pixels);
        if (icon) DrawIconEx(dc, s(x), s(y), icon, pixels, pixels, 0, nullptr, DI_NORMAL);
    }
};

std::wstring wide(std::u16string_view text) { return toWide(text); }

void paintWelcome(const SettingsState& state, const ScaledPainter& c) {
    const SettingsPalette& p = state.colours;
    const int32_t w = state.logicalWidth, h = state.logicalHeight;
    const int32_t b = w / 2, m = h / 2;
    c.fill(0, 0, w + 1, h + 1, p.background);
    const Box card = welcomeCard(w, h);
    c.roundRect(card.x, card.y, card.width, card.height, 14, p.surface, p.divider);
    c.appIcon(b - 207, m - 145, 52);
    c.text(wide(gPreferences.productName) + L"    /    1.1", b - 140, m - 140, 340, 39, 15, p.mutedText, 600);
    c.text(L"Choose what to remember", b - 207, m - 77, 426, 39, 24, p.text, 600);
    c.text(wide(keepShortcutsTogether(kWelcomeTipBody)), b - 207, m - 26, 418, 94, 15, p.mutedText, 400, DT_WORDBREAK);
    c.text(L"Press F2 any time to change your settings.", b - 207, m + 54, 418, 26, 13, p.mutedText, 400);
}

void paintRows(const SettingsState& state, const ScaledPainter& c) {
    const SettingsPalette& p = state.colours;
    const int32_t h = state.logicalHeight;
    const int32_t left = state.columns.columnLeft, right = state.columns.columnRight;
    const int32_t rowHeight = state.rowHeight();
    const bool highContrast = isHighContrast();
    SavedDcState saved(c.dc);
    IntersectClipRect(c.dc, 0, c.s(128), c.s(state.logicalWidth + 1), c.s(h - 66));
    for (const VisibleRow& row : state.visibleRows) {
        const int32_t top = row.top - state.scroll;
        if (top + rowHeight < 128 || top >= h - 66) continue;
        const SettingItem* item = findSettingItem(row.id);
        if (!item) continue;
        c.roundRect(left, top, right - left, rowHeight, 5, p.surface, highContrast ? p.divider : p.surface);
        const int32_t textWidth = right - left - (isToggleItem(row.id) ? 132 : 214);
        c.text(wide(item->title), left + 17, top + rowHeight / 2 - 22, textWidth, 23,
               scaleTextSize(14, gPreferences.textSize), p.text, 600);
        const std::u16string_view description =
            row.id == settings_id::launch && state.launchManaged ? kManagedElsewhere : item->description;
        c.text(wide(description), left + 17, top + rowHeight / 2 + 2, textWidth, 21, scaleTextSize(12, gPreferences.textSize),
               p.mutedText, 400);
    }
}

void paintSettings(const SettingsState& state, const ScaledPainter& c) {
    const SettingsPalette& p = state.colours;
    const int32_t w = state.logicalWidth, h = state.logicalHeight;
    const int32_t sidebar = state.columns.sidebarWidth;
    const int32_t left = state.columns.columnLeft, right = state.columns.columnRight;
    c.fill(0, 0, w + 1, h + 1, p.background);
    c.fill(0, 0, sidebar, h, p.sidebar);
    c.fill(sidebar, 0, 1, h, p.divider);
    c.text(L"Settings", 20, 62, sidebar - 30, 34, 21, p.text, 600);
    c.appIcon(20, h - 56, 31);
    c.text(wide(gPreferences.productName), 60, h - 57, sidebar - 65, 32, 14, p.text, 600);
    const std::wstring title =
        state.query.empty() ? wide(kSectionNames[static_cast<size_t>(state.section)]) : L"Search results";
    c.text(title, left, 16, right - left, 48, 26, p.text, 600);
    const bool searchFocused = GetFocus() == settingsControl(state, settings_id::search);
    c.roundRect(left, 77, right - left, 38, 7, p.surface, searchFocused ? p.accent : p.divider);
    c.text(L"Search", left + 14, 77, 68, 38, 14, p.mutedText, 600);
    if (state.visibleRows.empty())
        c.text(L"No settings found. Try a shorter search.", left, 143, right - left, 32, 15, p.mutedText, 400);
    paintRows(state, c);
    if (const auto thumb = scrollThumb(state.scroll, state.maxScroll, right, h))
        c.roundRect(thumb->x, thumb->y, thumb->width, thumb->height, 2, p.mutedText);
    c.fill(left, h - 66, right - left, 1, p.divider);
}

// One control's look, in its own client pixels (item state as the button reports it to its owner),
// inside a PaintSession on dc.
void drawSettingsControl(const SettingsState& state, HDC dc, HWND control, int32_t id, int32_t width, int32_t height,
                         UINT itemState) {
    const SettingsPalette& p = state.colours;
    const ScaledPainter c{dc, state.scale};
    const int32_t w = MulDiv(width, 96, state.scale);
    const int32_t h = MulDiv(height, 96, state.scale);
    const SettingsControlKind kind = settingsControlKind(id);
    const bool toggle = isToggleItem(id);
    const bool slider = id == settings_id::glass;
    const bool currentSection = state.query.empty() && id == settings_id::firstSection + state.section;
    const SettingsControlLook look = settingsControlLook(
        p, id, {state.welcomeMode, currentSection, (itemState & ODS_SELECTED) != 0, (itemState & ODS_FOCUS) != 0});

    c.fill(0, 0, w + 1, h + 1, look.surround);
    if (look.focusRing) {
        // A 2-unit ring and a 1-unit gap of the surround, so the ring shows on an accent face too.
        c.roundRect(0, 0, w, h, 8, look.ring);
        c.roundRect(2, 2, w - 4, h - 4, 6, look.surround);
        c.roundRect(3, 3, w - 6, h - 6, 5, look.face, look.outline);
    } else {
        c.roundRect(1, 1, w - 2, h - 2, 6, look.face, look.outline);
    }
    if (currentSection) c.roundRect(2, h / 2 - 8, 3, 16, 2, p.accent);

    if (toggle) {
        const std::wstring value = wide(valueText(id, gPreferences, state.launchWanted));
        const bool on = value == L"On";
        c.text(value, 5, 0, 34, h, 13, p.mutedText, 400);
        if (on)
            c.roundRect(w - 46, h / 2 - 10, 40, 20, 10, p.accent, p.accent);
        else
            c.roundRect(w - 46, h / 2 - 10, 40, 20, 10, p.control, p.mutedText);
        c.roundRect(on ? w - 22 : w - 42, h / 2 - 6, 12, 12, 6, on ? p.onAccent : p.mutedText);
        return;
    }
    if (slider) {
        const int32_t glass = gPreferences.glass;
        c.roundRect(11, h / 2 - 2, 104, 4, 2, p.mutedText);
        c.roundRect(11, h / 2 - 2, glass * 104 / 100, 4, 2, p.accent);
        c.roundRect(glass * 104 / 100 + 5, h / 2 - 6, 12, 12, 6, p.accent);
        c.text(wide(valueText(id, gPreferences, state.launchWanted)), 120, 0, 51, h, 13, p.text, 400);
        return;
    }

    std::wstring text;
    if (kind == SettingsControlKind::Item) {
        text = wide(valueText(id, gPreferences, state.launchWanted));
    } else if (id == settings_id::leave && !state.welcomeMode) {
        text = L"\u2039    " + wide(gPreferences.productName);
    } else {
        wchar_t buffer[90] = {};
        GetWindowTextW(control, buffer, 90);
        text = buffer;
    }
    int32_t leftInset = kind == SettingsControlKind::Navigation ? 15 : 10;
    if (id == settings_id::accent) {
        c.roundRect(11, h / 2 - 6, 12, 12, 6, p.accent);
        leftInset = 31;
    }
    const int32_t rightInset = kind == SettingsControlKind::Item ? 22 : 10;
    const bool strong = id == settings_id::primary || currentSection;
    UINT flags = kTextFlags;
    if (kind == SettingsControlKind::Action) flags |= DT_CENTER;
    c.text(text, leftInset, 0, w - leftInset - rightInset, h, 14, look.label, strong ? 600 : 400, flags);

    if (kind == SettingsControlKind::Item) {
        const int32_t size = std::max(1, c.s(2));
        for (int32_t k = 0; k <= 4; ++k) {
            for (const int32_t x : {w - 20 + k, w - 12 - k}) {
                const RECT rect{c.s(x), c.s(h / 2 - 2 + k), c.s(x) + size, c.s(h / 2 - 2 + k) + size};
                c.fillPixels(rect, p.mutedText);
            }
        }
    }
}

// The buttons as they draw themselves, into the page's bitmap at their places, so that a repaint of
// the page needs no paint cycle of every button window as well. Inside the page's PaintSession.
void drawButtonsIntoPage(const SettingsState& state, HDC dc) {
    for (const SettingsControl& control : state.controls) {
        if (!control.shown || control.id == settings_id::search) continue;
        const LRESULT buttonState = SendMessageW(control.window, BM_GETSTATE, 0, 0);
        UINT itemState = 0;
        if (buttonState & BST_FOCUS) itemState |= ODS_FOCUS;
        if (buttonState & BST_PUSHED) itemState |= ODS_SELECTED;
        if (!IsWindowEnabled(control.window)) itemState |= ODS_DISABLED;
        const int32_t width = control.rect.right - control.rect.left, height = control.rect.bottom - control.rect.top;
        SetViewportOrgEx(dc, control.rect.left, control.rect.top, nullptr);
        IntersectClipRect(dc, 0, 0, width, height);
        drawSettingsControl(state, dc, control.window, control.id, width, height, itemState);
        // The page's context has no clip of its own.
        SelectClipRgn(dc, nullptr);
        SetViewportOrgEx(dc, 0, 0, nullptr);
    }
}

}  // namespace

void paintSettingsWindow(SettingsState& state) {
    const PaintDc paint(state.window);
    RECT client{};
    GetClientRect(state.window, &client);
    if (client.right <= 0 || client.bottom <= 0) return;
    HDC memory = state.backBuffer.ensure(paint.get(), client.right, client.bottom);
    std::optional<MemoryDc> scratch;  // no bitmap (out of GDI memory): laid out all the same, not shown
    {
        HDC dc = memory ? memory : scratch.emplace(paint.get()).get();
        const PaintSession session(dc);
        const ScaledPainter painter{dc, state.scale};
        if (state.welcomeMode)
            paintWelcome(state, painter);
        else
            paintSettings(state, painter);
        drawButtonsIntoPage(state, dc);
    }
    if (!memory) return;
    // The paint context leaves the buttons out (the window clips its children); this one covers them.
    // Only the search field, which draws its own text, is left alone.
    const WindowDc window(state.window, DCX_CACHE | DCX_CLIPSIBLINGS);
    if (!window.get()) return;
    for (const SettingsControl& control : state.controls)
        if (control.shown && control.id == settings_id::search)
            ExcludeClipRect(window.get(), control.rect.left, control.rect.top, control.rect.right, control.rect.bottom);
    BitBlt(window.get(), 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
}

void paintSettingsControl(const SettingsState& state, const DRAWITEMSTRUCT& item) {
    const PaintSession session(item.hDC);
    drawSettingsControl(state, item.hDC, item.hwndItem, static_cast<int32_t>(item.CtlID), item.rcItem.right,
                        item.rcItem.bottom, item.itemState);
}
