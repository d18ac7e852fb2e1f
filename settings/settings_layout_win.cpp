#include "settings/settings_layout_win.h"

#include "base/utf16_win.h"
#include "settings/palette_win.h"
#include "settings/preferences.h"

#include <algorithm>

namespace {

int32_t scaled(const SettingsState& state, int32_t v) { return MulDiv(v, state.scale, 96); }

// Every control is recorded as it is made, so this is the one lookup.
const SettingsControl* findControl(const SettingsState& state, int32_t id) {
    for (const SettingsControl& control : state.controls)
        if (control.id == id) return &control;
    return nullptr;
}
SettingsControl* controlRecord(SettingsState& state, int32_t id) {
    return const_cast<SettingsControl*>(findControl(state, id));
}

// Buttons are placed without a repaint of their own: the layout pass ends by repainting the window,
// which draws every button with it. The search field draws its own text, so it repaints as it moves.
void placeControl(SettingsState& state, int32_t id, const Box& box, bool show) {
    SettingsControl* control = controlRecord(state, id);
    if (!control || !control->window) return;
    if (!show) {
        if (control->shown) ShowWindow(control->window, SW_HIDE);
        control->shown = false;
        return;
    }
    const int32_t left = scaled(state, box.x), top = scaled(state, box.y);
    const RECT rect{left, top, scaled(state, box.x + box.width), scaled(state, box.y + box.height)};
    if (control->shown && EqualRect(&rect, &control->rect)) return;
    UINT flags = SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOZORDER;
    if (id != settings_id::search) flags |= SWP_NOREDRAW;
    SetWindowPos(control->window, nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, flags);
    control->rect = rect;
    control->shown = true;
    // The field sets its margins from its font and its width, so it takes the font again at a new size.
    if (id == settings_id::search && state.fieldFont.get())
        SendMessageW(control->window, WM_SETFONT, reinterpret_cast<WPARAM>(state.fieldFont.get()), TRUE);
}

void hideControl(SettingsState& state, int32_t id) { placeControl(state, id, {}, false); }

// Setting a button's text repaints it; skip that when the text is already right.
void setControlText(const SettingsState& state, int32_t id, const std::wstring& text) {
    HWND control = settingsControl(state, id);
    if (!control) return;
    wchar_t current[128] = {};
    GetWindowTextW(control, current, 128);
    if (text != current) SetWindowTextW(control, text.c_str());
}

// The colours, the field's brush and its font change only with the palette and the scale.
void renewColoursAndFont(SettingsState& state) {
    const SettingsPalette colours = currentSettingsPalette();
    if (!state.surfaceBrush.get() || !(colours == state.colours)) {
        state.colours = colours;
        state.surfaceBrush = Brush(CreateSolidBrush(state.colours.surface));
        // The field paints itself in these colours; the page's repaint does not reach it.
        if (HWND field = settingsControl(state, settings_id::search)) InvalidateRect(field, nullptr, TRUE);
    }
    if (state.fieldFont.get() && state.fieldFontScale == state.scale) return;
    Font font(CreateFontW(-scaled(state, 14), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                          OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH, L"Segoe UI"));
    // The field takes the new font before the old one is deleted.
    if (HWND field = settingsControl(state, settings_id::search))
        SendMessageW(field, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), TRUE);
    state.fieldFont = std::move(font);
    state.fieldFontScale = state.scale;
}

void layoutWelcome(SettingsState& state) {
    const WelcomeBoxes boxes = welcomeBoxes(state.logicalWidth, state.logicalHeight);
    placeControl(state, settings_id::primary, boxes.primary, true);
    placeControl(state, settings_id::personalize, boxes.personalize, true);
    placeControl(state, settings_id::leave, boxes.leave, true);
    for (int32_t id : {settings_id::resetSection, settings_id::cancel, settings_id::search}) hideControl(state, id);
    for (int32_t i = 0; i < kSectionCount; ++i) hideControl(state, settings_id::firstSection + i);
    for (const SettingItem& item : kSettingItems) hideControl(state, item.id);
}

void layoutSettingsPage(SettingsState& state) {
    const int32_t h = state.logicalHeight;
    hideControl(state, settings_id::personalize);
    setControlText(state, settings_id::primary, L"Save changes");
    setControlText(state, settings_id::leave, L"Back");
    const SettingsPageBoxes boxes = settingsPageBoxes(state.columns, h);
    placeControl(state, settings_id::leave, boxes.leave, true);
    placeControl(state, settings_id::search, boxes.search, true);
    for (int32_t i = 0; i < kSectionCount; ++i)
        placeControl(state, settings_id::firstSection + i, boxes.sections[i], true);
    placeControl(state, settings_id::primary, boxes.primary, true);
    placeControl(state, settings_id::cancel, boxes.cancel, true);
    placeControl(state, settings_id::resetSection, boxes.reset, state.query.empty());

    const int32_t rowHeight = state.rowHeight();
    state.visibleRows = settingsVisibleRows(state.query, state.section, rowHeight);
    state.maxScroll = settingsMaxScroll(state.visibleRows, rowHeight, h);
    state.scroll = clampScroll(state.scroll, state.maxScroll);

    for (const SettingItem& item : kSettingItems) {
        const auto row = std::find_if(state.visibleRows.begin(), state.visibleRows.end(),
                                      [&](const VisibleRow& r) { return r.id == item.id; });
        std::optional<Box> box;
        if (row != state.visibleRows.end())
            box = itemControlBox(item.id, row->top, rowHeight, state.scroll, state.columns.columnRight, h);
        if (!box) {
            hideControl(state, item.id);
            continue;
        }
        setControlText(state, item.id, toWide(itemControlText(item.id, gPreferences, state.launchWanted)));
        if (item.id == settings_id::launch) EnableWindow(settingsControl(state, item.id), !state.launchManaged);
        placeControl(state, item.id, *box, true);
    }
}

}  // namespace

HWND settingsControl(const SettingsState& state, int32_t id) {
    const SettingsControl* control = findControl(state, id);
    return control ? control->window : nullptr;
}

void layoutSettings(SettingsState& state) {
    if (!state.controlsReady || !state.window) return;
    RECT client{};
    GetClientRect(state.window, &client);
    if (client.right <= 0 || client.bottom <= 0) return;
    state.scale = settingsScale(static_cast<int32_t>(GetDpiForWindow(state.window)), client.right, client.bottom);
    state.logicalWidth = MulDiv(client.right, 96, state.scale);
    state.logicalHeight = MulDiv(client.bottom, 96, state.scale);
    state.columns = settingsColumns(state.logicalWidth);
    renewColoursAndFont(state);
    if (state.welcomeMode)
        layoutWelcome(state);
    else
        layoutSettingsPage(state);
    // The page draws the buttons too, so they need no repaint of their own.
    RedrawWindow(state.window, nullptr, nullptr, RDW_INVALIDATE | RDW_NOCHILDREN);
}
