/*
 * Launches the program as a child process and works it through its top-level window. The start
 * methods differ only in what they do to the Welcomed registry value before a shared launch and
 * wait; close and the size queries then use the window handle which that wait stored.
 */
#include "e2e/tarnwell_app.h"

HWND findTarnwellWindow() { return FindWindowW(kTarnwellClass, nullptr); }

namespace {

constexpr wchar_t kPreferencesKey[] = L"Software\\Fellmoor\\Preferences\\Tarnwell";

// The window is looked up by class alone, so no other copy may be running when this is called.
bool startProgram(TarnwellApp& app, const std::wstring& arguments) {
    std::wstring line = quoted(tarnwellExePath());
    if (!arguments.empty()) line += L" " + arguments;
    if (!app.process.start(line)) return false;
    return waitFor([&] {
        app.window = findTarnwellWindow();
        return app.window != nullptr && IsWindowVisible(app.window);
    });
}

}  // namespace

bool TarnwellApp::start(const std::wstring& arguments) {
    const DWORD welcomed = 1;
    RegSetKeyValueW(HKEY_CURRENT_USER, kPreferencesKey, L"Welcomed", REG_DWORD, &welcomed, sizeof welcomed);
    return startProgram(*this, arguments);
}

bool TarnwellApp::startFirstTime() {
    RegDeleteKeyValueW(HKEY_CURRENT_USER, kPreferencesKey, L"Welcomed");
    return startProgram(*this, L"");
}

bool TarnwellApp::startAsIs() { return startProgram(*this, L""); }

HWND findSettingsWindow(HWND mainWindow) { return FindWindowExW(mainWindow, nullptr, L"FM.InlineSettings", nullptr); }

DWORD TarnwellApp::close(DWORD timeoutMs) {
    // Posted rather than sent, so a slow close cannot block here and the timeout below still
    // applies.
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

// The caption must match in full, so the Smart Paste dialog, of the same class but with a longer
// title, is not found.
HWND findMessageBox() { return FindWindowW(L"#32770", L"Tarnwell"); }

std::wstring messageBoxText(HWND box) {
    wchar_t text[1024] = {};
    HWND child = nullptr;
    // Each search resumes after the previous child; Static controls without text, such as an icon,
    // are passed over.
    while ((child = FindWindowExW(box, child, L"Static", nullptr)) != nullptr) {
        if (GetWindowTextW(child, text, 1024) > 0) return text;
    }
    return {};
}
