// Entry point: start-up in a fixed order, the message loop, and release at exit.
#include <windows.h>
#include <gdiplus.h>
#include <roapi.h>

#include "app/commands_win.h"
#include "app/main_window_win.h"
#include "app/placement_win.h"
#include "app/startup_win.h"
#include "app/window_placement.h"
#include "base/shell_win.h"
#include "resources/resource_ids.h"
#include "settings/palette_win.h"
#include "settings/preference_store_win.h"
#include "settings/preferences.h"
#include "ui/layout_scale.h"

namespace {

constexpr int kExitNormal = 0;
constexpr int kExitNoWindow = 2;

// Another copy already runs in this session: bring its window forward. True when this copy must exit.
bool handOverToRunningCopy() {
    // The Local prefix limits the name to the current session. When the name is taken,
    // CreateMutexW still returns a valid handle, so only GetLastError, read before any other call,
    // tells the copies apart. If no mutex can be made, this copy starts as usual.
    HANDLE mutex = CreateMutexW(nullptr, FALSE, L"Local\\Moor.Tarnwell");
    // The handle stays open for the life of the process so the name keeps existing.
    if (!mutex || GetLastError() != ERROR_ALREADY_EXISTS) return false;
    // The first copy may hold the mutex before its window exists; nothing is brought forward then,
    // but this copy still exits.
    if (HWND first = FindWindowW(kMainWindowClass, nullptr)) {
        ShowWindow(first, SW_RESTORE);
        SetForegroundWindow(first);
    }
    return true;
}

// Makes the font available to this process alone, straight from the resource memory. Null when the
// resource is missing, empty or not accepted; start-up carries on regardless.
HANDLE registerEmbeddedFont() {
    HRSRC info = FindResourceW(gShell.instance, MAKEINTRESOURCEW(IDR_EMBEDDED_FONT), MAKEINTRESOURCEW(10) /* RT_RCDATA */);
    if (!info) return nullptr;
    DWORD size = SizeofResource(gShell.instance, info);
    HGLOBAL loaded = LoadResource(gShell.instance, info);
    void* data = loaded ? LockResource(loaded) : nullptr;
    if (!data || size == 0) return nullptr;
    DWORD count = 0;
    return AddFontMemResourceEx(data, size, nullptr, &count);
}

struct WindowPlacement {
    int x, y, width, height;
};

// Also sets gLayout.layoutDpi, from which the client size follows, so the layout scale is known
// before the window exists.
WindowPlacement initialPlacement() {
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const int systemDpi = static_cast<int>(GetDpiForSystem());
    gLayout.layoutDpi = initialLayoutDpi(systemDpi, work.right - work.left, work.bottom - work.top);
    const ClientSize client = initialClientSize(gLayout.layoutDpi);
    RECT rect{0, 0, client.width, client.height};
    AdjustWindowRectExForDpi(&rect, kMainWindowStyle, FALSE, 0, systemDpi);
    // The adjusted rectangle starts at negative coordinates: with 8 pixel side borders, a client
    // width of 800 gives left -8 and right 808, so the window is 816 wide.
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    const WindowPosition position = centredInWorkArea({work.left, work.top, work.right, work.bottom}, width, height);
    return {position.x, position.y, width, height};
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    gShell.instance = instance;
    loadPreferences(u"Tarnwell", 'V');
    gAppSettings.narrowRail = readAppSetting(L"Narrow", 0) != 0;
    // Decided before the runtime, GDI+ and the font are set up, so this early return has none of
    // them to release.
    if (handOverToRunningCopy()) return kExitNormal;

    RoInitialize(RO_INIT_SINGLETHREADED);
    ULONG_PTR gdiplusToken = 0;
    Gdiplus::GdiplusStartupInput gdiplusInput;
    Gdiplus::GdiplusStartup(&gdiplusToken, &gdiplusInput, nullptr);
    HANDLE font = registerEmbeddedFont();

    // Stays TRUE if the query fails, which leaves animations on.
    BOOL clientAnimation = TRUE;
    SystemParametersInfoW(SPI_GETCLIENTAREAANIMATION, 0, &clientAnimation, 0);
    gShell.animationsEnabled = clientAnimation != FALSE;

    gShell.appIcon = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(IDI_APP), IMAGE_ICON, 64, 64, 0));

    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = mainWindowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = gShell.appIcon;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kMainWindowClass;
    RegisterClassW(&windowClass);

    const WindowPlacement placement = initialPlacement();
    HWND window = CreateWindowExW(kMainWindowExStyle, kMainWindowClass, kMainWindowTitle, kMainWindowStyle,
                                  placement.x, placement.y, placement.width, placement.height, nullptr,
                                  nullptr, instance, nullptr);
    if (!window) return kExitNoWindow;
    // Messages sent during CreateWindowExW find this handle null, and mainWindowProc then skips
    // the function keys and preRouteMessage. From here on they take part.
    gShell.mainWindow = window;
    computePalette(window);

    initAfterCreate();
    // Needs the stored handle, because the hot key is registered for that window.
    applySettings();
    showMainWindow();
    welcomeAtFirstStart();

    MSG message;
    // GetMessageW gives 0 for the WM_QUIT posted on WM_DESTROY and -1 on an error; comparing with
    // 0 ends the loop for both.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }

    RemoveFontMemResourceEx(font);
    Gdiplus::GdiplusShutdown(gdiplusToken);
    RoUninitialize();
    return kExitNormal;
}
