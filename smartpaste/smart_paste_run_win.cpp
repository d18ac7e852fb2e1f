#include "smartpaste/smart_paste_run_win.h"

#include "app/previous_window_win.h"
#include "app/shell_win.h"
#include "history/capture_state_win.h"
#include "history/clipboard_capture_win.h"
#include "history/clipboard_guard_win.h"
#include "history/clipboard_io_win.h"
#include "history/paste_back_win.h"
#include "smartpaste/char_class.h"
#include "smartpaste/smart_paste_dialog_layout.h"
#include "smartpaste/smart_paste_dialog_win.h"
#include "ui/widget_text.h"

#include <cstring>

namespace {

constexpr UINT kSmartPastePasteDelayMs = 155;

void show(std::u16string_view message) {
    statusText = message;
    invalidateMain();
}

// Puts the chosen form on the clipboard unless someone else copied since `start`. The message it
// leaves is the run's outcome; true when the clipboard now holds the form.
bool writeChosenForm(const SmartPasteOption& option, DWORD start) {
    const size_t bytes = (option.text.size() + 1) * sizeof(char16_t);
    OwnedGlobalBlock block(bytes);  // freed on every path that does not hand it to the clipboard
    {
        const GlobalLockGuard lock(block.get());
        if (!lock.data()) {
            show(u"Could not allocate clipboard memory.");
            return false;
        }
        std::memcpy(lock.data(), option.text.c_str(), bytes);
    }

    ClipboardGuard clipboard(gShell.mainWindow);
    if (!clipboard.isOpen()) {
        show(u"Clipboard busy. Try again.");
        return false;
    }
    if (GetClipboardSequenceNumber() != start) {
        // The user copied something else while the dialog was open; that copy stays.
        show(u"Clipboard changed. Your new copy was kept.");
        return false;
    }
    const bool written = EmptyClipboard() && SetClipboardData(CF_UNICODETEXT, block.get()) != nullptr;
    // From here on the clipboard owns the block.
    if (written) block.handOver();
    // Read after closing: Wine counts the change again when the clipboard is closed, and a number
    // read earlier would let capture take this write for someone else's copy.
    clipboard.close();
    ownWriteSequence = GetClipboardSequenceNumber();
    if (!written) {
        show(u"Windows could not set the clipboard.");
        return false;
    }
    show(copiedMessage(option.label));
    return true;
}

}  // namespace

void runSmartPaste() {
    // Another modal window of the program runs its own loop (the main window is disabled under a
    // message box or this very dialog): a second one must not open.
    if (gShell.modalActive || !IsWindowEnabled(gShell.mainWindow)) return;

    const DWORD start = GetClipboardSequenceNumber();
    if (start == 0) return show(u"Clipboard busy. Try again.");
    bool protectedItem = false;
    {
        ClipboardGuard clipboard(gShell.mainWindow);
        if (!clipboard.isOpen()) return show(u"Clipboard busy. Try again.");
        protectedItem = isProtectedClipboardItem();
    }
    if (protectedItem) return show(u"Smart Paste skipped a protected clipboard item.");

    const std::u16string text = readClipboardText();
    if (GetClipboardSequenceNumber() != start) return show(u"Clipboard changed. Open Smart Paste again.");

    SmartPasteRun run;
    run.offer = buildSmartPasteOffer(text, runtimeCharClass());
    run.target = capturePasteTarget(gPreviousWindow.window, gPreviousWindow.processId);
    if (run.offer.options.empty()) return show(u"Copy ordinary, non-sensitive text first (up to 128K).");

    const int32_t result = [&run] {
        ModalScope modal;
        return showSmartPasteDialog(run);
    }();
    run.dialogFont.reset();
    run.backgroundBrush.reset();
    run.surfaceBrush.reset();

    if (result != kSmartPasteCopy && result != kSmartPastePasteBack) return show(dialogEndedMessage(result));
    if (result == kSmartPastePasteBack && !isPasteTargetValid(run.target)) {
        return show(u"Destination changed. Nothing was sent.");
    }
    const SmartPasteOption& option = run.offer.options[static_cast<size_t>(run.selected)];
    if (!writeChosenForm(option, start) || result != kSmartPastePasteBack) return;

    gPasteTarget = run.target;
    armPasteBack(run.target.topWindow, run.target.processId, kSmartPastePasteDelayMs);
}
