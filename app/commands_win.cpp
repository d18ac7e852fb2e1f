#include "app/commands_win.h"

#include "app/main_window_win.h"
#include "app/pages.h"
#include "app/shell_state_win.h"
#include "settings/preference_store_win.h"
#include "tools/color_picker_win.h"
#include "tools/note_editor_win.h"
#include "tools/qr_view_win.h"
#include "tools/tool_commands_win.h"
#include "settings/preferences.h"
#include "ui/frame_win.h"
#include "ui/interaction_state.h"
#include "ui/widget_text.h"

#include <windows.h>

namespace {

// Command 882: the stored choice flips even where the window is too narrow for a wide rail.
void toggleRail() {
    gAppSettings.narrowRail = !gAppSettings.narrowRail;
    writeAppSetting(L"Narrow", gAppSettings.narrowRail ? 1 : 0);  // a failed write is silent
    RECT client{};
    GetClientRect(gMainWindow, &client);
    // Synchronous: the layout pass and the repaint follow from this WM_SIZE.
    SendMessageW(gMainWindow, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
}

void showPage(int32_t page) {
    gInteraction.hoveredId = kNoCommand;
    statusText.clear();
    currentPage = page;
    gInteraction.selectedId = kNoCommand;
    repaintStart = GetTickCount64();
    SetTimer(gMainWindow, RepaintTimer, kRepaintPeriodMs, nullptr);
    onPageChanged(currentPage);
    invalidateMain();
}

}  // namespace

void dispatchCommand(int32_t id) {
    switch (routeCommand(id)) {
    case CommandRoute::ToggleRail:
        toggleRail();
        return;
    case CommandRoute::ActionsMenu:
        showActionsMenu();
        return;
    case CommandRoute::Settings:
        // The settings window does not exist yet.
        return;
    case CommandRoute::ShowPage:
        showPage(id - cmd::firstPage);
        return;
    case CommandRoute::Tool:
        runToolCommand(id);
        invalidateMain();
        return;
    }
}

void onPageChanged(int32_t page) {
    discardQr();
    stopColorPicker();
    showNoteEditorForPage(page);
}
