#include "app/input_routing_win.h"

#include "app/commands_win.h"
#include "app/key_routing.h"
#include "base/key_state_win.h"
#include "base/pages.h"
#include "base/shell_win.h"
#include "tools/qr_view_win.h"
#include "ui/hit_list.h"
#include "ui/interaction_state.h"
#include "ui/layout_scale.h"

#include <windowsx.h>

namespace {

// A Space key press just ran the keyboard-selected command.
bool spaceRanCommand = false;

// The low and high 16 bits of lParam as signed pixels, then content coordinates.
int32_t regionUnderPointer(LPARAM lParam) { return hitTest(toContentPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))); }

}  // namespace

bool routeFunctionKey(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_KEYDOWN && message != WM_SYSKEYDOWN) return false;
    const auto key = functionKey(static_cast<int32_t>(wParam), gShell.modalActive, isAutoRepeat(lParam));
    if (!key) return false;
    // Neither key reaches DefWindowProcW, so F10 does not enter the system menu mode.
    if (key->command != kNoCommand) {
        restoreIfMinimised();
        dispatchCommand(key->command);
    }
    return true;
}

void onMouseMove(LPARAM lParam) {
    const int32_t id = regionUnderPointer(lParam);
    if (id == gInteraction.hoveredId) return;
    gInteraction.hoveredId = id;
    invalidateMain();
}

void onLeftButtonDown(HWND window, LPARAM lParam) {
    SetFocus(window);
    const int32_t id = regionUnderPointer(lParam);
    gInteraction.pressedId = id;
    gInteraction.selectedId = id;  // a click on empty space clears the keyboard selection
    SetCapture(window);
    invalidateMain();
}

void onLeftButtonUp(LPARAM lParam) {
    const int32_t pressed = gInteraction.pressedId;
    gInteraction.pressedId = kNoCommand;
    ReleaseCapture();
    if (const auto id = clickCommand(pressed, regionUnderPointer(lParam))) dispatchCommand(*id);
    invalidateMain();
}

void onCaptureChanged() {
    gInteraction.pressedId = kNoCommand;
    invalidateMain();
}

void onKeyDown(WPARAM wParam, LPARAM lParam) {
    const auto key = static_cast<int32_t>(wParam);
    if (key == vk::tab) {
        if (const auto next = tabSelection(gHitList, gInteraction.selectedId, shiftDown())) {
            gInteraction.selectedId = *next;
            invalidateMain();
        }
    } else if (key == vk::enter || key == vk::space) {
        if (const auto id = keyboardRunCommand(gHitList, gInteraction.selectedId, isAutoRepeat(lParam))) {
            // Set before running: a command that opens a message box or menu meets the queued
            // character in that nested loop.
            spaceRanCommand = key == vk::space;
            dispatchCommand(*id);
            invalidateMain();
        }
    } else if (const auto page = pageKeyCommand(key, currentPage)) {
        dispatchCommand(*page);
    }
}

bool takeSpaceOfRunCommand(UINT message, WPARAM wParam) {
    if (message != WM_CHAR || !spaceRanCommand) return false;
    spaceRanCommand = false;
    return wParam == L' ';
}

bool routeOtherPageKey(UINT message, WPARAM wParam) {
    if (currentPage == 0) return false;
    if (message == WM_KEYDOWN && wParam == VK_ESCAPE) {
        // The QR view closes first; the next Esc goes to the Clipboard page.
        if (qrShown())
            discardQr();
        else
            dispatchCommand(pageCommand(0));
        invalidateMain();
        return true;
    }
    return message == WM_CHAR;
}

bool onSetCursor(LPARAM lParam) {
    if (LOWORD(lParam) != HTCLIENT) return false;
    SetCursor(LoadCursorW(nullptr, gInteraction.hoveredId >= 0 ? IDC_HAND : IDC_ARROW));
    return true;
}
