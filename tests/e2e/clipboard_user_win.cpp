#include "e2e/clipboard_user_win.h"

#include <cstring>
#include <filesystem>
#include <fstream>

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

std::wstring directoryOf(const std::wstring& path) {
    const size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? L"." : path.substr(0, slash);
}

}  // namespace

bool bringToFront(HWND window) {
    // Under Wine each process learns of a focus change from the X server on its own time, and a
    // process that hears late takes the foreground back. In front means: in front and staying so.
    constexpr ULONGLONG kSteadyMs = 300;
    ULONGLONG steadySince = 0;
    return waitFor([&] {
        if (GetForegroundWindow() != window) {
            SetForegroundWindow(window);
            steadySince = 0;
            return false;
        }
        if (steadySince == 0) steadySince = GetTickCount64();
        return GetTickCount64() - steadySince >= kSteadyMs;
    });
}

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
    waitFor([&] { return (box = findMessageBox()) != nullptr && IsWindowVisible(box); }, timeoutMs);
    return box;
}

bool answerMessageBox(HWND box, int buttonId) {
    HWND button = GetDlgItem(box, buttonId);
    if (!button) return false;
    SendMessageW(button, BM_CLICK, 0, 0);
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
    for (auto it = std::rbegin(modifiers); it != std::rend(modifiers); ++it) sendKey(*it, true);
}

void typeText(const std::wstring& text) {
    for (wchar_t unit : text) {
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
    RECT client{};
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    const int width = client.right, height = client.bottom;
    if (width <= 0 || height <= 0) return false;

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;  // bottom-up, as BMP files store rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    bool ok = false;
    if (memory && bitmap) {
        HGDIOBJ previous = SelectObject(memory, bitmap);
        ok = BitBlt(memory, 0, 0, width, height, screen, origin.x, origin.y, SRCCOPY) != FALSE;
        GdiFlush();
        SelectObject(memory, previous);
    }
    if (ok) {
        const std::wstring directory = directoryOf(tarnwellExePath()) + L"\\screenshots";
        CreateDirectoryW(directory.c_str(), nullptr);
        const DWORD pixelBytes = DWORD(width) * DWORD(height) * 4;
        // GDI leaves the fourth byte 0, which viewers of 32-bit BMPs take as fully transparent.
        auto* pixel = static_cast<uint8_t*>(bits);
        for (DWORD i = 3; i < pixelBytes; i += 4) pixel[i] = 0xFF;
        BITMAPFILEHEADER file{};
        file.bfType = 0x4D42;  // "BM"
        file.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
        file.bfSize = file.bfOffBits + pixelBytes;
        std::ofstream out(std::filesystem::path(directory + L"\\" + name + L".bmp"), std::ios::binary);
        out.write(reinterpret_cast<const char*>(&file), sizeof file);
        out.write(reinterpret_cast<const char*>(&info.bmiHeader), sizeof info.bmiHeader);
        out.write(static_cast<const char*>(bits), pixelBytes);
        ok = out.good();
    }
    if (bitmap) DeleteObject(bitmap);
    if (memory) DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return ok;
}
