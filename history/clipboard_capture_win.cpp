#include "history/clipboard_capture_win.h"

#include "app/main_window_win.h"
#include "app/pages.h"
#include "app/shell_state_win.h"
#include "app/wide_win.h"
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

// Set when capture arms its retry timer. Stopping a timer that is not set still costs a trip to
// the window server, so capture stops it only when it may be set (others stop it too, which at
// worst leaves this true for one more call).
bool retryTimerArmed = false;

// The two markers named at each test. A registered name keeps its id for the whole session, so
// each is registered on first use only.
UINT viewerIgnoreFormat = 0;
UINT excludeFromMonitoringFormat = 0;

void captureClipboardAt(DWORD currentSequence);

UINT registeredFormat(UINT& id, std::u16string_view name) {
    if (id == 0) id = RegisterClipboardFormatW(toWide(name).c_str());
    return id;
}

// The formats on the open clipboard, listed in one call; empty when the system cannot list them
// all, and the caller then asks about each format on its own.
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
    listPage = 0;
    visibleClips.clear();
    if (currentPage == 0) {
        gInteraction.selectedId = -1;
        statusText.clear();
    }
}

}  // namespace

void startClipboardCapture(HWND mainWindow) {
    canIgnoreFormat = RegisterClipboardFormatW(toWide(kCanIgnoreHistoryFormat).c_str());
    canIncludeFormat = RegisterClipboardFormatW(toWide(kCanIncludeInHistoryFormat).c_str());
    listenerRegistered = AddClipboardFormatListener(mainWindow) != FALSE;
}

void stopClipboardCapture(HWND mainWindow) {
    if (listenerRegistered) RemoveClipboardFormatListener(mainWindow);
    listenerRegistered = false;
    clearClips(gClipHistory);
}

bool isProtectedClipboardItem() {
    const ClipboardFormats formats;
    if (formats.available(canIgnoreFormat)) return true;
    if (formats.available(registeredFormat(viewerIgnoreFormat, kViewerIgnoreFormat))) return true;
    if (formats.available(registeredFormat(excludeFromMonitoringFormat, kExcludeFromMonitoringFormat))) return true;
    if (!formats.available(canIncludeFormat)) return false;
    HANDLE handle = GetClipboardData(canIncludeFormat);
    if (!handle) return true;
    GlobalLockGuard lock(handle);
    return canIncludeDataProtects(static_cast<const uint8_t*>(lock.data()), lock.size());
}

void onClipboardUpdate() {
    pendingSequence = GetClipboardSequenceNumber();
    captureRetriesLeft = kCaptureRetries;
    // A press that began before the history changed must not complete on a row that moved.
    if (gInteraction.pressedId != -1) {
        ReleaseCapture();
        gInteraction.pressedId = -1;
    }
    // The sequence number was read a moment ago in this same message: it is the current one.
    captureClipboardAt(pendingSequence);
}

void captureClipboard() { captureClipboardAt(GetClipboardSequenceNumber()); }

namespace {

// Capture with the clipboard's current sequence number already read.
void captureClipboardAt(DWORD currentSequence) {
    if (retryTimerArmed) KillTimer(gMainWindow, CaptureRetryTimer);
    retryTimerArmed = false;
    if (!captureWanted(historyOn, pendingSequence, ownWriteSequence, currentSequence)) return;

    std::optional<std::pair<uint32_t, std::vector<uint8_t>>> block;
    {
        // Not while a nested loop of the program's own runs: that is treated like a busy clipboard.
        std::optional<ClipboardGuard> clipboard;
        if (!modalActive) clipboard.emplace(gMainWindow);
        if (!clipboard || !clipboard->isOpen()) {
            if (consumeCaptureRetry(captureRetriesLeft)) {
                retryTimerArmed = SetTimer(gMainWindow, CaptureRetryTimer, kCaptureRetryDelayMs, nullptr) != 0;
            } else {
                statusText = kClipboardBusyMessage;
                invalidateMain();
            }
            return;
        }
        if (GetClipboardSequenceNumber() != pendingSequence) return;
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
    if (IsWindowVisible(gMainWindow)) invalidateMain();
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
