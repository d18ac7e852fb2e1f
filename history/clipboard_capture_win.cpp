#include "history/clipboard_capture_win.h"

#include "base/pages.h"
#include "base/shell_win.h"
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
#include <span>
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

void captureClipboardAt(DWORD currentSequence, bool readJustNow);
void takeClipboardItem(bool checkSequence);

// The clipboard's sequence number. Any number but that of the program's own last write shows
// that write is no longer on the clipboard.
DWORD readSequence() {
    const DWORD sequence = GetClipboardSequenceNumber();
    if (sequence != gCapture.ownWriteSequence) gCapture.ownWriteMayBeCurrent = false;
    return sequence;
}

// The protection test over a list already taken.
bool isProtectedItemIn(const ClipboardFormats& formats) {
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

// The first of the three formats the item offers, from the same list as the protection test (the
// system's priority query asks the window server once more); 0 when it offers none of them. Only
// a list without any of them is checked with the query, in case the system converts to one of
// them without listing it.
UINT preferredFormatIn(const ClipboardFormats& formats) {
    if (formats.listed) {
        const UINT listed = chooseCaptureFormat(std::span<const uint32_t>(formats.ids, formats.count));
        if (listed != 0 || formats.count == 0) return listed;
    }
    UINT priority[kCaptureFormatPriority.size()];
    for (size_t i = 0; i < kCaptureFormatPriority.size(); ++i) priority[i] = kCaptureFormatPriority[i];
    // 0 for an empty clipboard, -1 when it offers only other formats (CF_TEXT, CF_LOCALE...).
    const int chosen = GetPriorityClipboardFormat(priority, static_cast<int>(kCaptureFormatPriority.size()));
    return chosen > 0 ? static_cast<UINT>(chosen) : 0;
}

// Capture steps 8 and 9, with the clipboard open: the block of `format`, copied out. Nothing when
// its data is missing, empty, too large or cannot be locked.
std::optional<std::vector<uint8_t>> readBlock(UINT format) {
    HANDLE handle = GetClipboardData(format);
    if (!handle) return std::nullopt;
    const size_t size = GlobalSize(handle);
    if (!isAcceptedBlockSize(size)) return std::nullopt;
    GlobalLockGuard lock(handle);
    if (!lock.data() || lock.size() != size) return std::nullopt;
    const auto* bytes = static_cast<const uint8_t*>(lock.data());
    return std::vector<uint8_t>(bytes, bytes + size);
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
    stopRetryTimer();
}

bool isProtectedClipboardItem() { return isProtectedItemIn(ClipboardFormats()); }

void onClipboardUpdate() {
    gCapture.captureRetriesLeft = kCaptureRetries;
    // A press that began before the history changed must not complete on a row that moved.
    if (gInteraction.pressedId != -1) {
        ReleaseCapture();
        gInteraction.pressedId = -1;
    }
    // The sequence number tells the program's own write apart and is kept for a later attempt.
    // While no write of the program can be on the clipboard and the clipboard is read at once, it
    // is not needed (asking for it is a trip to the window server): the change is another
    // program's, and whatever copy is newest is read. One made meanwhile brings its own
    // notification, which reads it again; an equal item only moves to the front.
    if (gCapture.historyOn && !gCapture.ownWriteMayBeCurrent && !modalScreenOpen()) {
        stopRetryTimer();
        gCapture.pendingSequence = 0;  // read only if the clipboard cannot be opened now
        takeClipboardItem(false);
        return;
    }
    gCapture.pendingSequence = readSequence();
    // The sequence number was read a moment ago in this same message: it is the current one.
    captureClipboardAt(gCapture.pendingSequence, true);
}

void captureClipboard() { captureClipboardAt(readSequence(), false); }

namespace {

// Capture with the clipboard's current sequence number already read; readJustNow when it was read
// in this same message, right before.
void captureClipboardAt(DWORD currentSequence, bool readJustNow) {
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
    // A number read in this same message is still the current one as far as any check could tell:
    // a copy made between that read and the opening brings its own notification, which takes it
    // again.
    takeClipboardItem(!readJustNow);
}

// Capture from the opening of the clipboard on. With checkSequence, the change must still be the
// pending one once the clipboard is open.
void takeClipboardItem(bool checkSequence) {
    UINT format = 0;
    std::optional<std::vector<uint8_t>> block;
    {
        ClipboardGuard clipboard(gShell.mainWindow);
        if (!clipboard.isOpen()) {
            if (gCapture.pendingSequence == 0) gCapture.pendingSequence = readSequence();  // kept for the retries
            if (consumeCaptureRetry(gCapture.captureRetriesLeft)) {
                gCapture.retryTimerArmed =
                    SetTimer(gShell.mainWindow, CaptureRetryTimer, kCaptureRetryDelayMs, nullptr) != 0;
            } else {
                statusText = kClipboardBusyMessage;
                invalidateMain();
            }
            return;
        }
        if (checkSequence && readSequence() != gCapture.pendingSequence) return;
        const ClipboardFormats formats;
        if (isProtectedItemIn(formats)) return;
        format = preferredFormatIn(formats);
        if (format == 0) return;
        block = readBlock(format);
    }  // closed here: the bytes are ours now, parsing needs no clipboard
    if (!block) return;

    std::optional<ClipEntry> entry =
        buildClipEntry(format, std::move(*block), GetTickCount64(), windowsCaptureServices());
    if (!entry) return;  // malformed, unsupported or sensitive: silently not recorded
    if (addClip(gClipHistory, std::move(*entry)) == AddClipResult::Added) {
        clipAdded();
    } else {
        statusText = kHistoryFullMessage;
    }
    // A hidden or minimised window is painted whole when it is shown or restored; until then there
    // is nothing to redraw. Both tests read the window's own state, without the window server.
    if (IsWindowVisible(gShell.mainWindow) && !IsIconic(gShell.mainWindow)) invalidateMain();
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
