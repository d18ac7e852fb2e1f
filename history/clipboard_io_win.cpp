#include "history/clipboard_io_win.h"

#include "base/shell_win.h"
#include "history/capture_state_win.h"
#include "history/clip_history.h"
#include "history/clipboard_guard_win.h"
#include "history/clipboard_text.h"
#include "history/paste_back_win.h"
#include "history/paste_guard.h"
#include "history/previous_window_win.h"
#include "history/window_id_win.h"
#include "ui/widget_text.h"

#include <cstring>
#include <memory>
#include <vector>

ClipboardWrite writeOwnClipboardBlock(UINT format, const void* bytes, size_t size,
                                      std::optional<DWORD> unlessChangedSince) {
    const ClipboardBlock block{format, bytes, size};
    return writeOwnClipboardBlocks(std::span(&block, 1), unlessChangedSince);
}

ClipboardWrite writeOwnClipboardBlocks(std::span<const ClipboardBlock> blocks,
                                       std::optional<DWORD> unlessChangedSince) {
    // Each freed on every path that does not hand it to the clipboard.
    std::vector<std::unique_ptr<OwnedGlobalBlock>> owned;
    owned.reserve(blocks.size());
    for (const ClipboardBlock& block : blocks) {
        auto& memory = owned.emplace_back(std::make_unique<OwnedGlobalBlock>(block.size));
        if (!memory->get()) return ClipboardWrite::NotPrepared;
        GlobalLockGuard lock(memory->get());
        if (!lock.data()) return ClipboardWrite::NotPrepared;
        if (block.size > 0) std::memcpy(lock.data(), block.bytes, block.size);
    }
    ClipboardGuard clipboard(gShell.mainWindow);
    if (!clipboard.isOpen()) return ClipboardWrite::NotOpened;
    if (unlessChangedSince && GetClipboardSequenceNumber() != *unlessChangedSince)
        return ClipboardWrite::ChangedMeanwhile;
    bool written = EmptyClipboard() != FALSE;
    for (size_t i = 0; written && i < blocks.size(); ++i) {
        written = SetClipboardData(blocks[i].format, owned[i]->get()) != nullptr;
        // Ownership hand-off: once SetClipboardData accepted it, the clipboard frees the block.
        if (written) owned[i]->handOver();
    }
    // Part of an item must not stay: its text without the formats that keep it private would be
    // worse than no copy at all.
    if (!written) EmptyClipboard();
    clipboard.close();
    recordOwnClipboardWrite();
    return written ? ClipboardWrite::Written : ClipboardWrite::Failed;
}

void recordOwnClipboardWrite() {
    // Read after closing: Wine counts the change again when the clipboard is closed, so a number
    // read while it was open would let capture take the write for someone else's copy. Another
    // program may copy in between, though, and its number must not pass for ours: every write
    // after ours made its writer (or nobody) the owner, so this window still owning the clipboard,
    // checked after the number was read, proves the number is ours.
    const DWORD sequence = GetClipboardSequenceNumber();
    gCapture.ownWriteSequence = GetClipboardOwner() == gShell.mainWindow ? sequence : 0;
    gCapture.ownWriteMayBeCurrent = gCapture.ownWriteSequence != 0;
}

std::u16string readClipboardText() {
    ClipboardGuard clipboard(gShell.mainWindow);
    if (!clipboard.isOpen()) return {};
    HANDLE data = GetClipboardData(CF_UNICODETEXT);
    if (!data) return {};
    GlobalLockGuard lock(data);
    if (!lock.data()) return {};
    return textFromClipboardBlock(static_cast<const uint8_t*>(lock.data()), lock.size());
}

namespace {

// writeClipboardText's outcome messages, for the text and whatever formats go with it.
void writeTextItem(std::u16string_view text, std::span<const ClipboardBlock> alongside,
                   std::optional<DWORD> unlessChangedSince) {
    if (text.empty()) {
        statusText = u"Copy text first.";
        return;
    }
    std::u16string terminated(text);
    const size_t bytes = (terminated.size() + 1) * sizeof(char16_t);  // with the terminating NUL
    std::vector<ClipboardBlock> blocks{{CF_UNICODETEXT, terminated.c_str(), bytes}};
    blocks.insert(blocks.end(), alongside.begin(), alongside.end());
    switch (writeOwnClipboardBlocks(blocks, unlessChangedSince)) {
    case ClipboardWrite::NotPrepared:
        statusText = kNoClipboardMemoryMessage;
        return;
    case ClipboardWrite::ChangedMeanwhile:
        statusText = u"Clipboard changed. Try again.";
        return;
    case ClipboardWrite::NotOpened:
    case ClipboardWrite::Failed:
        statusText = u"Clipboard unavailable.";
        return;
    case ClipboardWrite::Written:
        statusText = u"Copied to the clipboard.";
        return;
    }
}

}  // namespace

void writeClipboardText(std::u16string_view text, std::optional<DWORD> unlessChangedSince) {
    writeTextItem(text, {}, unlessChangedSince);
}

void writePrivateClipboardText(std::u16string_view text) {
    static const UINT includeInHistory = RegisterClipboardFormatW(L"CanIncludeInClipboardHistory");
    static const UINT uploadToCloud = RegisterClipboardFormatW(L"CanUploadToCloudClipboard");
    const DWORD leaveOut = 0;
    const ClipboardBlock markers[] = {{includeInHistory, &leaveOut, sizeof leaveOut},
                                      {uploadToCloud, &leaveOut, sizeof leaveOut}};
    writeTextItem(text, markers, std::nullopt);
}

void useClip(int32_t position) {
    const ClipEntry* entry = clipAt(gClipHistory, position);
    if (!entry) return;
    switch (writeOwnClipboardBlock(entry->format, entry->payload.data(), entry->payload.size())) {
    case ClipboardWrite::NotPrepared:
        statusText = kNoClipboardMemoryMessage;
        return;
    case ClipboardWrite::NotOpened:
        statusText = u"Clipboard busy. Try again.";
        return;
    case ClipboardWrite::ChangedMeanwhile:
    case ClipboardWrite::Failed:
        statusText = u"Clipboard unavailable.";
        return;
    case ClipboardWrite::Written:
        break;
    }
    // The entry keeps its place: the write carries gCapture.ownWriteSequence and is not captured.
    statusText = u"Copied. Use Ctrl + V to paste.";

    if (!gPasteBack.pasteBackOn) return;
    const PreviousWindow previous = gPreviousWindow;
    DWORD owner = 0;
    if (previous.window) GetWindowThreadProcessId(previous.window, &owner);
    const PreviousWindowCheck check{idOf(previous.window), previous.processId, owner,
                                    previous.window && IsWindow(previous.window), idOf(gShell.mainWindow)};
    if (!isPreviousWindowUsable(check)) return;
    // Stored even when empty, so a stale target from an earlier paste can never pass.
    gPasteBack.target = capturePasteTarget(previous.window, previous.processId);
    if (!isPasteTargetValid(gPasteBack.target)) return;
    armPasteBack(previous.window, previous.processId, kPasteBackDelayMs);
}
