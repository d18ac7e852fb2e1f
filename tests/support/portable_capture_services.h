#pragma once
// Portable stand-ins for the two system services of capture, for host tests and the fuzz target.
// Lower-casing covers ASCII, Latin-1, the basic Greek and Cyrillic capitals and the Kelvin sign,
// enough to show that capture lowers with a full mapping rather than A-Z only; file names split like the shell.
#include "history/capture_services.h"

#include <memory>
#include <string>
#include <string_view>

inline std::u16string portableLowerCase(std::u16string_view text) {
    std::u16string out(text);
    for (char16_t& c : out) {
        if ((c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) ||
            (c >= 0x391 && c <= 0x3AB && c != 0x3A2) || (c >= 0x410 && c <= 0x42F)) {
            c = static_cast<char16_t>(c + 0x20);
        } else if (c >= 0x400 && c <= 0x40F) {
            c = static_cast<char16_t>(c + 0x50);
        } else if (c == 0x212A) {
            c = u'k';  // KELVIN SIGN
        }
    }
    return out;
}

// The part after the last separator ('\', '/' or ':') that is followed by more of the name, so a
// trailing backslash stays with the last folder name.
inline std::u16string portableFileName(const std::u16string& path) {
    size_t start = 0;
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const char16_t c = path[i];
        const char16_t next = path[i + 1];
        if ((c == u'\\' || c == u'/' || c == u':') && next != u'\\' && next != u'/') start = i + 1;
    }
    return path.substr(start);
}

// portableLowerCase applied to every unit, made once.
inline const LowerCaseTable& portableLowerCaseTable() {
    static const std::unique_ptr<LowerCaseTable> table = [] {
        auto t = std::make_unique<LowerCaseTable>();
        for (size_t u = 0; u < t->size(); ++u) (*t)[u] = portableLowerCase(std::u16string(1, char16_t(u)))[0];
        return t;
    }();
    return *table;
}

inline CaptureServices portableCaptureServices() {
    CaptureServices services;
    services.lowerCase = &portableLowerCaseTable();
    services.fileName = portableFileName;
    return services;
}
