#include "history/clipboard_io_win.h"

#include "app/previous_window_win.h"
#include "app/shell_win.h"
#include "history/capture_state_win.h"
#include "history/clip_history.h"
#include "history/clipboard_guard_win.h"
#include "history/clipboard_text.h"
#include "history/paste_back_win.h"
#include "history/paste_guard.h"
#include "ui/widget_text.h"

#include <cstring>

namespace {

enum class PutResult {
    NotPrepared,  // the block could not be allocated or locked; nothing was tried
    NotOpened,    // another program holds the clipboard
    Failed,       // opened, but it could not be emptied or the block was refused
    Written,
};

// Replaces the whole clipboard with one block of `format` and records the write as the
// program's own, so capture skips it.
PutResult putClipboardBlock(UINT format, const void* bytes, size_t size) {
    OwnedGlobalBlock block(size);
    if (!block.get()) return PutResult::NotPrepared;
    {
        GlobalLockGuard lock(block.get());
        if (!lock.data()) return PutResult::NotPrepared;
        if (size > 0) std::memcpy(lock.data(), bytes, size);
    }
    ClipboardGuard clipboard(gShell.mainWindow);
    if (!clipboard.isOpen()) return PutResult::NotOpened;
    const bool written = EmptyClipboard() && SetClipboardData(format, block.get()) != nullptr;
    // Ownership hand-off: once SetClipboardData accepted it, the clipboard frees the block.
    if (written) block.handOver();
    clipboard.close();
    ownWriteSequence = GetClipboardSequenceNumber();
    return written ? PutResult::Written : PutResult::Failed;
}

WindowId idOf(HWND window) { return reinterpret_cast<WindowId>(window); }

}  // namespace

std::u16string readClipboardText() {
    ClipboardGuard clipboard(gShell.mainWindow);
    if (!clipboard.isOpen()) return {};
    HANDLE data = GetClipboardData(CF_UNICODETEXT);
    if (!data) return {};
    GlobalLockGuard lock(data);
    if (!lock.data()) return {};
    return textFromClipboardBlock(static_cast<const uint8_t*>(lock.data()), lock.size());
}

void writeClipboardText(std::u16string_view text) {
    if (text.empty()) {
        statusText = u"Copy text first.";
        return;
    }
    std::u16string terminated(text);
    const size_t bytes = (terminated.size() + 1) * sizeof(char16_t);  // with the terminating NUL
    switch (putClipboardBlock(CF_UNICODETEXT, terminated.c_str(), bytes)) {
    case PutResult::NotPrepared:
        return;
    case PutResult::NotOpened:
    case PutResult::Failed:
        statusText = u"Clipboard unavailable.";
        return;
    case PutResult::Written:
        statusText = u"Copied to the clipboard.";
        return;
    }
}

void useClip(int32_t position) {
    const ClipEntry* entry = clipAt(gClipHistory, position);
    if (!entry) return;
    switch (putClipboardBlock(entry->format, entry->payload.data(), entry->payload.size())) {
    case PutResult::NotPrepared:
        return;
    case PutResult::NotOpened:
        statusText = u"Clipboard busy. Try again.";
        return;
    case PutResult::Failed:
        statusText = u"Clipboard unavailable.";
        return;
    case PutResult::Written:
        break;
    }
    // The entry keeps its place: the write carries ownWriteSequence and is not captured.
    statusText = u"Copied. Use Ctrl + V to paste.";

    if (!pasteBackOn) return;
    const PreviousWindow previous = gPreviousWindow;
    DWORD owner = 0;
    if (previous.window) GetWindowThreadProcessId(previous.window, &owner);
    const PreviousWindowCheck check{idOf(previous.window), previous.processId, owner,
                                    previous.window && IsWindow(previous.window), idOf(gShell.mainWindow)};
    if (!isPreviousWindowUsable(check)) return;
    // Stored even when empty, so a stale target from an earlier paste can never pass.
    gPasteTarget = capturePasteTarget(previous.window, previous.processId);
    if (!isPasteTargetValid(gPasteTarget)) return;
    armPasteBack(previous.window, previous.processId, kPasteBackDelayMs);
}
