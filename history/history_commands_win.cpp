#include "history/history_commands_win.h"

#include "base/key_state_win.h"
#include "base/pages.h"
#include "base/shell_win.h"
#include "base/utf16_win.h"
#include "history/capture_state_win.h"
#include "history/clip_commands.h"
#include "history/clip_history.h"
#include "history/clip_list.h"
#include "history/clipboard_capture_win.h"
#include "history/clipboard_io_win.h"
#include "history/paste_back_win.h"
#include "history/top_edge.h"
#include "settings/preference_store_win.h"
#include "settings/preferences.h"
#include "smartpaste/smart_paste_run_win.h"
#include "ui/hit_list.h"
#include "ui/interaction_state.h"
#include "ui/layout_scale.h"
#include "ui/menu_handle_win.h"
#include "ui/widget_text.h"

#include <string>

namespace {

// GetTickCount64 when the pointer was first seen in the top-edge zone; 0 when it is not dwelling.
uint64_t edgeDwellStart = 0;

constexpr wchar_t kHistoryConsent[] =
    L"Save future clipboard copies in memory until expiry or exit? Passwords and other sensitive data can be "
    L"included. Pause before copying secrets. Pins expire on exit. No cloud sync.";
// The shortcut's spaces are non-breaking, so the box never wraps it across two lines.
constexpr wchar_t kPasteBackConsent[] =
    L"Send Ctrl\u00A0+\u00A0V to the window you came from when you select a clip? Check the target before choosing.";
constexpr wchar_t kClearQuestion[] =
    L"Clear all Tarnwell entries including pins? Windows clipboard history is separate.";

void toggleHistory() {
    if (!ensureClipboardListener()) {
        statusText = u"Windows could not start clipboard monitoring.";
        return;
    }
    if (gCapture.historyOn) {
        disableCapture();
        return;
    }
    // Asked every time history is switched on; the answer is never remembered.
    if (!confirmBox(kHistoryConsent)) return;
    enableCapture();
}

void togglePasteBack() {
    if (!gPasteBack.pasteBackOn && !confirmBox(kPasteBackConsent)) return;
    gPasteBack.pasteBackOn = !gPasteBack.pasteBackOn;
}

void clearHistory() {
    if (!confirmBox(kClearQuestion)) return;
    // The clipboard itself is left as it is.
    clearClips(gClipHistory);
    resetListState(true);
    statusText = u"History cleared. Windows clipboard unchanged.";
    dropPendingCapture();
}

POINT historyOptionsMenuPoint() {
    const MenuAnchor anchor = historyOptionsAnchor(currentPage == 0);
    POINT at{gLayout.contentLeft + toPixels(stretchX(anchor.x)), gLayout.contentTop + toPixels(anchor.y)};
    ClientToScreen(gShell.mainWindow, &at);
    return at;
}

void showHistoryOptionsMenu() {
    OwnedMenu menu;
    if (!menu.get()) return;
    for (const HistoryMenuItem& item :
         historyOptionsMenu(gAppSettings.openAtTopEdge, gAppSettings.expiryMinutes, clipCount(gClipHistory) == 0)) {
        if (item.separator) {
            AppendMenuW(menu.get(), MF_SEPARATOR, 0, nullptr);
            continue;
        }
        const std::wstring text = toWide(item.text);
        AppendMenuW(menu.get(),
                    MF_STRING | (item.checked ? MF_CHECKED : MF_UNCHECKED) | (item.greyed ? MF_GRAYED : MF_ENABLED),
                    static_cast<UINT_PTR>(item.id), text.c_str());
    }
    const POINT at = historyOptionsMenuPoint();
    // Unlike the Actions menu, this one leaves modalActive alone: copies made while it is open are
    // still captured and the expiry sweep goes on.
    const int chosen = static_cast<int>(TrackPopupMenu(menu.get(), TPM_RETURNCMD, at.x, at.y, 0, gShell.mainWindow, nullptr));
    menu.reset();

    if (chosen == kMenuOpenAtTopEdge) {
        gAppSettings.openAtTopEdge = !gAppSettings.openAtTopEdge;
        writeAppSetting(L"Edge", gAppSettings.openAtTopEdge ? 1 : 0);  // a failed write still holds for this run
    } else if (chosen == kMenuClearHistory) {
        runClipboardCommand(cmd::clearHistory);
    } else if (isExpiryChoice(chosen)) {
        gAppSettings.expiryMinutes = chosen;
        writeAppSetting(L"Life", static_cast<uint32_t>(chosen));
    }
}

void runRowCommand(int32_t id) {
    const auto position = rowCommandPosition(id, gHitList, gClipHistory);
    if (!position) return;  // the row's clip is gone, or the row was never drawn
    switch (rowActionFor(id)) {
    case RowAction::Use: useClip(*position); break;
    case RowAction::Pin: toggleClipPin(gClipHistory, *position); break;
    case RowAction::Remove: removeClipAt(gClipHistory, *position); break;
    case RowAction::None: break;
    }
}

}  // namespace

