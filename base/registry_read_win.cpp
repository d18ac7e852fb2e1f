#include "base/registry_read_win.h"

RegistryRead readRegistryValue(const std::wstring& key, const std::wstring& name, DWORD flags, DWORD maxBytes) {
    RegistryRead read;
    for (int attempt = 0; attempt < 4; ++attempt) {
        DWORD size = 0;
        read.status = RegGetValueW(HKEY_CURRENT_USER, key.c_str(), name.c_str(), flags, &read.type, nullptr, &size);
        if (read.status != ERROR_SUCCESS) return read;
        if (size > maxBytes) {
            read.status = ERROR_FILE_TOO_LARGE;
            return read;
        }
        // Room for a terminator the function may add to a string stored without one.
        size += sizeof(wchar_t);
        read.data.assign(size, 0);
        read.status = RegGetValueW(HKEY_CURRENT_USER, key.c_str(), name.c_str(), flags, &read.type,
                                   read.data.data(), &size);
        if (read.status == ERROR_MORE_DATA) continue;  // grew between the two calls
        if (read.status != ERROR_SUCCESS) break;
        read.data.resize(size);
        return read;
    }
    read.data.clear();
    return read;
}
