// A small program that plays "another program on the desktop" for the tests: it writes the
// clipboard, holds it open, checks what is on it, or owns ordinary windows, as the command line asks.
//   tarnwell_driver set-text <text>             puts CF_UNICODETEXT on the clipboard
//   tarnwell_driver set-bytes <format> <hex>    puts exactly these bytes in that format, alone
//   tarnwell_driver set-long-text <units>       puts that many 'x' and a NUL as CF_UNICODETEXT
//   tarnwell_driver set-files <path>...         puts a CF_HDROP list of the paths
//   tarnwell_driver set-dib <width> <height> <bits>
//                                               puts a generated packed bitmap as CF_DIB
//   tarnwell_driver set-text-with-marker <format name> [dword value]
//                                               "Marked item" as text plus the named format holding
//                                               the value, or one zero byte without
//   tarnwell_driver set-raw <format> <hex> ...  each format (a number or a name to register) with
//                                               exactly these bytes, in one change
//   tarnwell_driver check-format <format> <hex> exit 0 when that format holds exactly these bytes,
//                                               1 when it holds others, 2 when it is absent
//   tarnwell_driver hold-clipboard <ms>         keeps the clipboard open for that long
//   tarnwell_driver window <title> [--password] [--class <name>]
//       shows a top-level window of that class (default "TarnwellDriver.Window") with two edit
//       boxes, the first focused (a password box with --password), and runs until killed.
//       Posting it WM_APP + 1 moves the focus to the second edit box.
//   tarnwell_driver set-image <w> <h>           puts a 32-bit CF_DIB with a fixed pattern on the clipboard
//   tarnwell_driver edit-window <title> [password] [retitle-when-hidden] [copy-when-hidden <text>]
//       shows a window with one edit control that keeps the keyboard focus; runs until closed.
//       The "when hidden" options act once, the moment Tarnwell's window is minimised (which is
//       what handing a paste over to this window does first). Exit code: the length of the
//       edit's text when the window closed.
//   tarnwell_driver color-window <title> <RRGGBB> <left> <top> <width> <height>
//       shows a borderless top-most window of that one colour at that screen box; runs until closed.
//   tarnwell_driver hold-hotkey <letter>        registers Ctrl + Alt + letter for a window of its
//       own titled "Driver holds the hot key" and runs until closed; exit code 1 when the
//       registration failed.
#include "driver/driver_windows_win.h"
#include "support/clipboard_blocks.h"

#include <windows.h>
#include <shlobj.h>

#include <cstdint>
#include <cstring>
#include <cwchar>
#include <string>
#include <utility>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

constexpr UINT kMoveFocusMessage = WM_APP + 1;

bool putBlock(UINT format, const void* data, size_t bytes) {
    if (!OpenClipboard(nullptr)) return false;
    EmptyClipboard();
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes);
    bool ok = false;
    if (block) {
        if (void* target = GlobalLock(block)) {
            if (bytes) std::memcpy(target, data, bytes);
            GlobalUnlock(block);
            // The clipboard owns the block once SetClipboardData succeeds.
            ok = SetClipboardData(format, block) != nullptr;
        }
        if (!ok) GlobalFree(block);
    }
    CloseClipboard();
    return ok;
}

bool setClipboardText(const std::wstring& text) {
    return putBlock(CF_UNICODETEXT, text.c_str(), (text.size() + 1) * sizeof(wchar_t));
}

int hexDigit(wchar_t c) {
    if (c >= L'0' && c <= L'9') return c - L'0';
    if (c >= L'a' && c <= L'f') return c - L'a' + 10;
    if (c >= L'A' && c <= L'F') return c - L'A' + 10;
    return -1;
}

bool parseHex(const std::wstring& hex, Bytes& out) {
    if (hex.size() % 2 != 0) return false;
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int high = hexDigit(hex[i]), low = hexDigit(hex[i + 1]);
        if (high < 0 || low < 0) return false;
        out.push_back(static_cast<uint8_t>(high * 16 + low));
    }
    return true;
}

bool setFiles(int count, wchar_t** paths) {
    Bytes block(sizeof(DROPFILES), 0);
    auto* header = reinterpret_cast<DROPFILES*>(block.data());
    header->pFiles = sizeof(DROPFILES);
    header->fWide = TRUE;
    for (int i = 0; i < count; ++i) {
        const wchar_t* path = paths[i];
        const size_t bytes = (std::wcslen(path) + 1) * sizeof(wchar_t);
        const auto* raw = reinterpret_cast<const uint8_t*>(path);
        block.insert(block.end(), raw, raw + bytes);
    }
    block.insert(block.end(), {0, 0});
    return putBlock(CF_HDROP, block.data(), block.size());
}

