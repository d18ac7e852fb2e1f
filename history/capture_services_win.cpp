#include "history/capture_services_win.h"

#include <windows.h>
#include <shlwapi.h>

#include <cwchar>
#include <string>

namespace {

std::u16string systemLowerCase(std::u16string_view text) {
    std::wstring copy(text.begin(), text.end());
    // In place, one code unit for one, so the length never changes. Capture passes at most a few
    // million code units (an 8 MiB block), far below the DWORD count.
    if (!copy.empty()) CharLowerBuffW(copy.data(), static_cast<DWORD>(copy.size()));
    return std::u16string(copy.begin(), copy.end());
}

std::u16string systemFileName(const std::u16string& path) {
    const std::wstring wide(path.begin(), path.end());
    const wchar_t* name = PathFindFileNameW(wide.c_str());
    return std::u16string(name, name + wcslen(name));
}

}  // namespace

const CaptureServices& windowsCaptureServices() {
    static const CaptureServices services{systemLowerCase, systemFileName};
    return services;
}
