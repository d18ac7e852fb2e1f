#pragma once
#include "history/case_fold.h"

#include <string>

// The two system services the block parsers need. The Windows build plugs in CharLowerBuffW's
// mapping and PathFindFileNameW; host tests and the fuzz target use a portable stand-in.
struct CaptureServices {
    // The system's lower-case mapping, unit by unit: capture reads a text through it in place.
    const LowerCaseTable* lowerCase = nullptr;
    // The file-name component of a full path, as the shell splits it.
    std::u16string (*fileName)(const std::u16string& path) = nullptr;
};
