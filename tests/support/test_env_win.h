#pragma once
#include <windows.h>

#include <string>

// Paths the test wrapper passes in (Windows form of the built programs).
std::wstring tarnwellExePath();  // TARNWELL_EXE_WIN
std::wstring driverExePath();    // TARNWELL_DRIVER_WIN

// Polls `condition` every 20 ms until it holds or `timeoutMs` passes; true when it held. Tests wait
// for conditions, never for fixed sleeps alone.
template <class Condition>
bool waitFor(Condition condition, DWORD timeoutMs = 10000) {
    const ULONGLONG deadline = GetTickCount64() + timeoutMs;
    for (;;) {
        if (condition()) return true;
        if (GetTickCount64() >= deadline) return false;
        // Keep this thread's own windows responsive while waiting.
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        Sleep(20);
    }
}

// A child process started with CreateProcessW; waited for and closed when it ends.
struct ChildProcess {
    PROCESS_INFORMATION info{};
    bool started = false;

    ChildProcess() = default;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    // commandLine is the full command line (quoted program path first).
    bool start(const std::wstring& commandLine);
    // Exit code once ended, or STILL_ACTIVE after the wait ran out.
    DWORD waitExit(DWORD timeoutMs);
    bool running() const;
    void terminate();
};

std::wstring quoted(const std::wstring& path);

// Runs the driver program with the given arguments and returns its exit code (or STILL_ACTIVE).
DWORD runDriver(const std::wstring& arguments, DWORD timeoutMs = 15000);
