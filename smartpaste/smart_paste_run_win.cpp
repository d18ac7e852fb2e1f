#include "smartpaste/smart_paste_run_win.h"

#include "base/shell_win.h"
#include "history/clipboard_capture_win.h"
#include "history/clipboard_guard_win.h"
#include "history/clipboard_io_win.h"
#include "history/paste_back_win.h"
#include "history/previous_window_win.h"
#include "smartpaste/char_class.h"
#include "smartpaste/smart_paste_dialog_layout.h"
#include "smartpaste/smart_paste_dialog_win.h"
#include "ui/widget_text.h"


namespace {

constexpr UINT kSmartPastePasteDelayMs = 155;

void show(std::u16string_view message) {
    statusText = message;
    invalidateMain();
}

// Puts the chosen form on the clipboard unless someone else copied since `start`. The message it
// leaves is the run's outcome; true when the clipboard now holds the form.
bool writeChosenForm(const SmartPasteOption& option, DWORD start) {
    const size_t bytes = (option.text.size() + 1) * sizeof(char16_t);  // with the terminating NUL
    switch (writeOwnClipboardBlock(CF_UNICODETEXT, option.text.c_str(), bytes, start)) {
    case ClipboardWrite::NotPrepared:
        show(kNoClipboardMemoryMessage);
        return false;
    case ClipboardWrite::NotOpened:
        show(u"Clipboard busy. Try again.");
        return false;
    case ClipboardWrite::ChangedMeanwhile:
        // The user copied something else while the dialog was open; that copy stays.
        show(u"Clipboard changed. Your new copy was kept.");
        return false;
    case ClipboardWrite::Failed:
        show(u"Windows could not set the clipboard.");
        return false;
    case ClipboardWrite::Written:
        break;
    }
    show(copiedMessage(option.label));
    return true;
}

}  // namespace

void runSmartPaste() {
    // Another modal window of the program runs its own loop (the main window is disabled under a
    // message box or this very dialog): a second one must not open.
    if (modalScreenOpen()) return;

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

    gPasteBack.target = run.target;
    armPasteBack(run.target.topWindow, run.target.processId, kSmartPastePasteDelayMs);
}
