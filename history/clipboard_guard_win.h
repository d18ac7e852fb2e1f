#pragma once
#include <windows.h>

#include <cstddef>

// The clipboard, open for as long as the guard lives; closed on every path out.
class ClipboardGuard {
public:
    explicit ClipboardGuard(HWND owner) : open_(OpenClipboard(owner) != FALSE) {}
    ~ClipboardGuard() { close(); }
    ClipboardGuard(const ClipboardGuard&) = delete;
    ClipboardGuard& operator=(const ClipboardGuard&) = delete;

    bool isOpen() const { return open_; }
    // Closes early, for steps that must run after the clipboard is closed again.
    void close() {
        if (open_) CloseClipboard();
        open_ = false;
    }

private:
    bool open_;
};

// A global memory block locked for as long as the guard lives. size() is GlobalSize: the only
// bound there is on a block another program put on the clipboard.
class GlobalLockGuard {
public:
    explicit GlobalLockGuard(HGLOBAL block)
        : block_(block), data_(block ? GlobalLock(block) : nullptr), size_(data_ ? GlobalSize(block) : 0) {}
    ~GlobalLockGuard() {
        if (data_) GlobalUnlock(block_);
    }
    GlobalLockGuard(const GlobalLockGuard&) = delete;
    GlobalLockGuard& operator=(const GlobalLockGuard&) = delete;

    void* data() const { return data_; }
    size_t size() const { return size_; }

private:
    HGLOBAL block_;
    void* data_;
    size_t size_;
};

// A movable global block the program owns until handOver(); freed otherwise.
class OwnedGlobalBlock {
public:
    explicit OwnedGlobalBlock(size_t bytes) : block_(GlobalAlloc(GMEM_MOVEABLE, bytes)) {}
    ~OwnedGlobalBlock() {
        if (block_) GlobalFree(block_);
    }
    OwnedGlobalBlock(const OwnedGlobalBlock&) = delete;
    OwnedGlobalBlock& operator=(const OwnedGlobalBlock&) = delete;

    HGLOBAL get() const { return block_; }
    // Call only after SetClipboardData accepted the block: from then on the clipboard frees it.
    void handOver() { block_ = nullptr; }

private:
    HGLOBAL block_;
};
