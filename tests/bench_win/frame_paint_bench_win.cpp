// Whole repaints of the main window under Wine, each next to its floor: a window of the same client
// size whose WM_PAINT only clears its kept off-screen bitmap and blits it. Both are repainted in the same
// loop (RedrawWindow with RDW_UPDATENOW runs WM_PAINT before it returns), so the ratio holds even
// when the machine is busy. Printed, never asserted.
//
//   frame_paint_bench.exe               time every case at the system DPI
//   frame_paint_bench.exe --dump DIR    also write each case's frame (BMP) and hit regions (TXT)
//                                       to DIR, to compare the pixels of two builds byte for byte
//
// New pages come in through kPages (base/pages.h) by themselves; another window (the settings
// window) is one more row in kFrameCases with its own `window` function.
#include "app/main_window_win.h"
#include "app/page_paint_win.h"
#include "base/pages.h"
#include "base/shell_win.h"
#include "history/capture_services_win.h"
#include "history/clip_blocks.h"
#include "history/clip_history.h"
#include "history/clip_list.h"
#include "settings/open_settings_win.h"
#include "settings/palette_win.h"
#include "settings/preference_store_win.h"
#include "settings/preferences.h"
#include "settings/settings_window_win.h"
#include "tests/bench_win/bench_clock_win.h"
#include "tests/support/dib_info_win.h"
#include "tests/support/readable_bitmap_win.h"
#include "ui/draw_cache_win.h"
#include "ui/draw_win.h"
#include "ui/frame_win.h"
#include "ui/gdi_handles_win.h"
#include "ui/hit_list.h"
#include "ui/interaction_state.h"
#include "ui/layout_scale.h"
#include "ui/widget_text.h"

#include <windows.h>
#include <gdiplus.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

HWND gFloorWindow = nullptr;
int gWidth = 0, gHeight = 0;

// 50 distinct texts of 131,071 code units each, through the real capture parser and store.
void fillLongHistory() {
    clearClips(gClipHistory);
    const std::u16string words = u"The quick brown fox jumps over the lazy dog while the report is being written. ";
    for (int i = 0; i < 50; ++i) {
        std::u16string text = u"Clip " + std::u16string(1, char16_t(u'A' + i % 26)) +
                              std::u16string(1, char16_t(u'a' + i / 26)) + u": ";
        while (text.size() < 131071) text += words;
        text.resize(131071);
        std::vector<uint8_t> block((text.size() + 1) * 2, 0);
        std::memcpy(block.data(), text.data(), text.size() * 2);
        auto entry = buildClipEntry(kClipFormatUnicodeText, std::move(block), GetTickCount64(),
                                    windowsCaptureServices());
        if (entry) addClip(gClipHistory, std::move(*entry));
    }
    for (size_t i = 0; i < gClipHistory.entries.size(); i += 9) gClipHistory.entries[i].pinned = true;
}

void resetState() {
    gInteraction = InteractionState{};
    gList.searchText.clear();
    gList.listPage = 0;
    statusText.clear();
}

HWND mainWindow() { return gShell.mainWindow; }

struct FrameCase {
    std::string name;
    std::function<void()> prepare;
    HWND (*window)() = mainWindow;  // the window repainted; the floor has the same client size
    // A window with a message loop of its own is timed from inside that loop: `run` opens it and
    // returns once it is closed again; the timing runs from a timer meanwhile.
    std::function<void()> run = nullptr;
    bool children = true;  // every child window is made to repaint itself as well
    bool informative = false;  // a figure for comparison, not one the goal is about
};

HWND settingsWindow() { return FindWindowExW(gShell.mainWindow, nullptr, kSettingsWindowClass, nullptr); }

std::vector<FrameCase> frameCases() {
    std::vector<FrameCase> cases;
    cases.push_back({"Clipboard, 50 clips of 131,071 units", [] {
                         resetState();
                         fillLongHistory();
                         currentPage = 0;
                     }});
    cases.push_back({"Clipboard, search matching none", [] {
                         resetState();
                         fillLongHistory();
                         gList.searchText = u"no such words";
                         currentPage = 0;
                     }});
    cases.push_back({"Clipboard, empty history", [] {
                         resetState();
                         clearClips(gClipHistory);
                         currentPage = 0;
                     }});
    for (int32_t page = 1; page < kPageCount; ++page) {
        const std::u16string_view name = pageNames[size_t(page)];
        cases.push_back({std::string(name.begin(), name.end()) + " page", [page] {
                             resetState();
                             currentPage = page;
                         }});
    }
    // The settings window draws its buttons into its own page, as every repaint of it in the program
    // does; the second figure also runs every button window's own paint cycle, as when it is shown.
    cases.push_back({"Settings window", [] { resetState(); }, settingsWindow,
                     [] { openSettings(gShell.mainWindow, false); }, false});
    cases.push_back({"Settings window, each control repainting", [] { resetState(); }, settingsWindow,
                     [] { openSettings(gShell.mainWindow, false); }, true, true});
    cases.push_back({"Welcome card", [] { resetState(); }, settingsWindow, [] { openSettings(gShell.mainWindow, true); },
                     false});
    return cases;
}

