#include "settings/settings_layout_win.h"

#include "base/utf16_win.h"
#include "settings/palette_win.h"
#include "settings/preferences.h"

#include <algorithm>

namespace {

int32_t scaled(const SettingsState& state, int32_t v) { return MulDiv(v, state.scale, 96); }

void placeControl(const SettingsState& state, int32_t id, const Box& box, bool show) {
    HWND control = settingsControl(state, id);
    if (!control) return;
    if (!show) {
        ShowWindow(control, SW_HIDE);
        return;
    }
    const int32_t left = scaled(state, box.x), top = scaled(state, box.y);
    SetWindowPos(control, nullptr, left, top, scaled(state, box.x + box.width) - left,
                 scaled(state, box.y + box.height) - top, SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOZORDER);
    // No repaint here: the layout pass ends by invalidating the window with all its controls.
}

void hideControl(const SettingsState& state, int32_t id) { placeControl(state, id, {}, false); }

// Setting a button's text repaints it; skip that when the text is already right.
void setControlText(const SettingsState& state, int32_t id, const std::wstring& text) {
    HWND control = settingsControl(state, id);
    if (!control) return;
    wchar_t current[128] = {};
    GetWindowTextW(control, current, 128);
    if (text != current) SetWindowTextW(control, text.c_str());
}

void renewColoursAndFont(SettingsState& state) {
    state.colours = currentSettingsPalette();
    state.surfaceBrush = Brush(CreateSolidBrush(state.colours.surface));
    Font font(CreateFontW(-scaled(state, 14), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                          OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH, L"Segoe UI"));
    // The field takes the new font before the old one is deleted.
    if (HWND field = settingsControl(state, settings_id::search))
        SendMessageW(field, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), TRUE);
    state.fieldFont = std::move(font);
}

void layoutWelcome(const SettingsState& state) {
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

HWND settingsControl(const SettingsState& state, int32_t id) { return state.window ? GetDlgItem(state.window, id) : nullptr; }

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
    RedrawWindow(state.window, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}
