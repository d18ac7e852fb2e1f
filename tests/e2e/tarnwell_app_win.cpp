#include "e2e/tarnwell_app.h"

HWND findTarnwellWindow() { return FindWindowW(kTarnwellClass, nullptr); }

bool TarnwellApp::start(const std::wstring& arguments) {
    std::wstring line = quoted(tarnwellExePath());
    if (!arguments.empty()) line += L" " + arguments;
    if (!process.start(line)) return false;
    return waitFor([&] {
        window = findTarnwellWindow();
        return window != nullptr && IsWindowVisible(window);
    });
}

DWORD TarnwellApp::close(DWORD timeoutMs) {
    if (window) PostMessageW(window, WM_CLOSE, 0, 0);
    return process.waitExit(timeoutMs);
}

RECT TarnwellApp::windowRect() const {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

SIZE TarnwellApp::clientSize() const {
    RECT rect{};
    GetClientRect(window, &rect);
    return {rect.right - rect.left, rect.bottom - rect.top};
}

HWND findMessageBox() { return FindWindowW(L"#32770", L"Tarnwell"); }

std::wstring messageBoxText(HWND box) {
    wchar_t text[1024] = {};
    HWND child = nullptr;
    while ((child = FindWindowExW(box, child, L"Static", nullptr)) != nullptr) {
        if (GetWindowTextW(child, text, 1024) > 0) return text;
    }
    return {};
}
