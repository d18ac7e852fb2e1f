#include "support/test_env_win.h"

#include <cstdio>
#include <vector>

namespace {
std::wstring environment(const wchar_t* name) {
    DWORD size = GetEnvironmentVariableW(name, nullptr, 0);
    if (size == 0) return {};
    std::vector<wchar_t> buffer(size);
    DWORD written = GetEnvironmentVariableW(name, buffer.data(), size);
    return std::wstring(buffer.data(), written);
}
}  // namespace

std::wstring tarnwellExePath() { return environment(L"TARNWELL_EXE_WIN"); }
std::wstring driverExePath() { return environment(L"TARNWELL_DRIVER_WIN"); }

std::wstring quoted(const std::wstring& path) { return L"\"" + path + L"\""; }

ChildProcess::~ChildProcess() {
    if (!started) return;
    if (running()) terminate();
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);
}

bool ChildProcess::start(const std::wstring& commandLine) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    std::vector<wchar_t> line(commandLine.begin(), commandLine.end());
    line.push_back(L'\0');
    // A test may start the program again with the same object once the first run has ended.
    if (started) {
        if (running()) terminate();
        CloseHandle(info.hThread);
        CloseHandle(info.hProcess);
        info = {};
        started = false;
    }
    // A cold Wine session under load has been seen to refuse the very first process start; a
    // second try a moment later succeeds. Each failure is printed so a real fault stays visible.
    for (int attempt = 0; attempt < 3 && !started; ++attempt) {
        if (attempt > 0) Sleep(300);
        started = CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info) != FALSE;
        if (!started) fwprintf(stderr, L"CreateProcessW failed (error %lu): %ls\n", GetLastError(), commandLine.c_str());
    }
    return started;
}

DWORD ChildProcess::waitExit(DWORD timeoutMs) {
    if (!started) return STILL_ACTIVE;
    if (WaitForSingleObject(info.hProcess, timeoutMs) != WAIT_OBJECT_0) return STILL_ACTIVE;
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(info.hProcess, &code);
    return code;
}

bool ChildProcess::running() const {
    return started && WaitForSingleObject(info.hProcess, 0) == WAIT_TIMEOUT;
}

void ChildProcess::terminate() {
    TerminateProcess(info.hProcess, 1);
    WaitForSingleObject(info.hProcess, 5000);
}

DWORD runDriver(const std::wstring& arguments, DWORD timeoutMs) {
    ChildProcess driver;
    if (!driver.start(quoted(driverExePath()) + L" " + arguments)) return STILL_ACTIVE;
    return driver.waitExit(timeoutMs);
}
