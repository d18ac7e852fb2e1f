// A small program that plays "another program on the desktop" for the tests: it writes the
// clipboard, holds it open, or owns ordinary windows, as the command line asks.
//   tarnwell_driver set-text <text>       puts CF_UNICODETEXT on the clipboard
//   tarnwell_driver hold-clipboard <ms>   keeps the clipboard open for that long
#include <windows.h>

#include <cstring>
#include <cwchar>
#include <string>

namespace {

bool setClipboardText(const std::wstring& text) {
    if (!OpenClipboard(nullptr)) return false;
    EmptyClipboard();
    const size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes);
    bool ok = false;
    if (block) {
        if (void* data = GlobalLock(block)) {
            std::memcpy(data, text.c_str(), bytes);
            GlobalUnlock(block);
            // The clipboard owns the block once SetClipboardData succeeds.
            ok = SetClipboardData(CF_UNICODETEXT, block) != nullptr;
        }
        if (!ok) GlobalFree(block);
    }
    CloseClipboard();
    return ok;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) return 64;
    const std::wstring command = argv[1];
    if (command == L"set-text" && argc >= 3) return setClipboardText(argv[2]) ? 0 : 1;
    if (command == L"hold-clipboard" && argc >= 3) {
        if (!OpenClipboard(nullptr)) return 1;
        Sleep(static_cast<DWORD>(_wtoi(argv[2])));
        CloseClipboard();
        return 0;
    }
    return 64;
}
