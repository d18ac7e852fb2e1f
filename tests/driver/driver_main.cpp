// A small program that plays "another program on the desktop" for the tests: it writes the
// clipboard, holds it open, or owns ordinary windows, as the command line asks.
//   tarnwell_driver set-text <text>                     puts CF_UNICODETEXT on the clipboard
//   tarnwell_driver set-files <path>...                 puts CF_HDROP (DROPFILES, wide paths)
//   tarnwell_driver set-dib <width> <height> <bits>     puts a generated packed bitmap as CF_DIB
//   tarnwell_driver set-text-with-marker <format name> [dword value]
//                                                      "Marked item" as text plus the named format
//                                                      holding the value, or one zero byte without
//   tarnwell_driver set-raw <format> <hex bytes> ...    each format (a number or a name to register)
//                                                      with exactly these bytes, in one change
//   tarnwell_driver hold-clipboard <ms>                 keeps the clipboard open for that long
#include "support/clipboard_blocks.h"

#include <windows.h>

#include <cstring>
#include <cwchar>
#include <string>
#include <utility>
#include <vector>

namespace {

using Block = std::pair<UINT, std::vector<uint8_t>>;

std::u16string toU16(const wchar_t* text) {
    return std::u16string(text, text + std::wcslen(text));
}

// Replaces the clipboard content with the blocks, all within one open and close.
bool setClipboardBlocks(const std::vector<Block>& blocks) {
    if (!OpenClipboard(nullptr)) return false;
    EmptyClipboard();
    bool ok = true;
    for (const auto& [format, bytes] : blocks) {
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
        bool placed = false;
        if (block) {
            if (void* data = GlobalLock(block)) {
                std::memcpy(data, bytes.data(), bytes.size());
                GlobalUnlock(block);
                // The clipboard owns the block once SetClipboardData succeeds.
                placed = SetClipboardData(format, block) != nullptr;
            }
            if (!placed) GlobalFree(block);
        }
        ok = ok && placed;
    }
    CloseClipboard();
    return ok;
}

UINT formatFromArgument(const wchar_t* text) {
    wchar_t* end = nullptr;
    const unsigned long number = std::wcstoul(text, &end, 10);
    if (end != text && *end == L'\0') return static_cast<UINT>(number);
    return RegisterClipboardFormatW(text);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) return 64;
    const std::wstring command = argv[1];
    if (command == L"set-text" && argc >= 3) {
        return setClipboardBlocks({{CF_UNICODETEXT, textBlock(toU16(argv[2]))}}) ? 0 : 1;
    }
    if (command == L"set-files" && argc >= 3) {
        std::vector<std::u16string> paths;
        for (int i = 2; i < argc; ++i) paths.push_back(toU16(argv[i]));
        return setClipboardBlocks({{CF_HDROP, fileDropBlock(paths)}}) ? 0 : 1;
    }
    if (command == L"set-dib" && argc >= 5) {
        const int32_t width = _wtoi(argv[2]);
        const int32_t height = _wtoi(argv[3]);
        const uint16_t bits = static_cast<uint16_t>(_wtoi(argv[4]));
        return setClipboardBlocks({{CF_DIB, packedDib(width, height, bits)}}) ? 0 : 1;
    }
    if (command == L"set-text-with-marker" && argc >= 3) {
        std::vector<uint8_t> markerData{0};
        if (argc >= 4) {
            markerData.clear();
            appendU32(markerData, static_cast<uint32_t>(std::wcstoul(argv[3], nullptr, 0)));
        }
        const UINT marker = RegisterClipboardFormatW(argv[2]);
        if (marker == 0) return 1;
        return setClipboardBlocks({{CF_UNICODETEXT, textBlock(kMarkedItemText)}, {marker, markerData}}) ? 0 : 1;
    }
    if (command == L"set-raw" && argc >= 4 && argc % 2 == 0) {
        std::vector<Block> blocks;
        for (int i = 2; i + 1 < argc; i += 2) {
            const UINT format = formatFromArgument(argv[i]);
            auto bytes = fromHex(std::wstring_view(argv[i + 1]));
            if (format == 0 || !bytes || bytes->empty()) return 64;
            blocks.emplace_back(format, std::move(*bytes));
        }
        return setClipboardBlocks(blocks) ? 0 : 1;
    }
    if (command == L"hold-clipboard" && argc >= 3) {
        if (!OpenClipboard(nullptr)) return 1;
        Sleep(static_cast<DWORD>(_wtoi(argv[2])));
        CloseClipboard();
        return 0;
    }
    return 64;
}