void runClipboardCommand(int32_t id) {
    // Row commands need no repaint first: they act on the clip their row showed in the frame last
    // painted, which is what the user chose, or on nothing when that clip has gone since.
    statusText.clear();

    switch (id) {
    case cmd::toggleHistory: toggleHistory(); return;
    case cmd::togglePasteBack: togglePasteBack(); return;
    case cmd::historyOptions: showHistoryOptionsMenu(); return;
    case cmd::clearHistory: clearHistory(); return;
    case cmd::previousListPage:
        if (gList.listPage > 0) --gList.listPage;
        return;
    case cmd::nextListPage:
        // The next paint brings it into range.
        if (gList.listPage < INT32_MAX) ++gList.listPage;
        return;
    case cmd::smartPaste: runSmartPaste(); return;
    default: runRowCommand(id); return;
    }
}

bool pollTopEdge() {
    TopEdgeGateInputs in;
    in.modalActive = gShell.modalActive;
    in.buttonPressed = gInteraction.pressedId != kNoCommand;
    in.mainWindowEnabled = IsWindowEnabled(gShell.mainWindow) != FALSE;
    in.notebookShown = currentPage == 1;
    in.openAtTopEdge = gAppSettings.openAtTopEdge;
    in.historyOn = gCapture.historyOn;
    in.mainWindowInFront = GetForegroundWindow() == gShell.mainWindow;
    const TopEdgeGate gate = topEdgeGate(in);
    if (gate == TopEdgeGate::Nothing) return false;

    if (removeExpiredClips(gClipHistory, GetTickCount64(), gAppSettings.expiryMinutes)) {
        forgetVisibleClips(gList);
        if (currentPage == 0) gInteraction.selectedId = kNoCommand;
        invalidateMain();
    }
    if (gate == TopEdgeGate::SweepOnly) return false;

    POINT pointer{};
    if (!GetCursorPos(&pointer)) return false;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    if (!GetMonitorInfoW(MonitorFromPoint(pointer, MONITOR_DEFAULTTONEAREST), &monitor)) return false;
    const RECT& m = monitor.rcMonitor;  // the full monitor, not its work area
    const bool inZone = inTopEdgeZone({pointer.x, pointer.y}, {m.left, m.top, m.right, m.bottom},
                                      GetAsyncKeyState(VK_LBUTTON));
    return advanceTopEdgeDwell(edgeDwellStart, inZone, GetTickCount64());
}

bool routeClipboardPageKey(UINT message, WPARAM wParam, LPARAM lParam) {
    if (currentPage != 0) return false;
    if (message == WM_KEYDOWN) {
        if (wParam == 'V' && ctrlDown() && shiftDown()) {
            if (!isAutoRepeat(lParam)) {
                restoreIfMinimised();
                runClipboardCommand(cmd::smartPaste);
                invalidateMain();
            }
            return true;
        }
        if (wParam == VK_ESCAPE) {
            if (gList.searchText.empty()) ShowWindow(gShell.mainWindow, SW_MINIMIZE);
            gList.searchText.clear();
            invalidateMain();
            return true;
        }
        if (wParam >= '1' && wParam <= '9' && ctrlDown()) {
            if (!isAutoRepeat(lParam)) {
                UpdateWindow(gShell.mainWindow);  // gList.visibleClips as last drawn
                const auto digit = static_cast<int32_t>(wParam - '0');
                if (const auto position = clipForDigit(digit, gList.visibleClips, clipCount(gClipHistory))) useClip(*position);
            }
            invalidateMain();
            return true;
        }
        return false;
    }
    if (message == WM_CHAR) {
        switch (editSearchText(gList.searchText, static_cast<char16_t>(wParam), gInteraction.selectedId >= 0)) {
        case SearchKey::NotHandled: return false;
        case SearchKey::Dropped: return true;
        case SearchKey::Changed:
            gInteraction.selectedId = kNoCommand;
            gList.listPage = 0;
            invalidateMain();
            return true;
        }
    }
    return false;
}
