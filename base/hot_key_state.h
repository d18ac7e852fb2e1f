#pragma once
#include <cstdint>
#include <string>

// What the rail's hint shows about the global hot key.
struct HotKeyState {
    // Until the first registration (applySettings) reports otherwise, the rail shows the
    // default caption rather than a failure that has not happened.
    bool hotKeyRegistered = true;
    std::u16string hotKeyCaption = u"Ctrl + Alt + V";  // until the first registration
    std::u16string hotKeyAction = u"Show clipboard";
};

extern HotKeyState gHotKey;

// "Ctrl + Alt + " and the letter of a virtual-key code 'A'..'Z'.
std::u16string hotKeyCaptionFor(int32_t letter);
