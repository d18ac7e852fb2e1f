/*
 * Drives the settings window from outside through window handles, posted clicks and key presses,
 * and reads back the registry values under the current user. Control lookups start from the main
 * window and find the settings window afresh on each call, so no handle is kept between calls. The
 * waits poll these same lookups, and the key-driven steps first bring the main window to the
 * front, since keys go to whatever has the focus.
 */
#include "e2e/settings_user_win.h"

#include "e2e/screen_win.h"

#include <vector>

namespace {
constexpr wchar_t kSuiteKey[] = L"Software\\Fellmoor\\Preferences\\Tarnwell";
constexpr wchar_t kRunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";

HWND openMenu() {
    // #32768 is the system's window class for menus; the search covers the whole desktop, so a
    // menu of another program counts too.
    HWND menu = FindWindowW(L"#32768", nullptr);
    return menu && IsWindowVisible(menu) ? menu : nullptr;
}
}  // namespace

HWND settingsControl(HWND mainWindow, int id) {
    HWND settings = findSettingsWindow(mainWindow);
    return settings ? GetDlgItem(settings, id) : nullptr;
}

std::wstring controlText(HWND mainWindow, int id) {
    HWND control = settingsControl(mainWindow, id);
    if (!control) return {};
    // Holds 255 characters and the terminator; longer text is cut. A missing control reads as
    // empty text.
    wchar_t text[256] = {};
    GetWindowTextW(control, text, 256);
    return text;
}

bool controlVisible(HWND mainWindow, int id) {
    HWND control = settingsControl(mainWindow, id);
    return control && IsWindowVisible(control);
}

bool waitForControlText(HWND mainWindow, int id, const std::wstring& text, DWORD timeoutMs) {
    return waitFor([&] { return controlText(mainWindow, id) == text; }, timeoutMs);
}

RECT controlBox(HWND mainWindow, int id) {
    RECT box{};
    if (HWND control = settingsControl(mainWindow, id)) {
        GetWindowRect(control, &box);
        // A RECT is passed as two points, its corners, going from screen to client coordinates. A
        // missing control leaves all zeros.
        MapWindowPoints(nullptr, mainWindow, reinterpret_cast<POINT*>(&box), 2);
    }
    return box;
}

HWND focusedControl(HWND mainWindow) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(mainWindow, nullptr), &info)) return nullptr;
    return info.hwndFocus;
}

bool waitForSettings(HWND mainWindow) {
    return waitFor([&] {
        HWND settings = findSettingsWindow(mainWindow);
        return settings && IsWindowVisible(settings);
    });
}

bool waitForSettingsClosed(HWND mainWindow) { return waitFor([&] { return findSettingsWindow(mainWindow) == nullptr; }); }

void clickControl(HWND mainWindow, int id) { PostMessageW(settingsControl(mainWindow, id), BM_CLICK, 0, 0); }

bool chooseFromMenu(HWND mainWindow, int id, int index) {
    if (!bringToFront(mainWindow)) return false;
    clickControl(mainWindow, id);
    if (!waitFor([] { return openMenu() != nullptr; })) return false;
    // The first Down highlights entry 0, so index 2 takes three presses.
    for (int i = 0; i <= index; ++i) pressKey(VK_DOWN);
    pressKey(VK_RETURN);
    return waitFor([] { return openMenu() == nullptr; });
}

bool openSettingsWithF2(HWND mainWindow) {
    if (!bringToFront(mainWindow)) return false;
    pressKey(VK_F2);
    return waitForSettings(mainWindow);
}

DWORD readPreferenceValue(const wchar_t* name, DWORD defaultValue) {
    DWORD value = 0;
    DWORD size = sizeof value;
    // A value of another type also yields the default.
    if (RegGetValueW(HKEY_CURRENT_USER, kSuiteKey, name, RRF_RT_REG_DWORD, nullptr, &value, &size) != ERROR_SUCCESS)
        return defaultValue;
    return value;
}

bool preferenceExists(const wchar_t* name) {
    return RegGetValueW(HKEY_CURRENT_USER, kSuiteKey, name, RRF_RT_ANY, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

bool readRunValue(std::wstring& value) {
    DWORD size = 0;
    if (RegGetValueW(HKEY_CURRENT_USER, kRunKey, L"Tarnwell", RRF_RT_REG_SZ, nullptr, nullptr, &size) != ERROR_SUCCESS)
        return false;
    // The size is in bytes: 40 bytes give 21 elements, the last a spare zero.
    std::vector<wchar_t> buffer(size / sizeof(wchar_t) + 1);
    size = static_cast<DWORD>(buffer.size() * sizeof(wchar_t));
    if (RegGetValueW(HKEY_CURRENT_USER, kRunKey, L"Tarnwell", RRF_RT_REG_SZ, nullptr, buffer.data(), &size) != ERROR_SUCCESS)
        return false;
    value = buffer.data();
    return true;
}
