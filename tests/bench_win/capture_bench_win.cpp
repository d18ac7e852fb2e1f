// Clipboard capture under Wine against its floor, and the memory the history holds per text.
//
// Capture: the real main window (real window procedure, real capture, history on) and a minimal
// listener whose WM_CLIPBOARDUPDATE only copies the text out live in this one process and are
// notified of the same copies of a 128 KiB text. Each window's share is the time its messages
// take to dispatch, a repaint that follows included, until the queue is empty. The main window is
// timed hidden, minimised and shown.
// Whichever window handles a copy first pays for the window server still being busy with the write
// (Wine's own clipboard listener takes it up at the same moment): under Wine that alone makes the
// first one's trips to the server up to twice as slow. The two take turns at going first, and each
// is compared where it went first; the ratio with both going second is printed beside it.
//
// Memory: the heap the history holds after 50 captured texts of 128 KiB, counted by this
// program's operator new, against their payload. Printed, never asserted.
#include "app/main_window_win.h"
#include "base/shell_win.h"
#include "history/capture_services_win.h"
#include "history/capture_state_win.h"
#include "history/clip_blocks.h"
#include "history/clip_history.h"
#include "history/clipboard_capture_win.h"
#include "settings/palette_win.h"
#include "tests/bench_win/bench_clock_win.h"
#include "tests/support/readable_bitmap_win.h"

#include <windows.h>
#include <gdiplus.h>
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <functional>
#include <new>
#include <string>
#include <vector>

namespace {
long long gLiveHeapBytes = 0;  // one thread allocates here
}

void* operator new(size_t size) {
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    gLiveHeapBytes += static_cast<long long>(_msize(p));
    return p;
}
void operator delete(void* p) noexcept {
    if (!p) return;
    gLiveHeapBytes -= static_cast<long long>(_msize(p));
    std::free(p);
}
void operator delete(void* p, size_t) noexcept { operator delete(p); }

namespace {

constexpr size_t kTextUnits = 65'535;  // with its NUL, a 128 KiB block
HWND gListener = nullptr;
HWND gWriter = nullptr;
std::vector<uint8_t> gListenerCopy;
LONGLONG gAddClipTicks = 0;  // what the minimal listener copied out last

LRESULT CALLBACK listenerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_CLIPBOARDUPDATE) return DefWindowProcW(window, message, wParam, lParam);
    if (!OpenClipboard(window)) return 0;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        const size_t size = GlobalSize(data);
        if (const auto* bytes = static_cast<const uint8_t*>(GlobalLock(data))) {
            gListenerCopy.assign(bytes, bytes + size);
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return 0;
}

HWND createWindow(const wchar_t* className, WNDPROC procedure, DWORD style) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = className;
    RegisterClassW(&windowClass);
    return CreateWindowExW(0, className, L"Tarnwell", style, 0, 0, 1000, 660, nullptr, nullptr, windowClass.hInstance,
                           nullptr);
}

std::u16string longText(int number) {
    const std::u16string words = u"The quick brown fox jumps over the lazy dog while the report is being written. ";
    std::u16string text = u"Copy " + std::u16string(1, char16_t(u'A' + number % 26)) +
                          std::u16string(1, char16_t(u'A' + number / 26 % 26)) +
                          std::u16string(1, char16_t(u'A' + number / 676 % 26)) + u": ";
    while (text.size() < kTextUnits) text += words;
    text.resize(kTextUnits);
    return text;
}

void writeText(const std::u16string& text) {
    const size_t bytes = (text.size() + 1) * 2;
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!block) return;
    auto* p = static_cast<char16_t*>(GlobalLock(block));
    std::copy(text.begin(), text.end(), p);
    p[text.size()] = 0;
    GlobalUnlock(block);
    if (!OpenClipboard(gWriter)) {
        GlobalFree(block);
        return;
    }
    EmptyClipboard();
    if (!SetClipboardData(CF_UNICODETEXT, block)) GlobalFree(block);  // on success the clipboard owns it
    CloseClipboard();
}

struct CaptureTimes {
    double main = 0;
    double listener = 0;
    int paints = 0;  // repaints of the main window that followed
    bool complete = false;
    bool mainFirst = false;  // the main window's notification was dispatched before the listener's
};

