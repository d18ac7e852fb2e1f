#include "app/placement_win.h"

#include "app/command_ids.h"
#include "app/commands_win.h"
#include "app/hot_key_state.h"
#include "app/main_window_win.h"
#include "app/previous_window_win.h"
#include "app/shell_state_win.h"
#include "app/window_placement.h"
#include "history/clip_list.h"
#include "settings/palette_win.h"
#include "settings/preferences.h"

#include <windows.h>

namespace {
constexpr int kHotKeyId = 1;
}

void showAtTopCenter() {
    dispatchCommand(cmd::firstPage);
    rememberPreviousWindow(GetForegroundWindow());

    POINT pointer{};
    GetCursorPos(&pointer);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromPoint(pointer, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;

    if (IsIconic(gMainWindow)) ShowWindow(gMainWindow, SW_RESTORE);
    RECT window{};
    GetWindowRect(gMainWindow, &window);
    const WindowPosition at = topCentreOfWorkArea({work.left, work.top, work.right, work.bottom}, window.right - window.left);
    SetWindowPos(gMainWindow, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);

    listPage = 0;
    searchText.clear();
    showMainWindow();
}

void applySettings() {
    computePalette(gMainWindow);
    applyWindowEffects(gMainWindow);
    animationsEnabled = animationsAllowed();
    UnregisterHotKey(gMainWindow, kHotKeyId);  // there may be no registration yet
    gHotKey.hotKeyRegistered = RegisterHotKey(gMainWindow, kHotKeyId, MOD_CONTROL | MOD_ALT | MOD_NOREPEAT,
                                              static_cast<UINT>(gPreferences.hotKeyLetter)) != FALSE;
    gHotKey.hotKeyCaption = hotKeyCaptionFor(gPreferences.hotKeyLetter);
    // The notebook editor takes the new font size and colours before the next paint.
    SendMessageW(gMainWindow, WM_APP_EDITOR_REFRESH, 0, 0);
    invalidateMain();
}