bool setClipboardImage(int width, int height) {
    Bytes block(sizeof(BITMAPINFOHEADER) + size_t(width) * size_t(height) * 4, 0);
    auto* header = reinterpret_cast<BITMAPINFOHEADER*>(block.data());
    header->biSize = sizeof(BITMAPINFOHEADER);
    header->biWidth = width;
    header->biHeight = height;
    header->biPlanes = 1;
    header->biBitCount = 32;
    header->biCompression = BI_RGB;
    header->biSizeImage = DWORD(width) * DWORD(height) * 4;
    for (size_t i = sizeof(BITMAPINFOHEADER); i < block.size(); ++i) block[i] = uint8_t(i * 7 + 3);
    return putBlock(CF_DIB, block.data(), block.size());
}

int checkFormat(UINT format, const Bytes& expected) {
    for (int attempt = 0; attempt < 50 && !OpenClipboard(nullptr); ++attempt) Sleep(20);
    int result = 2;
    if (HANDLE data = GetClipboardData(format)) {
        result = 1;
        if (const void* bytes = GlobalLock(data)) {
            const size_t size = GlobalSize(data);
            if (size == expected.size() && (size == 0 || std::memcmp(bytes, expected.data(), size) == 0)) result = 0;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return result;
}

HWND gFirstEdit = nullptr;
HWND gSecondEdit = nullptr;

LRESULT CALLBACK driverWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case kMoveFocusMessage:
        SetFocus(gSecondEdit);
        return 0;
    case WM_ACTIVATE:
        // Keep the first edit box focused whenever the window comes back to the front.
        if (LOWORD(wParam) != WA_INACTIVE && GetFocus() != gSecondEdit) SetFocus(gFirstEdit);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

int runWindow(const std::wstring& title, bool password, const std::wstring& className) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = driverWindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = className.c_str();
    if (!RegisterClassExW(&windowClass)) return 1;
    HWND window = CreateWindowExW(0, className.c_str(), title.c_str(), WS_OVERLAPPEDWINDOW, 40, 40, 420, 200,
                                  nullptr, nullptr, windowClass.hInstance, nullptr);
    if (!window) return 1;
    const DWORD editStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL | (password ? ES_PASSWORD : 0);
    gFirstEdit = CreateWindowExW(0, L"Edit", L"", editStyle, 10, 10, 380, 28, window, reinterpret_cast<HMENU>(1),
                                 windowClass.hInstance, nullptr);
    gSecondEdit = CreateWindowExW(0, L"Edit", L"", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, 10, 50, 380,
                                  28, window, reinterpret_cast<HMENU>(2), windowClass.hInstance, nullptr);
    ShowWindow(window, SW_SHOW);
    SetForegroundWindow(window);
    SetFocus(gFirstEdit);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}

using Block = std::pair<UINT, std::vector<uint8_t>>;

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
    if (command == L"set-text" && argc >= 3) return setClipboardText(argv[2]) ? 0 : 1;
    if (command == L"set-bytes" && argc >= 4) {
        Bytes bytes;
        if (!parseHex(argv[3], bytes)) return 64;
        return putBlock(static_cast<UINT>(_wtoi(argv[2])), bytes.data(), bytes.size()) ? 0 : 1;
    }
    if (command == L"set-long-text" && argc >= 3) {
        return setClipboardText(std::wstring(static_cast<size_t>(_wtoi(argv[2])), L'x')) ? 0 : 1;
    }
    if (command == L"set-files" && argc >= 3) return setFiles(argc - 2, argv + 2) ? 0 : 1;
    if (command == L"check-format" && argc >= 3) {
        Bytes bytes;
        if (argc >= 4 && !parseHex(argv[3], bytes)) return 64;
        return checkFormat(static_cast<UINT>(_wtoi(argv[2])), bytes);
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
        // With an owner window: Wine lets a second opener without an owner in while the first
        // opened without one too.
        HWND owner = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
        int attempt = 0;
        while (!OpenClipboard(owner) && ++attempt < 100) Sleep(20);
        if (attempt == 100) return 1;
        Sleep(static_cast<DWORD>(_wtoi(argv[2])));
        CloseClipboard();
        return 0;
    }
    if (command == L"window" && argc >= 3) {
        bool password = false;
        std::wstring className = L"TarnwellDriver.Window";
        for (int i = 3; i < argc; ++i) {
            const std::wstring option = argv[i];
            if (option == L"--password") password = true;
            else if (option == L"--class" && i + 1 < argc) className = argv[++i];
            else return 64;
        }
        return runWindow(argv[2], password, className);
    }
    if (command == L"set-image" && argc >= 4) return setClipboardImage(_wtoi(argv[2]), _wtoi(argv[3])) ? 0 : 1;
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
    if (command == L"color-window" && argc >= 8) {
        const auto rgb = static_cast<uint32_t>(std::wcstoul(argv[3], nullptr, 16));
        const int left = _wtoi(argv[4]);
        const int top = _wtoi(argv[5]);
        const RECT box{left, top, left + _wtoi(argv[6]), top + _wtoi(argv[7])};
        return runColorWindow(argv[2], RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF), box);
    }
    if (command == L"hold-hotkey" && argc >= 3) return runHotKeyHolder(static_cast<UINT>(argv[2][0]));
    return 64;
}
