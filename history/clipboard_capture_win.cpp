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

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr UINT kCaptureRetryDelayMs = 55;

// The two markers named at each test. A registered name keeps its id for the whole session, so
// each is registered on first use only.
UINT registeredFormat(UINT& id, std::u16string_view name) {
    if (id == 0) id = RegisterClipboardFormatW(toWide(name).c_str());
    return id;
}

// The formats on the open clipboard, listed in one call (each question on its own is a trip to
// the window server); when the system cannot list them all, each format is asked about alone.
constexpr UINT kListedFormats = 64;
struct ClipboardFormats {
    UINT ids[kListedFormats];
    UINT count = 0;
    bool listed = false;

    ClipboardFormats() { listed = GetUpdatedClipboardFormats(ids, kListedFormats, &count) != FALSE; }
    bool available(UINT format) const {
        if (format == 0) return false;
        if (!listed) return IsClipboardFormatAvailable(format) != FALSE;
        return std::find(ids, ids + count, format) != ids + count;
    }
};

// Stopping a timer that is not set still costs a trip to the window server: capture stops its
// retry timer only when it may be set.
void stopRetryTimer() {
    if (gCapture.retryTimerArmed) KillTimer(gShell.mainWindow, CaptureRetryTimer);
    gCapture.retryTimerArmed = false;
}

void captureClipboardAt(DWORD currentSequence);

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
    gCapture.retryTimerArmed = false;
}

bool isProtectedClipboardItem() {
    const ClipboardFormats formats;
    if (formats.available(gCapture.canIgnoreFormat)) return true;
    if (formats.available(registeredFormat(gCapture.viewerIgnoreFormat, kViewerIgnoreFormat))) return true;
    if (formats.available(registeredFormat(gCapture.excludeFromMonitoringFormat, kExcludeFromMonitoringFormat)))
        return true;
    if (!formats.available(gCapture.canIncludeFormat)) return false;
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
    // The sequence number was read a moment ago in this same message: it is the current one.
    captureClipboardAt(gCapture.pendingSequence);
}

void captureClipboard() { captureClipboardAt(GetClipboardSequenceNumber()); }

namespace {

// Capture with the clipboard's current sequence number already read.
void captureClipboardAt(DWORD currentSequence) {
    stopRetryTimer();
    if (!captureWanted(gCapture.historyOn, gCapture.pendingSequence, gCapture.ownWriteSequence, currentSequence))
        return;

    if (modalScreenOpen()) {
        // A menu or dialog of the program runs its own loop, which may stay open for minutes: the
        // change is kept and looked at again every retry period until the loop has ended, without
        // using up a retry and without a busy message nobody could see under it.
        gCapture.retryTimerArmed = SetTimer(gShell.mainWindow, CaptureRetryTimer, kCaptureRetryDelayMs, nullptr) != 0;
        return;
    }

    std::optional<std::pair<uint32_t, std::vector<uint8_t>>> block;
    {
        ClipboardGuard clipboard(gShell.mainWindow);
        if (!clipboard.isOpen()) {
            if (consumeCaptureRetry(gCapture.captureRetriesLeft)) {
                gCapture.retryTimerArmed =
                    SetTimer(gShell.mainWindow, CaptureRetryTimer, kCaptureRetryDelayMs, nullptr) != 0;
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
    // A hidden window is painted whole when it is shown; until then there is nothing to redraw.
    if (IsWindowVisible(gShell.mainWindow)) invalidateMain();
}

}  // namespace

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
