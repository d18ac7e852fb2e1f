#include "app/commands_win.h"

#include "app/page_switch_win.h"
#include "app/placement_win.h"
#include "app/tool_commands_win.h"
#include "base/command_ids.h"
#include "base/pages.h"
#include "base/shell_win.h"
#include "settings/open_settings_win.h"
#include "settings/palette_win.h"
#include "settings/preference_store_win.h"
#include "settings/preferences.h"
#include "tools/note_editor_win.h"
#include "ui/frame_win.h"

#include <windows.h>

namespace {

// Command 882: the stored choice flips even where the window is too narrow for a wide rail.
void toggleRail() {
    gAppSettings.narrowRail = !gAppSettings.narrowRail;
    writeAppSetting(L"Narrow", gAppSettings.narrowRail ? 1 : 0);  // a failed write is silent
    RECT client{};
    GetClientRect(gShell.mainWindow, &client);
    // Synchronous: the layout pass and the repaint follow from this WM_SIZE.
    SendMessageW(gShell.mainWindow, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
}

}  // namespace

void openSettingsOverMain(bool welcome) {
    bool saved = false;
    {
        ModalScope modal;
        // The settings window lies over the page: the note's editor must not paint over it or
        // take its keys meanwhile.
        coverNoteEditor(true);
        saved = openSettings(gShell.mainWindow, welcome);
        coverNoteEditor(false);
    }
    if (saved) {
        applySettings();
        return;
    }
    // The palette and the animations flag follow the restored choices and the current state of
    // Windows, whatever changed while the window was open.
    computePalette(gShell.mainWindow);
    gShell.animationsEnabled = animationsAllowed();
    // The editor may have taken a previewed brush or text size meanwhile (a resize or a change of
    // Windows' appearance refreshes it); it follows the restored choices before the next paint.
    SendMessageW(gShell.mainWindow, WM_APP_EDITOR_REFRESH, 0, 0);
    invalidateMain();
}

void welcomeAtFirstStart() {
    if (welcomeDue()) openSettingsOverMain(true);
}

void dispatchCommand(int32_t id) {
    switch (routeCommand(id)) {
    case CommandRoute::ToggleRail:
        toggleRail();
        return;
    case CommandRoute::ActionsMenu:
        if (const CommandId chosen = showActionsMenu(); chosen != kNoCommand) dispatchCommand(chosen);
        return;
    case CommandRoute::Settings:
        openSettingsOverMain(false);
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
