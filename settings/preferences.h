#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Appearance and accessibility choices, kept under the suite's preferences key. Painting reads the
// live values; the settings window changes the choice fields in place while it is open.
struct Preferences {
    std::u16string productName;
    int32_t productLetter = 0;      // default hot-key letter, a virtual-key code
    std::u16string suiteKeyPath;
    std::u16string quotedProgramPath;
    int32_t theme = 0;              // 0 System, 1 Light, 2 Dark
    int32_t accentChoice = 0;       // 0 App colour, 1 Violet, 2 Teal, 3 Rose, 4 Amber
    int32_t textSize = 0;           // 0 Standard, 1 Larger, 2 Large
    int32_t tintChoice = 0;         // 0 Neutral, 1 Glacier, 2 Sand, 3 Pine
    int32_t glass = 0;              // percent
    int32_t hotKeyLetter = 0;       // 'A'..'Z'
    bool compact = false;
    bool reduceMotion = false;
    bool simplified = false;
};

// The program's own options, written the moment they change.
struct AppSettings {
    bool narrowRail = false;
    bool openAtTopEdge = true;
    int32_t expiryMinutes = 60;
};

extern Preferences gPreferences;
extern AppSettings gAppSettings;

inline constexpr std::u16string_view kSuiteKeyPrefix = u"Software\\Fellmoor\\Preferences\\";
inline constexpr std::u16string_view kProgramKeyPath = u"Software\\Fellmoor\\Tarnwell";
inline constexpr std::u16string_view kRunKeyPath = u"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
inline constexpr std::u16string_view kPersonalizeKeyPath =
    u"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";

std::u16string suiteKeyPathFor(std::u16string_view productName);
std::u16string quoteProgramPath(std::u16string_view path);

bool isValidHotKeyLetter(int32_t virtualKey);

// Stored numbers are folded into range, never rejected. DWORDs are unsigned except "Life", which
// is compared as a signed number.
int32_t foldTheme(uint32_t value);
int32_t foldAccent(uint32_t value);
int32_t foldTextSize(uint32_t value);
int32_t foldTint(uint32_t value);
int32_t foldGlass(uint32_t value);
bool foldFlag(uint32_t value);
int32_t foldHotKeyLetter(uint32_t value, int32_t productLetter);
int32_t foldExpiryMinutes(uint32_t value);

// The DWORDs of the suite key as read, before folding.
struct RawPreferenceValues {
    uint32_t glass = 34;
    uint32_t compact = 0;
    uint32_t surface = 0;
    uint32_t theme = 0;
    uint32_t accent = 0;
    uint32_t size = 0;
    uint32_t key = 0;
    uint32_t simple = 0;
    uint32_t still = 0;
};

struct PreferenceValue {
    std::u16string_view name;
    uint32_t defaultValue;
    bool defaultIsProductLetter;  // "Key" defaults to the product's letter
    uint32_t RawPreferenceValues::*field;
};

// Every suite value in the order they are read; one loop over this fills RawPreferenceValues.
inline constexpr std::array<PreferenceValue, 9> kPreferenceValues = {{
    {u"Glass", 34, false, &RawPreferenceValues::glass},
    {u"Compact", 0, false, &RawPreferenceValues::compact},
    {u"Surface", 0, false, &RawPreferenceValues::surface},
    {u"Theme", 0, false, &RawPreferenceValues::theme},
    {u"Accent", 0, false, &RawPreferenceValues::accent},
    {u"Size", 0, false, &RawPreferenceValues::size},
    {u"Key", 0, true, &RawPreferenceValues::key},
    {u"Simple", 0, false, &RawPreferenceValues::simple},
    {u"Still", 0, false, &RawPreferenceValues::still},
}};

uint32_t preferenceDefault(const PreferenceValue& value, int32_t productLetter);

// Sets productLetter and the nine choice fields; the path and name fields are left alone.
void foldPreferences(Preferences& prefs, const RawPreferenceValues& raw, int32_t productLetter);

// What Save changes writes, in its order; it stops at the first failure. Flags are 0 or 1.
struct PreferenceWrite {
    std::u16string_view name;
    uint32_t value;
};
std::array<PreferenceWrite, 9> preferenceWrites(const Preferences& prefs);

inline constexpr std::u16string_view kWelcomedValue = u"Welcomed";
inline constexpr std::u16string_view kNarrowValue = u"Narrow";
inline constexpr std::u16string_view kEdgeValue = u"Edge";
inline constexpr std::u16string_view kLifeValue = u"Life";
inline constexpr std::u16string_view kNotebookValue = u"Notebook";
inline constexpr uint32_t kEdgeDefault = 1;
inline constexpr uint32_t kLifeDefault = 60;
