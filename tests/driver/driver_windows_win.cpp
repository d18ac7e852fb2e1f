#include "driver/driver_windows_win.h"

namespace {

EditWindowOptions gOptions;
ClipboardTextWriter gWriteText = nullptr;
HWND gEdit = nullptr;
bool gActedOnHide = false;
constexpr UINT_PTR kWatchTimer = 1;

// Tarnwell minimises itself first when it hands a paste to this window; the test's "meanwhile"
// changes happen right then, well before its keys are due.
void actWhenTarnwellHides(HWND window) {
    if (gActedOnHide) return;
    HWND tarnwell = FindWindowW(L"Tarnwell.Storage.1", nullptr);
    if (!tarnwell || !IsIconic(tarnwell)) return;
    gActedOnHide = true;
    if (gOptions.retitleWhenHidden) SetWindowTextW(window, kDriverRetitled);
    if (!gOptions.copyWhenHidden.empty()) gWriteText(gOptions.copyWhenHidden);
}

LRESULT CALLBACK editWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        gEdit = CreateWindowExW(0, L"Edit", L"",
                                WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL | (gOptions.password ? ES_PASSWORD : 0),
                                10, 10, 360, 28, window, nullptr, GetModuleHandleW(nullptr), nullptr);
        SetTimer(window, kWatchTimer, 5, nullptr);
        return 0;
    case WM_ACTIVATE:
        // The edit keeps the focus whenever the window is in front, as in any editor.
        if (LOWORD(wParam) != WA_INACTIVE && gEdit) SetFocus(gEdit);
        return 0;
    case WM_SETFOCUS:
        if (gEdit) SetFocus(gEdit);
        return 0;
    case WM_TIMER:
        if (wParam == kWatchTimer) actWhenTarnwellHides(window);
        return 0;
    case WM_DESTROY:
        // The exit code tells the test how much text reached the edit, which it cannot read
        // from outside when the edit is a password box.
        PostQuitMessage(gEdit ? GetWindowTextLengthW(gEdit) : 0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

int runLoop() {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}

LRESULT CALLBACK plainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int runEditWindow(const EditWindowOptions& options, ClipboardTextWriter writeText) {
    gOptions = options;
    gWriteText = writeText;
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = editWindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = kDriverEditClass;
    RegisterClassW(&windowClass);
    // Away from the top centre, so the pointer's rests there never land on this window.
    HWND window = CreateWindowExW(0, kDriverEditClass, options.title.c_str(), WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 300,
                                  400, 120, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!window) return 1;
    SetForegroundWindow(window);
    return runLoop();
}

int runHotKeyHolder(UINT letter) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = plainWindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"TarnwellDriver.HotKey";
    RegisterClassW(&windowClass);
    HWND window = CreateWindowExW(0, L"TarnwellDriver.HotKey", L"", WS_OVERLAPPED, 0, 0, 100, 50, nullptr, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
    if (!window || !RegisterHotKey(window, 1, MOD_CONTROL | MOD_ALT | MOD_NOREPEAT, letter)) return 1;
    // The title tells the test the hot key is held.
    SetWindowTextW(window, kDriverHotKeyTitle);
    const int result = runLoop();
    UnregisterHotKey(window, 1);
    return result;
}

int runColorWindow(const std::wstring& title, COLORREF colour, RECT box) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = plainWindowProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = CreateSolidBrush(colour);  // lives as long as the process
    windowClass.lpszClassName = L"TarnwellDriver.ColorWindow";
    RegisterClassW(&windowClass);
    HWND window = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, windowClass.lpszClassName, title.c_str(),
                                  WS_POPUP | WS_VISIBLE, box.left, box.top, box.right - box.left,
                                  box.bottom - box.top, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!window) return 1;
    return runLoop();
}
