/*
 * Copies a window's client area off the screen through a memory bitmap, reads it back as 24-bit
 * rows and writes them behind the two BMP headers. The pixels come from the screen itself, so a
 * window lying on top appears in the shot.
 */
#include "e2e/window_shot.h"

#include "support/test_env_win.h"

#include <cstdio>
#include <vector>

std::wstring screenshotFolder() {
    const std::wstring exe = tarnwellExePath();
    const size_t slash = exe.find_last_of(L"\\/");
    if (slash == std::wstring::npos) return {};
    const std::wstring folder = exe.substr(0, slash + 1) + L"screenshots";
    // The result is ignored because the call also fails when the folder already exists.
    CreateDirectoryW(folder.c_str(), nullptr);
    return folder;
}

bool saveWindowShot(HWND window, const std::wstring& fileName) {
    // The client area: without a window manager Wine draws no frame or caption, so the rest of the
    // window rectangle shows whatever lies beneath.
    RECT rect{};
    if (!GetClientRect(window, &rect)) return false;
    // BitBlt reads from the screen's DC, so both corners must be in screen coordinates.
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&rect), 2);
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    if (width <= 0 || height <= 0) return false;

    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    // Made from the screen DC, since a new memory DC holds a monochrome bitmap and would yield
    // another.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
    // GetDIBits needs the bitmap not to be selected into a DC.
    SelectObject(memory, previous);

    BITMAPINFOHEADER info{};
    info.biSize = sizeof info;
    info.biWidth = width;
    info.biHeight = height;  // bottom-up, as BMP files store rows
    info.biPlanes = 1;
    info.biBitCount = 24;
    // Rows are padded to a multiple of 4 bytes: width 5 gives 15 bytes, stored as 16.
    const DWORD stride = ((static_cast<DWORD>(width) * 3 + 3) / 4) * 4;
    std::vector<unsigned char> pixels(stride * static_cast<DWORD>(height));
    const int rows = GetDIBits(memory, bitmap, 0, static_cast<UINT>(height), pixels.data(),
                               reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    // Tested only after the cleanup, so a failed read leaks no GDI objects.
    if (rows != height) return false;

    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42;  // "BM"
    // 14 + 40 = 54: at 24 bits no colour table precedes the pixels.
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + static_cast<DWORD>(pixels.size());
    const std::wstring path = screenshotFolder() + L"\\" + fileName;
    FILE* out = _wfopen(path.c_str(), L"wb");
    if (!out) return false;
    const bool ok = fwrite(&file, sizeof file, 1, out) == 1 && fwrite(&info, sizeof info, 1, out) == 1 &&
                    fwrite(pixels.data(), 1, pixels.size(), out) == pixels.size();
    fclose(out);
    return ok;
}
