#pragma once
#include <cstdint>
#include <string>

// What the rail's hint shows about the global hot key.
struct HotKeyState {
    bool hotKeyRegistered = false;
    std::u16string hotKeyCaption = u"Ctrl + Alt + V";  // until the first registration
    std::u16string hotKeyAction = u"Show clipboard";
};

extern HotKeyState gHotKey;

// "Ctrl + Alt + " and the letter of a virtual-key code 'A'..'Z'.
std::u16string hotKeyCaptionFor(int32_t letter);
