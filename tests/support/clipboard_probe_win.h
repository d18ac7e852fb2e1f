#pragma once
// Reading the clipboard from a test process, as any other program would: the text, the exact
// bytes of a format, the list of formats. Header-only so every test program can use it.
#include <windows.h>

#include "support/test_env_win.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace clipboard_probe {

// Opens the clipboard, retrying briefly while another program holds it.
struct OpenClipboardForTest {
    bool open = false;
    explicit OpenClipboardForTest(HWND owner = nullptr) {
        for (int attempt = 0; attempt < 100 && !(open = OpenClipboard(owner) != FALSE); ++attempt) Sleep(20);
    }
    ~OpenClipboardForTest() {
        if (open) CloseClipboard();
    }
    OpenClipboardForTest(const OpenClipboardForTest&) = delete;
    OpenClipboardForTest& operator=(const OpenClipboardForTest&) = delete;
};

// The whole block of `format` (GlobalSize bytes), or nothing when absent or the clipboard is held.
inline std::optional<std::vector<uint8_t>> clipboardBytes(UINT format) {
    OpenClipboardForTest clipboard;
    if (!clipboard.open) return std::nullopt;
    HANDLE data = GetClipboardData(format);
    if (!data) return std::nullopt;
    const void* bytes = GlobalLock(data);
    if (!bytes) return std::nullopt;
    std::vector<uint8_t> copy(GlobalSize(data));
    if (!copy.empty()) std::memcpy(copy.data(), bytes, copy.size());
    GlobalUnlock(data);
    return copy;
}

// CF_UNICODETEXT up to its first NUL (bounded by the block), or nothing when there is none.
inline std::optional<std::wstring> clipboardText() {
    const auto bytes = clipboardBytes(CF_UNICODETEXT);
    if (!bytes) return std::nullopt;
    std::wstring text;
    for (size_t i = 0; i + 1 < bytes->size(); i += 2) {
        const wchar_t unit = static_cast<wchar_t>((*bytes)[i] | ((*bytes)[i + 1] << 8));
        if (unit == 0) break;
        text += unit;
    }
    return text;
}

// Every format on the clipboard, in the order the system lists them (synthesised ones included).
inline std::vector<UINT> clipboardFormats() {
    std::vector<UINT> formats;
    OpenClipboardForTest clipboard;
    if (!clipboard.open) return formats;
    for (UINT format = EnumClipboardFormats(0); format != 0; format = EnumClipboardFormats(format))
        formats.push_back(format);
    return formats;
}

// Replaces the clipboard with one CF_UNICODETEXT block, as another program would (not recorded
// as the product's own write). True when the clipboard took it.
inline bool setClipboardText(const std::wstring& text, HWND owner = nullptr) {
    OpenClipboardForTest clipboard(owner);
    if (!clipboard.open || !EmptyClipboard()) return false;
    const size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!block) return false;
    if (void* data = GlobalLock(block)) {
        std::memcpy(data, text.c_str(), bytes);
        GlobalUnlock(block);
        // The clipboard owns the block once SetClipboardData succeeds.
        if (SetClipboardData(CF_UNICODETEXT, block)) return true;
    }
    GlobalFree(block);
    return false;
}

// Waits until the clipboard sequence number moves on from `before` (someone wrote the clipboard).
inline bool waitForClipboardChange(DWORD before, DWORD timeoutMs = 10000) {
    return waitFor([before] { return GetClipboardSequenceNumber() != before; }, timeoutMs);
}

inline std::wstring hex(const std::vector<uint8_t>& bytes) {
    static const wchar_t digits[] = L"0123456789abcdef";
    std::wstring out;
    for (uint8_t b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

}  // namespace clipboard_probe
