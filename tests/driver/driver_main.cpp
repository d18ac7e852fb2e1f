// A small program that plays "another program on the desktop" for the tests: it writes the
// clipboard, holds it open, or owns ordinary windows, as the command line asks.
//   tarnwell_driver set-text <text>        puts CF_UNICODETEXT on the clipboard
//   tarnwell_driver set-files <path>...    puts CF_HDROP (wide paths) on the clipboard
//   tarnwell_driver set-image <w> <h>      puts a 32-bit CF_DIB with a fixed pattern on the clipboard
//   tarnwell_driver hold-clipboard <ms>    keeps the clipboard open for that long
//   tarnwell_driver edit-window <title> [password] [retitle-when-hidden] [copy-when-hidden <text>]
//        shows a window with one edit control that keeps the keyboard focus; runs until closed.
//        The "when hidden" options act once, the moment Tarnwell's window is minimised (which is
//        what handing a paste over to this window does first). Exit code: the length of the
//        edit's text when the window closed.
//   tarnwell_driver hold-hotkey <letter>   registers Ctrl + Alt + letter for itself, then shows a
//        window titled "Driver holds the hot key" and runs until closed; exit code 1 when the
//        registration failed.
#include "driver/driver_windows_win.h"

#include <windows.h>
#include <shlobj.h>

#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

namespace {

// The clipboard takes the block only when SetClipboardData succeeds; otherwise it is freed here.
bool setClipboardBlock(UINT format, const void* bytes, size_t size) {
    if (!OpenClipboard(nullptr)) return false;
    EmptyClipboard();
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    bool ok = false;
    if (block) {
        if (void* data = GlobalLock(block)) {
            std::memcpy(data, bytes, size);
            GlobalUnlock(block);
            ok = SetClipboardData(format, block) != nullptr;
        }
        if (!ok) GlobalFree(block);
    }
    CloseClipboard();
    return ok;
}

bool setClipboardText(const std::wstring& text) {
    return setClipboardBlock(CF_UNICODETEXT, text.c_str(), (text.size() + 1) * sizeof(wchar_t));
}

bool setClipboardFiles(const std::vector<std::wstring>& paths) {
    std::vector<uint8_t> block(sizeof(DROPFILES));
    auto* header = reinterpret_cast<DROPFILES*>(block.data());
    header->pFiles = sizeof(DROPFILES);
    header->fWide = TRUE;
    for (const std::wstring& path : paths) {
        const auto* bytes = reinterpret_cast<const uint8_t*>(path.c_str());
        block.insert(block.end(), bytes, bytes + (path.size() + 1) * sizeof(wchar_t));
    }
    block.insert(block.end(), {0, 0});  // the list ends with an empty path
    return setClipboardBlock(CF_HDROP, block.data(), block.size());
}

bool setClipboardImage(int width, int height) {
    std::vector<uint8_t> block(sizeof(BITMAPINFOHEADER) + size_t(width) * size_t(height) * 4);
    auto* header = reinterpret_cast<BITMAPINFOHEADER*>(block.data());
    header->biSize = sizeof(BITMAPINFOHEADER);
    header->biWidth = width;
    header->biHeight = height;
    header->biPlanes = 1;
    header->biBitCount = 32;
    header->biCompression = BI_RGB;
    header->biSizeImage = DWORD(width) * DWORD(height) * 4;
    for (size_t i = sizeof(BITMAPINFOHEADER); i < block.size(); ++i) block[i] = uint8_t(i * 7 + 3);
    return setClipboardBlock(CF_DIB, block.data(), block.size());
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) return 64;
    const std::wstring command = argv[1];
    if (command == L"set-text" && argc >= 3) return setClipboardText(argv[2]) ? 0 : 1;
    if (command == L"set-files" && argc >= 3) return setClipboardFiles({argv + 2, argv + argc}) ? 0 : 1;
    if (command == L"set-image" && argc >= 4) return setClipboardImage(_wtoi(argv[2]), _wtoi(argv[3])) ? 0 : 1;
    if (command == L"hold-clipboard" && argc >= 3) {
        if (!OpenClipboard(nullptr)) return 1;
        Sleep(static_cast<DWORD>(_wtoi(argv[2])));
        CloseClipboard();
        return 0;
    }
    if (command == L"edit-window" && argc >= 3) {
        EditWindowOptions options;
        options.title = argv[2];
        for (int i = 3; i < argc; ++i) {
            const std::wstring option = argv[i];
            if (option == L"password") options.password = true;
            if (option == L"retitle-when-hidden") options.retitleWhenHidden = true;
            if (option == L"copy-when-hidden" && i + 1 < argc) options.copyWhenHidden = argv[++i];
        }
        return runEditWindow(options, setClipboardText);
    }
    if (command == L"hold-hotkey" && argc >= 3) return runHotKeyHolder(static_cast<UINT>(argv[2][0]));
    return 64;
}
