#pragma once
// Reads a registry value under HKEY_CURRENT_USER as another program would: its raw bytes and type,
// or nothing when it is absent.
#include <windows.h>

#include <cstdint>
#include <optional>
#include <vector>

inline std::optional<std::vector<uint8_t>> readUserValue(const wchar_t* key, const wchar_t* name,
                                                         DWORD* type = nullptr) {
    DWORD size = 0;
    if (RegGetValueW(HKEY_CURRENT_USER, key, name, RRF_RT_ANY, type, nullptr, &size) != ERROR_SUCCESS)
        return std::nullopt;
    std::vector<uint8_t> bytes(size);
    if (RegGetValueW(HKEY_CURRENT_USER, key, name, RRF_RT_ANY, type, bytes.data(), &size) != ERROR_SUCCESS)
        return std::nullopt;
    bytes.resize(size);
    return bytes;
}
