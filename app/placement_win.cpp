/*
 * Brings the window up under the pointer's monitor and puts the current preferences into effect.
 * Both work on the stored main window handle, so it must exist first.
 */
#include "app/placement_win.h"

#include "app/page_switch_win.h"
#include "app/window_placement.h"
#include "base/hot_key_state.h"
#include "base/shell_win.h"
#include "base/window_ids.h"
#include "history/clip_list.h"
#include "history/previous_window_win.h"
#include "settings/palette_win.h"
#include "settings/preferences.h"

#include <windows.h>

void showAtTopCenter() {
    showPage(0);
    // Read before this window is raised below, while the user's own window can still be in front.
    rememberPreviousWindow(GetForegroundWindow());

    POINT pointer{};
    GetCursorPos(&pointer);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromPoint(pointer, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;

    // Restored before measuring, since a minimised window's rectangle does not have its normal
    // width, which the centring uses.
    if (IsIconic(gShell.mainWindow)) ShowWindow(gShell.mainWindow, SW_RESTORE);
    RECT window{};
    GetWindowRect(gShell.mainWindow, &window);
    const WindowPosition at = topCentreOfWorkArea({work.left, work.top, work.right, work.bottom}, window.right - window.left);
    SetWindowPos(gShell.mainWindow, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);

    resetListState(true);
    showMainWindow();
}

void applySettings() {
    computePalette(gShell.mainWindow);
    applyWindowEffects(gShell.mainWindow);
    gShell.animationsEnabled = animationsAllowed();
    UnregisterHotKey(gShell.mainWindow, kHotKeyId);  // there may be no registration yet
    // Fails when another program holds the combination; the flag records that, while the caption
    // changes either way.
    gHotKey.hotKeyRegistered = RegisterHotKey(gShell.mainWindow, kHotKeyId, MOD_CONTROL | MOD_ALT | MOD_NOREPEAT,
                                              static_cast<UINT>(gPreferences.hotKeyLetter)) != FALSE;
    gHotKey.hotKeyCaption = hotKeyCaptionFor(gPreferences.hotKeyLetter);
    // The notebook editor takes the new font size and colours before the next paint.
    SendMessageW(gShell.mainWindow, WM_APP_EDITOR_REFRESH, 0, 0);
    invalidateMain();
}
