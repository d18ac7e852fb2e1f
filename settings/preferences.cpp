/*
 * Holds the shared preference objects and the rules between stored DWORDs and live choices. Raw
 * values pass through the fold functions on the way in, and preferenceWrites lists them on the way
 * out; a choice already in range reads back unchanged.
 */
#include "settings/preferences.h"

Preferences gPreferences;
AppSettings gAppSettings;

std::u16string suiteKeyPathFor(std::u16string_view productName) {
    std::u16string path(kSuiteKeyPrefix);
    path += productName;
    return path;
}

std::u16string quoteProgramPath(std::u16string_view path) {
    std::u16string quoted = u"\"";
    quoted += path;
    quoted += u'"';
    return quoted;
}

bool isValidHotKeyLetter(int32_t virtualKey) { return virtualKey >= 'A' && virtualKey <= 'Z'; }

// The remainder is taken unsigned, so it cannot be negative: 2 stays 2, 3 becomes 0 and 4 becomes
// 1.
int32_t foldTheme(uint32_t value) { return static_cast<int32_t>(value % 3); }
int32_t foldAccent(uint32_t value) { return static_cast<int32_t>(value % 5); }
int32_t foldTextSize(uint32_t value) { return static_cast<int32_t>(value % 3); }
int32_t foldTint(uint32_t value) { return static_cast<int32_t>(value & 3); }
// Dividing by 101 keeps 100 as a valid percentage; 101 becomes 0 and 150 becomes 49.
int32_t foldGlass(uint32_t value) { return static_cast<int32_t>(value % 101); }
bool foldFlag(uint32_t value) { return value != 0; }

int32_t foldHotKeyLetter(uint32_t value, int32_t productLetter) {
    // Compare unsigned so that huge values cannot wrap into the letter range.
    return value >= 'A' && value <= 'Z' ? static_cast<int32_t>(value) : productLetter;
}

int32_t foldExpiryMinutes(uint32_t value) {
    // Read as signed before clamping: 0xFFFFFFFF is -1 and gives 5, where an unsigned comparison
    // would give 240.
    const auto minutes = static_cast<int32_t>(value);
    if (minutes > 240) return 240;
    if (minutes < 5) return 5;
    return minutes;
}

uint32_t preferenceDefault(const PreferenceValue& value, int32_t productLetter) {
    return value.defaultIsProductLetter ? static_cast<uint32_t>(productLetter) : value.defaultValue;
}

void foldPreferences(Preferences& prefs, const RawPreferenceValues& raw, int32_t productLetter) {
    prefs.glass = foldGlass(raw.glass);
    prefs.compact = foldFlag(raw.compact);
    prefs.tintChoice = foldTint(raw.surface);
    prefs.theme = foldTheme(raw.theme);
    prefs.accentChoice = foldAccent(raw.accent);
    prefs.productLetter = productLetter;
    prefs.textSize = foldTextSize(raw.size);
    prefs.hotKeyLetter = foldHotKeyLetter(raw.key, productLetter);
    prefs.simplified = foldFlag(raw.simple);
    prefs.reduceMotion = foldFlag(raw.still);
}

// The count 9 is repeated in saveSettings, which takes fewer writes as a failure, so a new entry
// means changing both. Stored names differ from field names: "Surface" is tintChoice, "Still" is
// reduceMotion.
std::array<PreferenceWrite, 9> preferenceWrites(const Preferences& prefs) {
    auto u = [](int32_t v) { return static_cast<uint32_t>(v); };
    return {{
        {u"Key", u(prefs.hotKeyLetter)},
        {u"Theme", u(prefs.theme)},
        {u"Accent", u(prefs.accentChoice)},
        {u"Size", u(prefs.textSize)},
        {u"Still", prefs.reduceMotion ? 1u : 0u},
        {u"Simple", prefs.simplified ? 1u : 0u},
        {u"Glass", u(prefs.glass)},
        {u"Surface", u(prefs.tintChoice)},
        {u"Compact", prefs.compact ? 1u : 0u},
    }};
}