// The system notifies listeners in the order they registered: registering a window again puts it
// last.
void notifyLast(HWND window) {
    RemoveClipboardFormatListener(window);
    AddClipboardFormatListener(window);
}

// Writes one text, then dispatches every message until both listeners had theirs and the queue
// (repaints included) is empty, adding each message's time to the window it was for.
CaptureTimes captureOnce(int number) {
    writeText(longText(number));
    CaptureTimes times;
    bool mainNotified = false, listenerNotified = false;
    const ULONGLONG deadline = GetTickCount64() + 2000;
    while (GetTickCount64() < deadline) {
        MSG message;
        if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (mainNotified && listenerNotified) break;
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
            continue;
        }
        LARGE_INTEGER start, end;
        QueryPerformanceCounter(&start);
        DispatchMessageW(&message);
        QueryPerformanceCounter(&end);
        const double ms = ticksToMs(end.QuadPart - start.QuadPart);
        if (message.hwnd == gShell.mainWindow) {
            times.main += ms;
            if (message.message == WM_CLIPBOARDUPDATE && !listenerNotified) times.mainFirst = true;
            mainNotified |= message.message == WM_CLIPBOARDUPDATE;
            times.paints += message.message == WM_PAINT;
        } else if (message.hwnd == gListener) {
            times.listener += ms;
            listenerNotified |= message.message == WM_CLIPBOARDUPDATE;
        }
    }
    times.complete = mainNotified && listenerNotified;
    return times;
}

void timeCaptures(const char* state, int& number) {
    std::vector<double> mainFirst, listenerFirst, mainSecond, listenerSecond;
    int paints = 0;
    for (int i = 0; i < 134; ++i) {
        notifyLast(i % 2 == 0 ? gListener : gShell.mainWindow);
        const CaptureTimes t = captureOnce(number++);
        if (!t.complete || i < 6) continue;
        paints += t.paints;
        (t.mainFirst ? mainFirst : mainSecond).push_back(t.main);
        (t.mainFirst ? listenerSecond : listenerFirst).push_back(t.listener);
    }
    const double m = median(mainFirst), l = median(listenerFirst);
    const double m2 = median(mainSecond), l2 = median(listenerSecond);
    // A shown window repaints its list after each capture; that figure is for comparison only.
    const bool shown = std::strcmp(state, "shown") == 0;
    std::printf("  capture of a 128 KiB text, window %-9s %7.3f ms   floor %6.3f ms   ratio %5.2f %s"
                "   [each first; both second: %.3f / %.3f ms, ratio %.2f; %zu + %zu copies, %d repaints]\n",
                state, m, l, l > 0 ? m / l : 0.0, shown ? "(with its repaint)" : "(goal <= 2)", m2, l2,
                l2 > 0 ? m2 / l2 : 0.0, mainFirst.size(), listenerFirst.size(), paints);
}

