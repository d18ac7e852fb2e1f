#pragma once
#include <windows.h>

#include <cstddef>

// The clipboard is open from construction to destruction, so every return path closes it.
// Opening can fail (another program holds it): check isOpen().
class ClipboardGuard {
public:
    explicit ClipboardGuard(HWND owner) : open_(OpenClipboard(owner) != FALSE) {}
    ~ClipboardGuard() {
        if (open_) CloseClipboard();
    }
    ClipboardGuard(const ClipboardGuard&) = delete;
    ClipboardGuard& operator=(const ClipboardGuard&) = delete;

    bool isOpen() const { return open_; }

private:
    bool open_;
};

// Locks a global memory block for reading and unlocks it at the end of the scope. size() is the
// block's GlobalSize: blocks from other programs carry no terminator we could trust, so every read
// of data() stays below it. data() is null when the block could not be locked (size() is then 0).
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