double timeRepaint(HWND window, bool children) {
    return timeMs([&] {
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | (children ? RDW_ALLCHILDREN : RDW_NOCHILDREN));
    });
}

void pumpMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

// The floor keeps its back buffer from one paint to the next, as the program does: it only
// clears it and blits it.
OffscreenBitmap gFloorBackBuffer;

LRESULT CALLBACK floorWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ERASEBKGND) return 1;
    if (message != WM_PAINT) return DefWindowProcW(window, message, wParam, lParam);
    PaintDc paint(window);
    RECT client{};
    GetClientRect(window, &client);
    const HDC memory = gFloorBackBuffer.ensure(paint.get(), client.right, client.bottom);
    if (!memory) return 0;
    Brush brush(CreateSolidBrush(RGB(32, 32, 36)));
    FillRect(memory, &client, brush.get());
    BitBlt(paint.get(), 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
    return 0;
}

HWND createWindow(const wchar_t* className, WNDPROC procedure, int x) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = className;
    RegisterClassW(&windowClass);
    return CreateWindowExW(0, className, L"Tarnwell", WS_POPUP | WS_VISIBLE, x, 0, gWidth, gHeight, nullptr, nullptr,
                           windowClass.hInstance, nullptr);
}

// The frame as paintMainWindow draws it, read back as 32-bit pixels, and the hit list it left.
void dumpFrame(const std::wstring& path) {
    WindowDc screen(gShell.mainWindow);
    MemoryDc memory(screen.get());
    Bitmap bitmap(CreateCompatibleBitmap(screen.get(), gWidth, gHeight));
    {
        SelectionGuard selected(memory.get(), bitmap.get());
        // The second frame is the one written: what a repaint draws from the kept boxes and lists
        // must be what the first one drew.
        for (int frame = 0; frame < 2; ++frame) {
            clearHitList();
            paintFrame(memory.get(), gWidth, gHeight, paintPage);
        }
    }
    BITMAPINFO info = topDownDib32(gWidth, gHeight);
    std::vector<uint32_t> pixels(size_t(gWidth) * size_t(gHeight));
    GetDIBits(memory.get(), bitmap.get(), 0, UINT(gHeight), pixels.data(), &info, DIB_RGB_COLORS);
    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof file + sizeof info.bmiHeader;
    file.bfSize = DWORD(file.bfOffBits + pixels.size() * 4);
    if (FILE* out = _wfopen((path + L".bmp").c_str(), L"wb")) {
        std::fwrite(&file, sizeof file, 1, out);
        std::fwrite(&info.bmiHeader, sizeof info.bmiHeader, 1, out);
        std::fwrite(pixels.data(), 4, pixels.size(), out);
        std::fclose(out);
    }
    if (FILE* out = _wfopen((path + L".txt").c_str(), L"wb")) {
        for (const HitRegion& region : gHitList.regions) {
            std::fprintf(out, "%d %d %d %d %d ", region.id, region.rect.left, region.rect.top, region.rect.right,
                         region.rect.bottom);
            std::fwrite(region.label.data(), 2, region.label.size(), out);
            std::fputc('\n', out);
        }
        std::fclose(out);
    }
}

// Looks that the timing cases do not cover, for the pixel comparison only.
struct Look {
    const wchar_t* name;
    void (*apply)();
};

const Look kLooks[] = {
    {L"light", [] { gPreferences = Preferences{}; gPreferences.theme = 1; }},
    {L"dark-hover", [] {
         gPreferences = Preferences{};
         gPreferences.theme = 2;
         gInteraction.hoveredId = 11;
         gInteraction.selectedId = 21;
         gInteraction.pressedId = 30;
     }},
    {L"large-compact-rail-hover", [] {
         gPreferences = Preferences{};
         gPreferences.theme = 1;
         gPreferences.textSize = 2;
         gPreferences.compact = true;
         gInteraction.hoveredId = 802;
         gInteraction.selectedId = 881;
     }},
};

