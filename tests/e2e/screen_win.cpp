/*
 * Drives a window the way a user would and judges it by what is on the screen. Input goes through
 * the system's own input stream, so it reaches whatever window is in front or under the pointer,
 * and a test should bring its window forward first. Pictures are copied from the screen into a
 * memory bitmap and read out from there, so anything covering the window is in them too. The waits
 * repeat such a check through waitFor until it holds or time runs out.
 */
#include "e2e/screen_win.h"

#include "support/dib_info_win.h"
#include "support/test_env_win.h"

#include <gdiplus.h>

#include <vector>

namespace {

POINT toScreen(HWND window, int x, int y) {
    POINT point{x, y};
    ClientToScreen(window, &point);
    return point;
}

// Carries no coordinates, so the button acts wherever the pointer already is; clickClient moves it
// there first.
void sendMouse(DWORD flags) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    SendInput(1, &input, sizeof input);
}

// The screen DC from GetDC(nullptr), released at the end of the scope.
class ScreenDc {
public:
    ScreenDc() : dc_(GetDC(nullptr)) {}
    ScreenDc(const ScreenDc&) = delete;
    ScreenDc& operator=(const ScreenDc&) = delete;
    ~ScreenDc() { ReleaseDC(nullptr, dc_); }
    HDC get() const { return dc_; }

private:
    HDC dc_;
};

// A bitmap of the screen's format in a memory context of its own; the bitmap is selected out again
// before it is read.
class Capture {
public:
    // The bitmap is made from the screen DC because a new memory DC holds a monochrome bitmap, and
    // one compatible with that would lose the colours. The members must stay declared in this
    // order, since previous_ is initialised from the other two.
    Capture(HDC screen, int width, int height)
        : memory_(CreateCompatibleDC(screen)), bitmap_(CreateCompatibleBitmap(screen, width, height)),
          previous_(SelectObject(memory_, bitmap_)) {}
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    // GDI won't delete a bitmap that is still selected into a DC, so deselecting comes first.
    ~Capture() {
        deselect();
        DeleteObject(bitmap_);
        DeleteDC(memory_);
    }
    HDC dc() const { return memory_; }
    // Copy into dc() before calling this; afterwards the DC no longer draws into the bitmap.
    HBITMAP bitmap() {
        deselect();
        return bitmap_;
    }

private:
    // Clearing previous_ makes a second call do nothing, as when the destructor runs after
    // bitmap().
    void deselect() {
        if (previous_) SelectObject(memory_, previous_);
        previous_ = nullptr;
    }
    HDC memory_;
    HBITMAP bitmap_;
    HGDIOBJ previous_;
};

}  // namespace

uint32_t clientPixel(HWND window, int x, int y) {
    const POINT at = toScreen(window, x, y);
    ScreenDc screen;
    const COLORREF colour = GetPixel(screen.get(), at.x, at.y);
    // COLORREF keeps red in its lowest byte, so the channels are swapped round: pure red arrives
    // as 0x0000FF and leaves as 0xFF0000.
    return (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
}

// Pixels are 0xRRGGBB, row by row from the top, so (x, y) is at y * width + x. An empty box or a
// failed copy gives an empty vector.
std::vector<uint32_t> screenPixels(RECT box) {
    const int width = box.right - box.left;
    const int height = box.bottom - box.top;
    if (width <= 0 || height <= 0) return {};
    ScreenDc screen;
    Capture capture(screen.get(), width, height);
    if (!BitBlt(capture.dc(), 0, 0, width, height, screen.get(), box.left, box.top, SRCCOPY)) return {};
    BITMAPINFO info = topDownDib32(width, height);
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    if (GetDIBits(capture.dc(), capture.bitmap(), 0, static_cast<UINT>(height), pixels.data(), &info, DIB_RGB_COLORS) !=
        height)
        return {};
    // The top byte holds no colour and is cleared so that it can't make equal pixels differ.
    for (uint32_t& pixel : pixels) pixel &= 0xFFFFFF;
    return pixels;
}

// The earlier picture must come from screenPixels with the same box, as vectors of different sizes
// never compare equal. A failed capture doesn't count as a change.
bool waitForScreenChange(RECT box, const std::vector<uint32_t>& before, DWORD timeoutMs) {
    return waitFor([&] {
        const std::vector<uint32_t> now = screenPixels(box);
        return !now.empty() && now != before;
    }, timeoutMs);
}

bool waitForPixel(HWND window, int x, int y, uint32_t colour, DWORD timeoutMs) {
    return waitFor([&] { return clientPixel(window, x, y) == colour; }, timeoutMs);
}

bool bringToFront(HWND window) {
    // Under Wine each process learns of a focus change from the X server on its own time, and a
    // process that hears late takes the foreground back: in front means in front and staying so.
    // Keys sent the moment the window comes to the front can also arrive before its thread has
    // the focus, so wait for that too.
    constexpr ULONGLONG kSteadyMs = 300;
    ULONGLONG steadySince = 0;
    return waitFor([&] {
        if (GetForegroundWindow() != window) {
            SetForegroundWindow(window);
            // Losing the foreground starts the count again: steady from 10000 but lost at 10200
            // means a fresh 300 ms.
            steadySince = 0;
            return false;
        }
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        const bool focused = GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) &&
                             (info.hwndFocus == window || IsChild(window, info.hwndFocus));
        if (!focused) return false;
        if (steadySince == 0) steadySince = GetTickCount64();
        return GetTickCount64() - steadySince >= kSteadyMs;
    });
}

