#include "app/main_window_win.h"
#include "app/placement_win.h"

#include "app/input_routing_win.h"
#include "app/startup_win.h"
#include "app/window_paint_win.h"
#include "base/command_ids.h"
#include "base/shell_win.h"
#include "base/window_ids.h"
#include "history/clipboard_capture_win.h"
#include "history/history_commands_win.h"
#include "history/paste_back_win.h"
#include "history/previous_window_win.h"
#include "settings/palette_win.h"
#include "settings/preferences.h"
#include "tools/color_picker_win.h"
#include "tools/note_editor_win.h"
#include "tools/notebook_win.h"
#include "ui/accessibility_win.h"
#include "ui/kept_drawings_win.h"
#include "ui/layout_scale.h"

namespace {

void onRepaintTick(HWND window) {
    if (!gShell.animationsEnabled || GetTickCount64() - gShell.repaintStart >= kRepaintBurstMs) KillTimer(window, RepaintTimer);
    invalidateMain();
}

// The layout pass reads the DPI of the window the message is for: the first WM_SIZE arrives during
// CreateWindowExW, before the main window handle is stored.
void onSize(HWND window, LPARAM lParam) {
    updateLayout(gLayout, static_cast<int32_t>(GetDpiForWindow(window)), LOWORD(lParam), HIWORD(lParam),
                 gAppSettings.narrowRail);
    invalidateMain();
}

void onAppearanceChanged(HWND window) {
    gShell.animationsEnabled = animationsAllowed();
    computePalette(window);
    // Kept labels carry the text smoothing they were drawn with (ClearType on or off, its order of
    // colours), which no key of theirs shows.
    releaseKeptDrawings();
    invalidateMain();
}

LRESULT handleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_DESTROY:
        releaseOnDestroy();
        releasePaintResources();
        UnregisterHotKey(window, kHotKeyId);
        PostQuitMessage(0);
        return 0;
    case WM_SIZE:
        if (wParam != SIZE_MINIMIZED) onSize(window, lParam);
        return 0;
    case WM_PAINT:
        paintMainWindow(window);
        return 0;
    case WM_CLOSE:
        DestroyWindow(window);
        return 0;
    case WM_ERASEBKGND:
        return 1;  // the paint covers every pixel
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:
    case WM_THEMECHANGED:
        onAppearanceChanged(window);
        return 0;
    case WM_SETCURSOR:
        if (onSetCursor(lParam)) return TRUE;
        return DefWindowProcW(window, message, wParam, lParam);
    case WM_GETMINMAXINFO: {
        auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
        info->ptMinTrackSize = {kMinTrackWidth, kMinTrackHeight};
        return 0;
    }
    case WM_TIMER:
        if (wParam == EdgePollTimer && pollTopEdge()) showAtTopCenter();
        if (wParam == RepaintTimer) onRepaintTick(window);
        return 0;
    case WM_HOTKEY:
        // The hot-key id is not examined: the window registers only one.
        showAtTopCenter();
        invalidateMain();
        return 0;
    case WM_KEYDOWN:
        onKeyDown(wParam, lParam);
        return 0;
    case WM_MOUSEMOVE:
        onMouseMove(lParam);
        return 0;
    case WM_LBUTTONDOWN:
        onLeftButtonDown(window, lParam);
        return 0;
    case WM_LBUTTONUP:
        onLeftButtonUp(lParam);
        return 0;
    case WM_CAPTURECHANGED:
        onCaptureChanged();
        return 0;
    case WM_CTLCOLOREDIT:
        if (HBRUSH brush = noteEditorColours(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam)))
            return reinterpret_cast<LRESULT>(brush);
        return DefWindowProcW(window, message, wParam, lParam);
    case WM_DPICHANGED: {
        const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(window, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER);
        return 0;
    }
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace

bool preRouteMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (handleNoteMessage(message, wParam, lParam)) return true;
    if (takeSpaceOfRunCommand(message, wParam)) return true;
    // lParam is the window that lost the activation to this one; the message goes on.
    if (message == WM_ACTIVATE && LOWORD(wParam) != WA_INACTIVE) rememberPreviousWindow(reinterpret_cast<HWND>(lParam));
    // Capture: timer 42 and WM_CLIPBOARDUPDATE. No check between their two places in the order
    // takes either message, so one call here routes both.
    if (routeCaptureMessage(message, wParam)) return true;
    // Unsaved note changes: the question may keep the window open.
    if (message == WM_CLOSE && !confirmCloseWithNote()) return true;
    if (message == WM_TIMER && wParam == PickerCountdownTimer) {
        onPickerTimer();
        return true;
    }
    if (routeOtherPageKey(message, wParam)) return true;
    if (message == WM_TIMER && wParam == PasteBackTimer) {
        sendPasteKeys();
        return true;
    }
    if (routeClipboardPageKey(message, wParam, lParam)) return true;
    return false;
}

LRESULT CALLBACK mainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (LRESULT result = 0; routeAccessibilityMessage(window, message, wParam, lParam, result)) return result;
    if (gShell.mainWindow) {
        if (routeFunctionKey(message, wParam, lParam)) return 0;
        if (message == WM_HOTKEY && modalScreenOpen()) return 0;
        if (preRouteMessage(message, wParam, lParam)) return 0;
    } else if (message == WM_HOTKEY && (gShell.modalActive)) {
        return 0;
    }
    return handleMessage(window, message, wParam, lParam);
}
