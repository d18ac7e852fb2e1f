#pragma once
#include "smartpaste/char_class.h"

#include <string>
#include <string_view>
#include <vector>

// Longest clipboard text Smart Paste looks at, and longest form it offers (UTF-16 code units).
inline constexpr size_t kSmartPasteMaxUnits = 131072;

struct SmartPasteOption {
    std::u16string label;  // shown in the format list
    std::u16string text;   // what goes on the clipboard
};

struct SmartPasteOffer {
    std::u16string kind = u"Text";  // "Text", "Hex color", "Web link", "Windows path" or "Multiple lines"
    std::vector<SmartPasteOption> options;  // in the order added; texts 1..kSmartPasteMaxUnits, all different
};

// Appends the option unless its text is empty, too long, or already offered (the first one wins).
void addOption(SmartPasteOffer& offer, std::u16string_view label, std::u16string_view text);

// Classifies clipboard text and lists its converted forms. Empty, oversized, sensitive and
// NUL-containing texts and pure white space get kind "Text" and no options.
SmartPasteOffer buildSmartPasteOffer(std::u16string_view text, const CharClass& chars);
