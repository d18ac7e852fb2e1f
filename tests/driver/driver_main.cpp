// A small program that plays "another program on the desktop" for the tests: it writes the
// clipboard, holds it open, or owns ordinary windows, as the command line asks.
//   tarnwell_driver set-text <text>          puts CF_UNICODETEXT on the clipboard
//   tarnwell_driver set-marked-text <text>   the same, marked "CanIgnoreClipboardHistory"
//   tarnwell_driver set-files <path>...      puts a file list (CF_HDROP) on the clipboard
//   tarnwell_driver hold-clipboard <ms>      keeps the clipboard open for that long
//   tarnwell_driver edit-window <title>      shows a window with a focused edit box until closed
#include <windows.h>
#include <shlobj.h>

#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

namespace {

struct Format {
    UINT id;
    std::vector<char> bytes;
};

// One copy with every format given; the clipboard owns each block once SetClipboardData succeeds.
bool setClipboard(const std::vector<Format>& formats) {
    if (!OpenClipboard(nullptr)) return false;
    EmptyClipboard();
    bool ok = true;
    for (const Format& format : formats) {
        bool set = false;
        if (HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, format.bytes.size())) {
            if (void* data = GlobalLock(block)) {
                std::memcpy(data, format.bytes.data(), format.bytes.size());
                GlobalUnlock(block);
                set = SetClipboardData(format.id, block) != nullptr;
            }
            if (!set) GlobalFree(block);
        }
        ok = ok && set;
    }
    CloseClipboard();
    return ok;
}

Format textFormat(const std::wstring& text) {
    const char* begin = reinterpret_cast<const char*>(text.c_str());
    return {CF_UNICODETEXT, std::vector<char>(begin, begin + (text.size() + 1) * sizeof(wchar_t))};
}

Format fileListFormat(int count, wchar_t** paths) {
    std::wstring list;
    for (int i = 0; i < count; ++i) {
        list += paths[i];
        list += L'\0';
    }
    list += L'\0';
    DROPFILES header{};
    header.pFiles = sizeof header;
    header.fWide = TRUE;
    std::vector<char> bytes(sizeof header + list.size() * sizeof(wchar_t));
    std::memcpy(bytes.data(), &header, sizeof header);
    std::memcpy(bytes.data() + sizeof header, list.data(), list.size() * sizeof(wchar_t));
    return {CF_HDROP, bytes};
}

HWND gEdit = nullptr;

LRESULT CALLBACK editWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SIZE:
        if (gEdit) MoveWindow(gEdit, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
        return 0;
    case WM_SETFOCUS:
        if (gEdit) SetFocus(gEdit);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

// A plain top-level window whose client area is one multi-line edit box holding the focus: the
// kind of place a user pastes into.
int runEditWindow(const wchar_t* title) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = editWindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = L"TarnwellDriver.EditWindow";
    RegisterClassW(&windowClass);
    HWND window = CreateWindowExW(0, windowClass.lpszClassName, title, WS_OVERLAPPEDWINDOW, 40, 40, 480, 240,
                                  nullptr, nullptr, windowClass.hInstance, nullptr);
    if (!window) return 1;
    gEdit = CreateWindowExW(WS_EX_CLIENTEDGE, L"Edit", L"", WS_CHILD | WS_VISIBLE | ES_MULTILINE | ES_AUTOVSCROLL,
                            0, 0, 480, 240, window, reinterpret_cast<HMENU>(1), windowClass.hInstance, nullptr);
    ShowWindow(window, SW_SHOW);
    SetForegroundWindow(window);
    SetFocus(gEdit);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) return 64;
    const std::wstring command = argv[1];
    if (command == L"set-text" && argc >= 3) return setClipboard({textFormat(argv[2])}) ? 0 : 1;
    if (command == L"set-marked-text" && argc >= 3) {
        const DWORD value = 0;
        const char* begin = reinterpret_cast<const char*>(&value);
        Format marker{RegisterClipboardFormatW(L"CanIgnoreClipboardHistory"), std::vector<char>(begin, begin + 4)};
        return setClipboard({textFormat(argv[2]), marker}) ? 0 : 1;
    }
    if (command == L"set-files" && argc >= 3) return setClipboard({fileListFormat(argc - 2, argv + 2)}) ? 0 : 1;
    if (command == L"hold-clipboard" && argc >= 3) {
        if (!OpenClipboard(nullptr)) return 1;
        Sleep(static_cast<DWORD>(_wtoi(argv[2])));
        CloseClipboard();
        return 0;
    }
    if (command == L"edit-window" && argc >= 3) return runEditWindow(argv[2]);
    return 64;
}
