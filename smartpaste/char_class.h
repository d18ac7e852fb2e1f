#pragma once

// The two wide-character tests Smart Paste borrows from the C runtime. The product passes the
// runtime's own (runtimeCharClass, char_class_win.cpp); host builds have a different runtime with
// other answers, so their callers pass a stand-in instead.
struct CharClass {
    bool (*isSpace)(char16_t c);   // iswspace
    bool (*isLetter)(char16_t c);  // iswalpha
};

// Defined only in the Windows build.
CharClass runtimeCharClass();