// Where a capture's time goes: each step alone, per call, with a 128 KiB text on the clipboard.
void timeSteps() {
    writeText(longText(9999));
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    }
    gCapture.historyOn = true;
    for (int i = 0; i < 50; ++i) captureOnce(5000 + i);  // a full history, as after a while
    std::vector<uint8_t> block((kTextUnits + 1) * 2);
    const std::u16string text = longText(9998);
    std::memcpy(block.data(), text.data(), text.size() * 2);
    struct Step {
        const char* name;
        std::function<void()> run;
    };
    const Step steps[] = {
        {"OpenClipboard + CloseClipboard", [] { if (OpenClipboard(gShell.mainWindow)) CloseClipboard(); }},
        {"GetClipboardSequenceNumber", [] { GetClipboardSequenceNumber(); }},
        {"KillTimer of a timer not set", [] { KillTimer(gShell.mainWindow, CaptureRetryTimer); }},
        {"InvalidateRect, window hidden", [] { InvalidateRect(gShell.mainWindow, nullptr, FALSE); }},
        {"isProtectedClipboardItem (open)", [] { if (OpenClipboard(gShell.mainWindow)) { isProtectedClipboardItem(); CloseClipboard(); } }},
        {"GetClipboardData + lock + copy (open)", [] {
             if (!OpenClipboard(gShell.mainWindow)) return;
             if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
                 const size_t size = GlobalSize(data);
                 if (const auto* bytes = static_cast<const uint8_t*>(GlobalLock(data))) {
                     std::vector<uint8_t> copy(bytes, bytes + size);
                     GlobalUnlock(data);
                 }
             }
             CloseClipboard();
         }},
        {"captureClipboard, same text again", [] {
             gCapture.pendingSequence = GetClipboardSequenceNumber();
             captureClipboard();
         }},
        {"addClip into 50 entries, one evicted", [&] {
             auto entry = buildClipEntry(CF_UNICODETEXT, block, 0, windowsCaptureServices());
             if (!entry) return;
             LARGE_INTEGER start, end;
             QueryPerformanceCounter(&start);
             addClip(gClipHistory, std::move(*entry));
             QueryPerformanceCounter(&end);
             gAddClipTicks += end.QuadPart - start.QuadPart;
         }},
        {"buildClipEntry of the text", [&] {
             auto entry = buildClipEntry(CF_UNICODETEXT, block, 0, windowsCaptureServices());
         }},
    };
    std::printf("Capture steps, per call\n");
    for (const Step& step : steps) {
        LARGE_INTEGER start, end;
        step.run();
        QueryPerformanceCounter(&start);
        for (int i = 0; i < 50; ++i) step.run();
        QueryPerformanceCounter(&end);
        std::printf("  %-40s %8.1f us\n", step.name, ticksToMs(end.QuadPart - start.QuadPart) * 1000.0 / 50);
        if (gAddClipTicks) std::printf("    of which addClip %8.1f us\n", ticksToMs(gAddClipTicks) * 1000.0 / 51);
        gAddClipTicks = 0;
    }
    clearClips(gClipHistory);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const GdiplusSession gdiplus;
    gShell.instance = GetModuleHandleW(nullptr);

    gShell.mainWindow = createWindow(L"Tarnwell.Storage.1", mainWindowProc, WS_OVERLAPPEDWINDOW);
    gListener = createWindow(L"Tarnwell.Bench.Listener", listenerProc, WS_OVERLAPPEDWINDOW);
    gWriter = createWindow(L"Tarnwell.Bench.Writer", DefWindowProcW, WS_OVERLAPPEDWINDOW);
    if (!gShell.mainWindow || !gListener || !gWriter) {
        std::printf("no window\n");
        return 1;
    }
    computePalette(gShell.mainWindow);
    startClipboardCapture(gShell.mainWindow);
    AddClipboardFormatListener(gListener);
    gCapture.historyOn = true;

    if (argc == 2 && std::wcscmp(argv[1], L"--steps") == 0) timeSteps();

    // Memory first, in a fresh heap: 50 long texts through the real capture.
    int number = 0;
    const long long before = gLiveHeapBytes;
    for (int i = 0; i < 50; ++i) captureOnce(number++);
    const long long held = gLiveHeapBytes - before;
    const size_t clips = clipCount(gClipHistory);
    const uint64_t payload = historyPayloadBytes(gClipHistory);
    std::printf("Memory after %zu texts of 128 KiB\n", clips);
    std::printf("  heap held per text clip %9.0f bytes   payload %8.0f bytes   ratio %5.2f (goal <= 1.5)\n",
                clips ? double(held) / double(clips) : 0.0, clips ? double(payload) / double(clips) : 0.0,
                payload ? double(held) / double(payload) : 0.0);

    std::printf("Capture against a minimal listener's copy-out (medians of 64 each, same copies)\n");
    timeCaptures("hidden", number);
    ShowWindow(gShell.mainWindow, SW_SHOWMINNOACTIVE);
    timeCaptures("minimised", number);
    ShowWindow(gShell.mainWindow, SW_SHOWNOACTIVATE);
    timeCaptures("shown", number);

    RemoveClipboardFormatListener(gListener);
    DestroyWindow(gShell.mainWindow);
    gShell.mainWindow = nullptr;
    return 0;
}