// Both events go in one call, so no other input can fall between press and release.
void pressKey(WORD virtualKey) {
    INPUT inputs[2]{};
    inputs[0].type = INPUT_KEYBOARD;
    inputs[0].ki.wVk = virtualKey;
    inputs[1] = inputs[0];
    inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, inputs, sizeof(INPUT));
}

void movePointerTo(HWND window, int x, int y) {
    const POINT at = toScreen(window, x, y);
    SetCursorPos(at.x, at.y);
}

// The pauses give the program time to handle the move before the press, and the press before the
// release.
void clickClient(HWND window, int x, int y) {
    movePointerTo(window, x, y);
    Sleep(50);
    sendMouse(MOUSEEVENTF_LEFTDOWN);
    Sleep(50);
    sendMouse(MOUSEEVENTF_LEFTUP);
}

namespace {

std::vector<uint8_t> clientPixels(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    const POINT origin = toScreen(window, 0, 0);
    ScreenDc screen;
    Capture capture(screen.get(), client.right, client.bottom);
    BitBlt(capture.dc(), 0, 0, client.right, client.bottom, screen.get(), origin.x, origin.y, SRCCOPY);
    BITMAPINFO info = topDownDib32(client.right, client.bottom);
    std::vector<uint8_t> pixels(static_cast<size_t>(client.right) * static_cast<size_t>(client.bottom) * 4);
    if (!pixels.empty())
        GetDIBits(screen.get(), capture.bitmap(), 0, static_cast<UINT>(client.bottom), pixels.data(), &info, DIB_RGB_COLORS);
    return pixels;
}

}  // namespace

// Needs three matches in a row, so four equal pictures taken over at least 240 ms. The first never
// matches, because there is nothing to compare it with, and a differing or empty picture sets the
// count back to zero.
bool waitForSteadyClient(HWND window, DWORD timeoutMs) {
    std::vector<uint8_t> last;
    int sameInARow = 0;
    return waitFor(
        [&] {
            std::vector<uint8_t> now = clientPixels(window);
            sameInARow = !now.empty() && now == last ? sameInARow + 1 : 0;
            last = std::move(now);
            if (sameInARow >= 3) return true;
            Sleep(80);
            return false;
        },
        timeoutMs);
}

// Only the last folder of the path is created; its parents must exist.
bool saveClientPng(HWND window, const std::wstring& path) {
    // The folder of the picture may not exist yet when a test runs on its own.
    if (const size_t slash = path.find_last_of(L"\\/"); slash != std::wstring::npos)
        CreateDirectoryW(path.substr(0, slash).c_str(), nullptr);
    RECT client{};
    GetClientRect(window, &client);
    const POINT origin = toScreen(window, 0, 0);
    const int width = client.right;
    const int height = client.bottom;

    ScreenDc screen;
    Capture capture(screen.get(), width, height);
    BitBlt(capture.dc(), 0, 0, width, height, screen.get(), origin.x, origin.y, SRCCOPY);

    ULONG_PTR token = 0;
    Gdiplus::GdiplusStartupInput input;
    Gdiplus::GdiplusStartup(&token, &input, nullptr);
    bool saved = false;
    {
        Gdiplus::GpBitmap* image = nullptr;
        if (Gdiplus::DllExports::GdipCreateBitmapFromHBITMAP(capture.bitmap(), nullptr, &image) == Gdiplus::Ok) {
            // The PNG encoder's class id.
            const CLSID png = {0x557CF406, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
            // The result is kept rather than returned here, so that the image is disposed of
            // before GDI+ shuts down.
            saved = Gdiplus::DllExports::GdipSaveImageToFile(image, path.c_str(), &png, nullptr) == Gdiplus::Ok;
            Gdiplus::DllExports::GdipDisposeImage(image);
        }
    }
    Gdiplus::GdiplusShutdown(token);
    return saved;
}

// Writes under a different key from the one readProgramValue reads, so a value set here isn't read
// back there.
void setPreference(const wchar_t* name, DWORD value) {
    RegSetKeyValueW(HKEY_CURRENT_USER, L"Software\\Fellmoor\\Preferences\\Tarnwell", name, REG_DWORD, &value,
                    sizeof value);
}

// A missing value and one that isn't a DWORD both give the default.
DWORD readProgramValue(const wchar_t* name, DWORD defaultValue) {
    DWORD value = 0;
    DWORD size = sizeof value;
    if (RegGetValueW(HKEY_CURRENT_USER, L"Software\\Fellmoor\\Tarnwell", name, RRF_RT_REG_DWORD, nullptr, &value,
                     &size) != ERROR_SUCCESS)
        return defaultValue;
    return value;
}
