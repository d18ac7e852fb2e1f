#include "history/clipboard_capture_win.h"

#include "app/pages.h"
#include "app/shell_win.h"
#include "base/utf16_win.h"
#include "history/capture_rules.h"
#include "history/capture_services_win.h"
#include "history/capture_state_win.h"
#include "history/clip_blocks.h"
#include "history/clip_history.h"
#include "history/clip_list.h"
#include "history/clipboard_guard_win.h"
#include "ui/interaction_state.h"
#include "ui/widget_text.h"

#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr UINT kCaptureRetryDelayMs = 55;

bool formatAvailable(std::u16string_view name) {
    const UINT id = RegisterClipboardFormatW(toWide(name).c_str());
    return id != 0 && IsClipboardFormatAvailable(id);
}

// Capture steps 7 to 9, with the clipboard open: the block of the preferred format, copied out.
// Nothing when none of the three formats is offered or its data is missing, empty, too large or
// cannot be locked.
std::optional<std::pair<uint32_t, std::vector<uint8_t>>> readPreferredBlock() {
    UINT priority[kCaptureFormatPriority.size()];
    for (size_t i = 0; i < kCaptureFormatPriority.size(); ++i) priority[i] = kCaptureFormatPriority[i];
    // 0 for an empty clipboard, -1 when it offers only other formats (CF_TEXT, CF_LOCALE...).
    const int chosen = GetPriorityClipboardFormat(priority, static_cast<int>(kCaptureFormatPriority.size()));
    if (chosen <= 0) return std::nullopt;
    const UINT format = static_cast<UINT>(chosen);

    HANDLE handle = GetClipboardData(format);
    if (!handle) return std::nullopt;
    const size_t size = GlobalSize(handle);
    if (!isAcceptedBlockSize(size)) return std::nullopt;
    GlobalLockGuard lock(handle);
    if (!lock.data() || lock.size() != size) return std::nullopt;
    const auto* bytes = static_cast<const uint8_t*>(lock.data());
    return std::pair{uint32_t{format}, std::vector<uint8_t>(bytes, bytes + size)};
}

void clipAdded() {
    resetListState(false);
    if (currentPage == 0) {
        gInteraction.selectedId = -1;
        statusText.clear();
    }
}

}  // namespace

void startClipboardCapture(HWND mainWindow) {
    gCapture.canIgnoreFormat = RegisterClipboardFormatW(toWide(kCanIgnoreHistoryFormat).c_str());
    gCapture.canIncludeFormat = RegisterClipboardFormatW(toWide(kCanIncludeInHistoryFormat).c_str());
    gCapture.listenerRegistered = AddClipboardFormatListener(mainWindow) != FALSE;
}

void stopClipboardCapture(HWND mainWindow) {
    if (gCapture.listenerRegistered) RemoveClipboardFormatListener(mainWindow);
    gCapture.listenerRegistered = false;
    clearClips(gClipHistory);
}

bool ensureClipboardListener() {
    if (!gCapture.listenerRegistered)
        gCapture.listenerRegistered = AddClipboardFormatListener(gShell.mainWindow) != FALSE;
    return gCapture.listenerRegistered;
}

void enableCapture() {
    gCapture.historyOn = true;
    dropPendingCapture();
}

void disableCapture() {
    gCapture.historyOn = false;
    dropPendingCapture();
}

void dropPendingCapture() {
    gCapture.pendingSequence = 0;
    KillTimer(gShell.mainWindow, CaptureRetryTimer);
}

bool isProtectedClipboardItem() {
    if (gCapture.canIgnoreFormat != 0 && IsClipboardFormatAvailable(gCapture.canIgnoreFormat)) return true;
    if (formatAvailable(kViewerIgnoreFormat)) return true;
    if (formatAvailable(kExcludeFromMonitoringFormat)) return true;
    if (gCapture.canIncludeFormat == 0 || !IsClipboardFormatAvailable(gCapture.canIncludeFormat)) return false;
    HANDLE handle = GetClipboardData(gCapture.canIncludeFormat);
    if (!handle) return true;
    GlobalLockGuard lock(handle);
    return canIncludeDataProtects(static_cast<const uint8_t*>(lock.data()), lock.size());
}

void onClipboardUpdate() {
    gCapture.pendingSequence = GetClipboardSequenceNumber();
    gCapture.captureRetriesLeft = kCaptureRetries;
    // A press that began before the history changed must not complete on a row that moved.
    if (gInteraction.pressedId != -1) {
        ReleaseCapture();
        gInteraction.pressedId = -1;
    }
    captureClipboard();
}

void captureClipboard() {
    KillTimer(gShell.mainWindow, CaptureRetryTimer);
    if (!captureWanted(gCapture.historyOn, gCapture.pendingSequence, gCapture.ownWriteSequence,
                       GetClipboardSequenceNumber()))
        return;

    if (modalScreenOpen()) {
        // A menu or dialog of the program runs its own loop, which may stay open for minutes: the
        // change is kept and looked at again every retry period until the loop has ended, without
        // using up a retry and without a busy message nobody could see under it.
        SetTimer(gShell.mainWindow, CaptureRetryTimer, kCaptureRetryDelayMs, nullptr);
        return;
    }

    std::optional<std::pair<uint32_t, std::vector<uint8_t>>> block;
    {
        ClipboardGuard clipboard(gShell.mainWindow);
        if (!clipboard.isOpen()) {
            if (consumeCaptureRetry(gCapture.captureRetriesLeft)) {
                SetTimer(gShell.mainWindow, CaptureRetryTimer, kCaptureRetryDelayMs, nullptr);
            } else {
                statusText = kClipboardBusyMessage;
                invalidateMain();
            }
            return;
        }
        if (GetClipboardSequenceNumber() != gCapture.pendingSequence) return;
        if (isProtectedClipboardItem()) return;
        block = readPreferredBlock();
    }  // closed here: the bytes are ours now, parsing needs no clipboard
    if (!block) return;

    std::optional<ClipEntry> entry =
        buildClipEntry(block->first, std::move(block->second), GetTickCount64(), windowsCaptureServices());
    if (!entry) return;  // malformed, unsupported or sensitive: silently not recorded
    if (addClip(gClipHistory, std::move(*entry)) == AddClipResult::Added) {
        clipAdded();
    } else {
        statusText = kHistoryFullMessage;
    }
    invalidateMain();
}

bool routeCaptureMessage(UINT message, WPARAM wParam) {
    if (message == WM_TIMER && wParam == CaptureRetryTimer) {
        captureClipboard();
        return true;
    }
    if (message == WM_CLIPBOARDUPDATE) {
        onClipboardUpdate();
        return true;
    }
    return false;
}
