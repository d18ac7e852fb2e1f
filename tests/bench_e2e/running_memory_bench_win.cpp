// The memory the running program holds per captured text, seen from outside as any other program
// could: Tarnwell.exe is started in its own process with history switched on, this program copies
// 50 different texts of 128 KiB, and the program's private bytes and working set before and after
// are compared with the payload. Printed, never asserted.
// Wine reports only the working set of another process, so that is the figure there.
#include "e2e/clipboard_user_win.h"
#include "e2e/tarnwell_app.h"
#include "support/clipboard_probe_win.h"
#include "support/test_env_win.h"

#include <windows.h>
#include <psapi.h>

#include <cstdio>
#include <string>

namespace {

constexpr int kTexts = 50;
constexpr size_t kUnits = 65'535;  // with its NUL, a 128 KiB block

struct Memory {
    double privateBytes = 0;
    double workingSet = 0;
};

Memory memoryOf(HANDLE process) {
    PROCESS_MEMORY_COUNTERS_EX counters{};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(process, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters), sizeof counters))
        return {};
    return {double(counters.PrivateUsage), double(counters.WorkingSetSize)};
}

// Lets the program settle (its heap and the repaint burst) before reading its counters.
Memory settledMemory(HANDLE process) {
    Sleep(1500);
    return memoryOf(process);
}

}  // namespace

int wmain() {
    TarnwellApp app;
    if (!app.start() || !switchHistoryOn(app.window)) {
        std::printf("  the program did not start with history on\n");
        return 1;
    }
    // One small copy first, so the list, its fonts and the clipboard's first use are paid for.
    clipboard_probe::setClipboardText(L"warm-up");
    waitFor([&] { return !rowLabels(app.window).empty(); });
    const Memory before = settledMemory(app.process.info.hProcess);
    for (int i = 0; i < kTexts; ++i) {
        const std::wstring head = L"text " + std::to_wstring(i) + L" ";
        std::wstring text = head;
        text.resize(kUnits, wchar_t(L'a' + i % 26));
        if (!clipboard_probe::setClipboardText(text)) {
            std::printf("  copy %d failed\n", i);
            return 1;
        }
        // The newest row names the text by its first words; wait until the program has taken it.
        if (!waitFor([&] {
                const auto rows = rowLabels(app.window);
                return !rows.empty() && rows.front().find(head) != std::wstring::npos;
            })) {
            std::printf("  the program did not list copy %d\n", i);
            return 1;
        }
    }
    const Memory after = settledMemory(app.process.info.hProcess);
    app.close();
    const double payload = double(kUnits + 1) * 2;
    std::printf("Memory of the running program after %d texts of 128 KiB (copied from another process)\n", kTexts);
    const auto line = [&](const char* name, double grown, const char* goal) {
        std::printf("  %-28s %8.0f bytes   payload %6.0f bytes   ratio %5.2f%s\n", name, grown / kTexts, payload,
                    grown / kTexts / payload, goal);
    };
    // Wine reports no private bytes for another process; the working set is what it has then.
    const bool privateKnown = before.privateBytes > 0 && after.privateBytes > 0;
    if (privateKnown)
        line("private bytes per text clip", after.privateBytes - before.privateBytes, " (goal <= 1.5)");
    else
        std::printf("  private bytes per text clip  not reported for another process here\n");
    line("working set per text clip", after.workingSet - before.workingSet, privateKnown ? "" : " (goal <= 1.5)");
    return 0;
}
