#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

// UTF-16 code units read in place from bytes (a clipboard payload or a string), little-endian as
// on every Windows machine. Reading through memcpy keeps the byte buffer's type.
struct TextUnits {
    const uint8_t* bytes = nullptr;
    size_t size = 0;  // in code units

    char16_t operator[](size_t i) const {
        char16_t unit;
        std::memcpy(&unit, bytes + 2 * i, 2);
        return unit;
    }
};

inline TextUnits textUnitsOf(std::u16string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}
