/*
 * Acts on the Clipboard page from a separate test process: input is injected with SendInput,
 * elements are found by accessible name, and results are read back through the accessible tree or
 * the clipboard. Synthesised clicks and keys return once the input is queued, so a caller follows
 * them with one of the waiting functions, which repeat a check until it holds or time runs out.
 * Keys reach whichever window is in the foreground, so the program must be in front first. Failure
 * comes back as a false, null or empty result.
 */
#include "e2e/clipboard_user_win.h"

#include "e2e/screen_win.h"

#include <cstring>

namespace {

void sendKey(WORD key, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    SendInput(1, &input, sizeof(INPUT));
}

void sendButton(DWORD flags) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    SendInput(1, &input, sizeof(INPUT));
}

}  // namespace

bool hasElement(HWND window, const std::wstring& name) { return findAccessibleChild(window, name).has_value(); }

bool waitForElement(HWND window, const std::wstring& name, DWORD timeoutMs) {
    return waitFor([&] { return hasElement(window, name); }, timeoutMs);
}

bool clickElement(HWND window, const std::wstring& name) {
    const auto child = findAccessibleChild(window, name);
    if (!child) return false;
    const RECT& box = child->location;
    clickAt({(box.left + box.right) / 2, (box.top + box.bottom) / 2});
    return true;
}

void clickAt(POINT point) {
    SetCursorPos(point.x, point.y);
    sendButton(MOUSEEVENTF_LEFTDOWN);
    sendButton(MOUSEEVENTF_LEFTUP);
}

HWND waitForMessageBox(DWORD timeoutMs) {
    HWND box = nullptr;
    // The condition itself assigns box, so the handle from the last check is returned. After a
    // timeout that is null, or a box that exists but is still hidden.
    waitFor([&] { return (box = findMessageBox()) != nullptr && IsWindowVisible(box); }, timeoutMs);
    return box;
}

bool answerMessageBox(HWND box, int buttonId) {
    HWND button = GetDlgItem(box, buttonId);
    if (!button) return false;
    SendMessageW(button, BM_CLICK, 0, 0);
    // The click can be handled before the dialog is destroyed, so success means that the handle
    // has stopped being a window.
    return waitFor([&] { return !IsWindow(box); });
}

std::wstring openMessageBoxText() {
    HWND box = findMessageBox();
    return box ? messageBoxText(box) : L"";
}

bool switchHistoryOn(HWND window) {
    if (!waitForElement(window, L"Enable") || !clickElement(window, L"Enable")) return false;
    HWND box = waitForMessageBox();
    if (!box || !answerMessageBox(box, IDYES)) return false;
    return waitForElement(window, L"Pause");
}

std::vector<std::wstring> rowLabels(HWND window) {
    std::vector<std::wstring> rows;
    // rfind with start position 0 can match only at the beginning, which makes it a prefix test.
    for (const AccessibleChild& child : readAccessibleChildren(window))
        if (child.name.rfind(L"Use ", 0) == 0) rows.push_back(child.name);
    return rows;
}

bool waitForRows(HWND window, const std::vector<std::wstring>& expected, DWORD timeoutMs) {
    return waitFor([&] { return rowLabels(window) == expected; }, timeoutMs);
}

std::wstring statusLine(HWND window) {
    const auto children = readAccessibleChildren(window);
    return children.empty() ? L"" : children.back().name;
}

void pressChord(std::initializer_list<WORD> modifiers, WORD key) {
    for (WORD modifier : modifiers) sendKey(modifier, false);
    sendKey(key, false);
    sendKey(key, true);
    // Modifiers come up in reverse order: Ctrl + Shift + V goes Ctrl, Shift, V down, then V,
    // Shift, Ctrl up.
    for (auto it = std::rbegin(modifiers); it != std::rend(modifiers); ++it) sendKey(*it, true);
}

void typeText(const std::wstring& text) {
    for (wchar_t unit : text) {
        // KEYEVENTF_UNICODE carries the UTF-16 unit in wScan with no virtual key, so the text does
        // not depend on the keyboard layout.
        INPUT input[2]{};
        for (INPUT& one : input) {
            one.type = INPUT_KEYBOARD;
            one.ki.wScan = unit;
            one.ki.dwFlags = KEYEVENTF_UNICODE;
        }
        input[1].ki.dwFlags |= KEYEVENTF_KEYUP;
        SendInput(2, input, sizeof(INPUT));
    }
}

std::optional<std::vector<uint8_t>> clipboardBytes(UINT format) {
    // The program may hold the clipboard for a moment right after a change.
    if (!waitFor([] { return OpenClipboard(nullptr) != FALSE; }, 5000)) return std::nullopt;
    std::optional<std::vector<uint8_t>> bytes;
    if (HANDLE block = GetClipboardData(format)) {
        const size_t size = GlobalSize(block);
        if (const void* data = GlobalLock(block)) {
            // The block belongs to the clipboard, so its bytes are copied while it is locked and
            // the handle is never freed here.
            const auto* first = static_cast<const uint8_t*>(data);
            bytes.emplace(first, first + size);
            GlobalUnlock(block);
        }
    }
    CloseClipboard();
    return bytes;
}

bool copyWithDriver(HWND window, const std::wstring& driverArguments, const std::wstring& expectedRow) {
    if (runDriver(driverArguments) != 0) return false;
    return waitFor([&] {
        const auto rows = rowLabels(window);
        return !rows.empty() && rows.front() == expectedRow;
    });
}

bool saveScreenshot(HWND window, const std::wstring& name) {
    // The tests run in the build folder; screenshots go next to the frame's own.
    CreateDirectoryW(L"screenshots", nullptr);
    return saveClientPng(window, L"screenshots\\" + name + L".png");
}
