#pragma once
// Clipboard blocks as other programs put them on the clipboard, built the same way by the driver
// program (which writes them) and by the tests (which expect them back byte for byte).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline void appendU16(std::vector<uint8_t>& out, uint16_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

inline void appendU32(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

// CF_UNICODETEXT: the code units and one NUL.
inline std::vector<uint8_t> textBlock(std::u16string_view text) {
    std::vector<uint8_t> out;
    for (char16_t c : text) appendU16(out, c);
    appendU16(out, 0);
    return out;
}

// CF_HDROP: a DROPFILES header (list at 20, wide) and the NUL-separated paths with a final NUL.
inline std::vector<uint8_t> fileDropBlock(const std::vector<std::u16string>& paths) {
    std::vector<uint8_t> out;
    appendU32(out, 20);  // list offset
    appendU32(out, 0);   // drop point x
    appendU32(out, 0);   // drop point y
    appendU32(out, 0);   // non-client
    appendU32(out, 1);   // wide characters
    for (const std::u16string& path : paths) {
        for (char16_t c : path) appendU16(out, c);
        appendU16(out, 0);
    }
    appendU16(out, 0);
    return out;
}

// CF_DIB: an uncompressed packed bitmap with a full colour table up to 8 bits per pixel and a
// pixel pattern that differs from row to row, so a byte lost or moved shows.
inline std::vector<uint8_t> packedDib(int32_t width, int32_t height, uint16_t bitsPerPixel) {
    const uint32_t stride = ((static_cast<uint32_t>(width) * bitsPerPixel + 31) / 32) * 4;
    const uint32_t rows = static_cast<uint32_t>(height < 0 ? -height : height);
    std::vector<uint8_t> out;
    appendU32(out, 40);
    appendU32(out, static_cast<uint32_t>(width));
    appendU32(out, static_cast<uint32_t>(height));
    appendU16(out, 1);
    appendU16(out, bitsPerPixel);
    appendU32(out, 0);  // BI_RGB
    appendU32(out, stride * rows);
    appendU32(out, 2835);
    appendU32(out, 2835);
    appendU32(out, 0);  // colours used: the whole table
    appendU32(out, 0);
    if (bitsPerPixel <= 8) {
        for (uint32_t i = 0; i < (1u << bitsPerPixel); ++i) appendU32(out, i * 0x010203u);
    }
    for (uint32_t i = 0; i < stride * rows; ++i) out.push_back(static_cast<uint8_t>(i * 7 + i / stride));
    return out;
}

inline std::string toHex(const std::vector<uint8_t>& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (uint8_t b : bytes) {
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 15]);
    }
    return out;
}

template <class Text>
std::optional<std::vector<uint8_t>> fromHex(const Text& hex) {
    auto nibble = [](auto c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    if (hex.size() % 2 != 0) return std::nullopt;
    std::vector<uint8_t> out;
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int high = nibble(hex[i]);
        const int low = nibble(hex[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        out.push_back(static_cast<uint8_t>(high * 16 + low));
    }
    return out;
}

// The text the driver's set-text-with-marker puts beside the marker format.
inline constexpr std::u16string_view kMarkedItemText = u"Marked item";
