#pragma once
#include <string>
#include <string_view>

// The two system services the block parsers need. The Windows build plugs in CharLowerBuffW and
// PathFindFileNameW; host tests and the fuzz target use a portable stand-in.
struct CaptureServices {
    // The system's full lower-case mapping of the text (one code unit for one code unit).
    std::u16string (*lowerCase)(std::u16string_view text) = nullptr;
    // The file-name component of a full path, as the shell splits it.
    std::u16string (*fileName)(const std::u16string& path) = nullptr;
};
