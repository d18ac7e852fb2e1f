#include "base/hot_key_state.h"

HotKeyState gHotKey;

std::u16string hotKeyCaptionFor(int32_t letter) {
    // Virtual-key codes of letters are the letters' own character codes.
    return u"Ctrl + Alt + " + std::u16string(1, static_cast<char16_t>(letter));
}
