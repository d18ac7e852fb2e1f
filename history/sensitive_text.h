#pragma once
#include <string_view>

// True when the text looks like a password, key or token: it contains one of the markers below,
// anywhere, after folding A-Z to a-z (other letters are left as they are). Capture lowers the
// whole text with the system's case mapping before asking; Smart Paste passes it unchanged.
bool isSensitiveText(std::u16string_view text);
