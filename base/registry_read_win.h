#pragma once
// Reading one registry value whole under HKEY_CURRENT_USER, at whatever size it has.
#include <windows.h>

#include <string>
#include <vector>

struct RegistryRead {
    LSTATUS status = ERROR_FILE_NOT_FOUND;  // ERROR_SUCCESS, ERROR_FILE_NOT_FOUND, or why it failed
    DWORD type = REG_NONE;
    std::vector<BYTE> data;  // exactly the value's bytes when read
};

// `flags` are RegGetValueW's (the types accepted). A value larger than `maxBytes` is refused with
// ERROR_FILE_TOO_LARGE before any buffer is made for it. A value that grows between asking its size
// and reading it is asked again.
RegistryRead readRegistryValue(const std::wstring& key, const std::wstring& name, DWORD flags,
                               DWORD maxBytes = MAXDWORD);
