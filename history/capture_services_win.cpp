#include "history/capture_services_win.h"

#include <windows.h>
#include <shlwapi.h>

#include <cwchar>
#include <memory>
#include <string>

namespace {

std::u16string systemFileName(const std::u16string& path) {
    const std::wstring wide(path.begin(), path.end());
    const wchar_t* name = PathFindFileNameW(wide.c_str());
    return std::u16string(name, name + wcslen(name));
}

std::unique_ptr<LowerCaseTable> buildSystemLowerCaseTable() {
    auto table = std::make_unique<LowerCaseTable>();
    std::wstring units(table->size(), L'\0');
    for (size_t u = 0; u < units.size(); ++u) units[u] = static_cast<wchar_t>(u);
    // In two runs around the surrogates, so no high and low half form a pair and every unit is
    // mapped on its own; a lone surrogate maps to itself.
    CharLowerBuffW(units.data(), 0xD800);
    CharLowerBuffW(units.data() + 0xE000, static_cast<DWORD>(units.size() - 0xE000));
    for (size_t u = 0; u < units.size(); ++u) (*table)[u] = static_cast<char16_t>(units[u]);
    return table;
}

}  // namespace

const LowerCaseTable& systemLowerCaseTable() {
    static const std::unique_ptr<LowerCaseTable> table = buildSystemLowerCaseTable();
    return *table;
}

const CaptureServices& windowsCaptureServices() {
    static const CaptureServices services{&systemLowerCaseTable(), systemFileName};
    return services;
}
