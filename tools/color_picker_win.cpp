/*
 * Counts down on a one-second timer of the main window, then copies the colour under the pointer.
 * Each tick goes through advancePicker, whose step decides whether to repaint, sample or just kill
 * the timer.
 */
#include "tools/color_picker_win.h"

#include "base/shell_win.h"
#include "history/clipboard_io_win.h"
#include "tools/color_picker.h"

#include <windows.h>

namespace {

constexpr UINT kPickerPeriodMs = 1000;

void sampleUnderPointer() {
    POINT at{};
    if (!GetCursorPos(&at)) return;
    HDC screen = GetDC(nullptr);
    if (!screen) return;
    const COLORREF pixel = GetPixel(screen, at.x, at.y);
    ReleaseDC(nullptr, screen);
    // Unreadable (a secure desktop, for one): the last colour and the clipboard stay as they are.
    if (pixel == CLR_INVALID) return;
    gColorPicker.pickedColorText = colorText(GetRValue(pixel), GetGValue(pixel), GetBValue(pixel));
    writeClipboardText(gColorPicker.pickedColorText);
}

}  // namespace

void startColorPicker() {
    gColorPicker.pickerCountdown = kPickerSeconds;
    // Setting the same timer id again replaces the running timer, so a restart gets the full three
    // ticks.
    SetTimer(gShell.mainWindow, PickerCountdownTimer, kPickerPeriodMs, nullptr);
}

void onPickerTimer() {
    switch (advancePicker(gColorPicker.pickerCountdown)) {
    case PickerStep::Stale:
        KillTimer(gShell.mainWindow, PickerCountdownTimer);
        return;
    case PickerStep::Repaint:
        break;
    case PickerStep::Sample:
        KillTimer(gShell.mainWindow, PickerCountdownTimer);
        sampleUnderPointer();
        break;
    }
    invalidateMain();
}

void stopColorPicker() {
    // KillTimer leaves WM_TIMER messages already queued, so this zero is what makes them stale.
    gColorPicker.pickerCountdown = 0;
    if (gShell.mainWindow) KillTimer(gShell.mainWindow, PickerCountdownTimer);
}