void applyLook(const Look& look, bool narrow) {
    look.apply();
    computePalette(gShell.mainWindow);
    updateLayout(gLayout, int32_t(GetDpiForWindow(gShell.mainWindow)), uint16_t(gWidth), uint16_t(gHeight), narrow);
}

void dumpAll(const std::wstring& directory, const std::vector<FrameCase>& cases) {
    CreateDirectoryW(directory.c_str(), nullptr);
    for (const FrameCase& frameCase : cases) {
        if (frameCase.window != mainWindow) continue;
        for (const Look& look : kLooks) {
            for (bool narrow : {false, true}) {
                frameCase.prepare();
                applyLook(look, narrow);
                std::wstring name(frameCase.name.begin(), frameCase.name.end());
                for (wchar_t& c : name)
                    if (!iswalnum(c)) c = L'-';
                dumpFrame(directory + L"\\" + std::to_wstring(GetDpiForWindow(gShell.mainWindow)) + L"-" + name + L"-" +
                          look.name + (narrow ? L"-narrow" : L""));
            }
        }
    }
    gPreferences = Preferences{};
    applyLook({L"", [] {}}, false);
}

// Where a frame's time goes: each primitive alone, in the frame's memory context, per call.
void timePrimitives() {
    WindowDc screen(gShell.mainWindow);
    MemoryDc memory(screen.get());
    Bitmap bitmap(CreateCompatibleBitmap(screen.get(), gWidth, gHeight));
    SelectionGuard selected(memory.get(), bitmap.get());
    SetViewportOrgEx(memory.get(), gLayout.contentLeft, gLayout.contentTop, nullptr);
    const std::u16string longLine(512, u'w');
    struct Primitive {
        const char* name;
        std::function<void(HDC)> draw;
    };
    const Primitive primitives[] = {
        {"fillRoundRect 494 x 51, border", [](HDC dc) { fillRoundRect(PaintTarget(dc), 22, 244, 494, 51, 4, 0x202020, 0x808080); }},
        {"fillRoundRect 98 x 36, no border", [](HDC dc) { fillRoundRect(PaintTarget(dc), 280, 89, 98, 36, 4, 0x202020, kNoBorder); }},
        {"drawLabel, a word", [](HDC dc) { drawLabel(PaintTarget(dc), u"Smart Paste", 384, 14, 132, 35, 14, 0xFFFFFF, 450, Align::Centre); }},
        {"drawLabel, 512 units cut", [&](HDC dc) { drawLabel(PaintTarget(dc), longLine, 90, 250, 278, 46, 14, 0xFFFFFF, 500, Align::Left); }},
        {"drawPageIcon 17 px", [](HDC dc) { drawPageIcon(PaintTarget(dc), 1, 10, 10, 17); }},
        {"fillRoundRect 196 x 616, square", [](HDC dc) { fillRoundRect(PaintTarget(dc), -196, -1, 196, 616, 0, 0x202020, kNoBorder); }},
        {"SelectObject font and back", [](HDC dc) { SelectionGuard g(dc, labelFont(-14, 450)); }},
        {"DrawTextW a word, font selected", [](HDC dc) {
             SelectionGuard g(dc, labelFont(-14, 450));
             RECT r{0, 0, 200, 40};
             for (int i = 0; i < 10; ++i)
                 DrawTextW(dc, L"Smart Paste", -1, &r, DT_CENTER | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
         }},
        {"ExtTextOutW a word x10, font selected", [](HDC dc) {
             SelectionGuard g(dc, labelFont(-14, 450));
             for (int i = 0; i < 10; ++i) ExtTextOutW(dc, 0, 0, 0, nullptr, L"Smart Paste", 11, nullptr);
         }},
        {"FillRect 494 x 51 x10", [](HDC dc) {
             RECT r{0, 0, 494, 51};
             for (int i = 0; i < 10; ++i) FillRect(dc, &r, (HBRUSH)GetStockObject(GRAY_BRUSH));
         }},
        {"CreateCompatibleBitmap+DC, frame size", [](HDC dc) {
             MemoryDc m(dc);
             Bitmap b(CreateCompatibleBitmap(dc, gWidth, gHeight));
             SelectionGuard g(m.get(), b.get());
         }},
    };
    std::printf("Primitives, per call (inside a frame's GDI+ surface)\n");
    for (const Primitive& primitive : primitives) {
        const FrameSurface frame(memory.get());
        LARGE_INTEGER start, end;
        for (int i = 0; i < 20; ++i) primitive.draw(memory.get());
        QueryPerformanceCounter(&start);
        for (int i = 0; i < 200; ++i) primitive.draw(memory.get());
        QueryPerformanceCounter(&end);
        std::printf("  %-36s %7.1f us\n", primitive.name, ticksToMs(end.QuadPart - start.QuadPart) * 1000.0 / 200);
    }
    // The boxes, the long label and the icon again, in frames that know the colours under them: from the
    // second frame on they are copies.
    {
        const RECT all{-gLayout.contentLeft, -gLayout.contentTop, gWidth, gHeight};
        Brush cleared(CreateSolidBrush(swapRedBlue(0x101010)));
        FillRect(memory.get(), &all, cleared.get());
    }
    for (const Primitive& primitive : {primitives[0], primitives[1], primitives[3], primitives[4]}) {
        LARGE_INTEGER start, end;
        for (int i = 0; i < 20; ++i) {
            const FrameSurface frame(memory.get(), 0x101010, gWidth, gHeight);
            primitive.draw(memory.get());
        }
        QueryPerformanceCounter(&start);
        for (int i = 0; i < 200; ++i) {
            const FrameSurface frame(memory.get(), 0x101010, gWidth, gHeight);
            primitive.draw(memory.get());
        }
        QueryPerformanceCounter(&end);
        std::printf("  %-36s %7.1f us (with its frame)\n", (std::string(primitive.name) + ", kept").c_str(),
                    ticksToMs(end.QuadPart - start.QuadPart) * 1000.0 / 200);
    }
    {
        LARGE_INTEGER start, end;
        QueryPerformanceCounter(&start);
        for (int i = 0; i < 200; ++i) const FrameSurface frame(memory.get(), 0x101010, gWidth, gHeight);
        QueryPerformanceCounter(&end);
        std::printf("  %-36s %7.1f us\n", "a frame's surface alone", ticksToMs(end.QuadPart - start.QuadPart) * 1000.0 / 200);
    }
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const GdiplusSession gdiplus;
    gShell.instance = GetModuleHandleW(nullptr);
    loadPreferences(u"Tarnwell", 'V');

    const int dpi = int(GetDpiForSystem());
    gWidth = MulDiv(980, dpi, 96);
    gHeight = MulDiv(614, dpi, 96);
    gShell.mainWindow = createWindow(L"Tarnwell.Storage.1", mainWindowProc, 0);
    gFloorWindow = createWindow(L"Tarnwell.Bench.Floor", floorWindowProc, gWidth + 8);
    if (!gShell.mainWindow || !gFloorWindow) {
        std::printf("no window\n");
        return 1;
    }
    computePalette(gShell.mainWindow);
    pumpMessages();

    const std::vector<FrameCase> cases = frameCases();
    if (argc == 3 && std::wcscmp(argv[1], L"--dump") == 0) dumpAll(argv[2], cases);

    if (argc == 2 && std::wcscmp(argv[1], L"--primitives") == 0) timePrimitives();

    auto timeCase = [](const FrameCase& frameCase) {
        HWND window = frameCase.window();
        if (!window) {
            std::printf("  %-40s no window\n", frameCase.name.c_str());
            return;
        }
        std::vector<double> frame, floor;
        for (int round = 0; round < 110; ++round) {
            const double f = timeRepaint(window, frameCase.children);
            const double b = timeRepaint(gFloorWindow, true);
            if (round < 10) continue;  // warm-up
            frame.push_back(f);
            floor.push_back(b);
        }
        const double f = median(frame), b = median(floor);
        std::printf("  %-40s frame %7.3f ms   floor %6.3f ms   ratio %5.2f%s\n", frameCase.name.c_str(), f, b, f / b,
                    frameCase.informative ? "   (for comparison)" : " (goal <= 3)");
    };

    std::printf("Whole repaint at %d DPI, client %d x %d (median of 100; floor: clear a kept back buffer and blit)\n",
                dpi, gWidth, gHeight);
    for (const FrameCase& frameCase : cases) {
        frameCase.prepare();
        if (frameCase.run) {
            static std::function<bool()> inside;
            inside = [&] {
                HWND window = frameCase.window();
                if (!window) return false;
                timeCase(frameCase);
                PostMessageW(window, WM_CLOSE, 0, 0);
                return true;
            };
            // Inside the window's own loop, once the window is there: time it, then close it,
            // which ends the loop.
            SetTimer(nullptr, 0, 100, [](HWND, UINT, UINT_PTR id, DWORD) {
                if (inside()) KillTimer(nullptr, id);
            });
            frameCase.run();
        } else {
            timeCase(frameCase);
        }
        pumpMessages();
    }
    clearClips(gClipHistory);
    DestroyWindow(gShell.mainWindow);
    DestroyWindow(gFloorWindow);
    gFloorBackBuffer.release();
    return 0;
}
