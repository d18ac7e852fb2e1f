/*
 * Describes the settings rows without touching any window: their value texts, their menus, and how
 * a picked command or slider position changes the preferences. Menu commands are the value plus
 * one, which leaves 0 free for a dismissed menu. choiceMenu builds the entries and applyChoice
 * builds them again to check a command before undoing that offset. Text and menus share the same
 * name tables, so a table's order fixes which stored number each name stands for.
 */
#include "settings/settings_items.h"

#include "base/decimal.h"
#include "base/muldiv.h"

#include <algorithm>

namespace {

constexpr std::array<std::u16string_view, 3> kThemeNames = {u"System", u"Light", u"Dark"};
constexpr std::array<std::u16string_view, 5> kAccentNames = {u"App colour", u"Violet", u"Teal", u"Rose", u"Amber"};
constexpr std::array<std::u16string_view, 3> kTextSizeNames = {u"Standard", u"Larger   110%", u"Large   120%"};
constexpr std::array<std::u16string_view, 4> kTintNames = {u"Neutral", u"Glacier", u"Sand", u"Pine"};
// The same number is the "Glass" default in kPreferenceValues; the two have to be kept equal by
// hand.
constexpr int32_t kDefaultGlass = 34;

// Values are folded into range on load and set only from menus; an index outside the table still
// names nothing rather than reading past it.
template <size_t N>
std::u16string named(const std::array<std::u16string_view, N>& names, int32_t index) {
    // The sign is tested first, since a negative index turns into a huge number once cast to
    // size_t.
    if (index < 0 || static_cast<size_t>(index) >= N) return {};
    return std::u16string(names[static_cast<size_t>(index)]);
}

std::u16string shortcutText(int32_t letter) {
    std::u16string text = u"Ctrl + Alt + ";
    text += static_cast<char16_t>(letter);
    return text;
}

const char16_t* onOff(bool on) { return on ? u"On" : u"Off"; }

template <size_t N>
std::vector<ChoiceEntry> namedMenu(const std::array<std::u16string_view, N>& names, int32_t current) {
    std::vector<ChoiceEntry> entries;
    // The command is the index plus one: Dark has index 2 and gets command 3.
    for (size_t i = 0; i < N; ++i)
        entries.push_back({std::u16string(names[i]), static_cast<uint32_t>(i + 1), static_cast<int32_t>(i) == current});
    return entries;
}

}  // namespace

const SettingItem* findSettingItem(int32_t id) {
    for (const SettingItem& item : kSettingItems)
        if (item.id == id) return &item;
    return nullptr;
}

bool isToggleItem(int32_t id) {
    return id == settings_id::reduceMotion || id == settings_id::simplified || id == settings_id::launch;
}

// A range test, so the id of any control placed between theme and layout would count as an item
// too.
bool isItemControl(int32_t id) { return id >= settings_id::theme && id <= settings_id::layout; }

// The values are matched by position, so their order must follow the fields of ChoiceSnapshot.
// Names, paths and productLetter are left out because the window does not change them.
ChoiceSnapshot takeSnapshot(const Preferences& prefs) {
    return {prefs.theme,        prefs.accentChoice, prefs.textSize,     prefs.tintChoice, prefs.glass,
            prefs.hotKeyLetter, prefs.compact,      prefs.reduceMotion, prefs.simplified};
}

void restoreSnapshot(Preferences& prefs, const ChoiceSnapshot& s) {
    prefs.theme = s.theme;
    prefs.accentChoice = s.accentChoice;
    prefs.textSize = s.textSize;
    prefs.tintChoice = s.tintChoice;
    prefs.glass = s.glass;
    prefs.hotKeyLetter = s.hotKeyLetter;
    prefs.compact = s.compact;
    prefs.reduceMotion = s.reduceMotion;
    prefs.simplified = s.simplified;
}

// The launch toggle is passed separately because it is not part of Preferences. An unknown id
// gives an empty text.
std::u16string valueText(int32_t id, const Preferences& prefs, bool launchWanted) {
    switch (id) {
    case settings_id::theme: return named(kThemeNames, prefs.theme);
    case settings_id::accent: return named(kAccentNames, prefs.accentChoice);
    case settings_id::textSize: return named(kTextSizeNames, prefs.textSize);
    case settings_id::shortcut: return shortcutText(prefs.hotKeyLetter);
    case settings_id::reduceMotion: return onOff(prefs.reduceMotion);
    case settings_id::simplified: return onOff(prefs.simplified);
    case settings_id::launch: return onOff(launchWanted);
    case settings_id::background: return named(kTintNames, prefs.tintChoice);
    case settings_id::glass: return decimal(prefs.glass) + u"%";
    case settings_id::layout: return prefs.compact ? u"Compact" : u"Comfortable";
    default: return {};
    }
}

std::u16string itemControlText(int32_t id, const Preferences& prefs, bool launchWanted) {
    const SettingItem* item = findSettingItem(id);
    if (!item) return {};
    return std::u16string(item->title) + u"  " + valueText(id, prefs, launchWanted);
}

std::vector<ChoiceEntry> choiceMenu(int32_t id, const Preferences& prefs) {
    switch (id) {
    case settings_id::theme: return namedMenu(kThemeNames, prefs.theme);
    case settings_id::accent: return namedMenu(kAccentNames, prefs.accentChoice);
    case settings_id::textSize: return namedMenu(kTextSizeNames, prefs.textSize);
    case settings_id::background: return namedMenu(kTintNames, prefs.tintChoice);
    case settings_id::shortcut: {
        std::vector<ChoiceEntry> entries;
        // Commands follow the character codes: 'A' is 65 and gets 66, 'Z' is 90 and gets 91.
        for (int32_t letter = 'A'; letter <= 'Z'; ++letter)
            if (isValidHotKeyLetter(letter))
                entries.push_back({shortcutText(letter), static_cast<uint32_t>(letter + 1), letter == prefs.hotKeyLetter});
        return entries;
    }
    case settings_id::glass: {
        std::vector<ChoiceEntry> entries;
        // Only multiples of ten are offered, so a value such as the default 34 leaves every entry
        // unchecked. 30% gets command 31.
        for (int32_t percent = 0; percent <= 100; percent += 10)
            entries.push_back({decimal(percent) + u"%", static_cast<uint32_t>(percent + 1), percent == prefs.glass});
        return entries;
    }
    default: return {};
    }
}

// Returns true only when a value was set, even if it equals the old one. The command must be one
// the menu offers: for the theme 1 to 3 pass and 4 is refused, and for glass 36 is refused
// although 35 would be in range.
bool applyChoice(int32_t id, uint32_t command, Preferences& prefs) {
    if (command == 0) return false;
    const std::vector<ChoiceEntry> entries = choiceMenu(id, prefs);
    const bool offered = std::any_of(entries.begin(), entries.end(), [&](const ChoiceEntry& e) { return e.command == command; });
    if (!offered) return false;
    const auto value = static_cast<int32_t>(command - 1);
    switch (id) {
    case settings_id::theme: prefs.theme = value; break;
    case settings_id::accent: prefs.accentChoice = value; break;
    case settings_id::textSize: prefs.textSize = value; break;
    case settings_id::background: prefs.tintChoice = value; break;
    case settings_id::shortcut: prefs.hotKeyLetter = value; break;
    case settings_id::glass: prefs.glass = value; break;
    default: return false;
    }
    return true;
}

// Changes only the values in memory; nothing is stored until the user saves. An unknown section
// changes nothing.
void resetSection(int32_t section, Preferences& prefs, bool& launchWanted, bool launchInRegistry) {
    switch (section) {
    case 0:
        prefs.compact = false;
        prefs.tintChoice = 0;
        prefs.accentChoice = 0;
        prefs.theme = 0;
        prefs.glass = kDefaultGlass;
        break;
    case 1:
        prefs.simplified = false;
        prefs.reduceMotion = false;
        prefs.textSize = 0;
        break;
    case 2:
        prefs.hotKeyLetter = prefs.productLetter;
        // Goes back to what the registry says rather than to off, so a reset leaves no launch
        // change to save.
        launchWanted = launchInRegistry;
        break;
    default: break;
    }
}

// At scale 96 this is any x below 122, a little past the track's right end at 11 + 104 = 115, so
// the thumb can still be caught at 100%.
bool pressGrabsGlassThumb(int32_t x, int32_t scale) { return x < mulDiv(122, scale, 96); }

int32_t glassFromSliderX(int32_t x, int32_t scale) {
    const int32_t length = mulDiv(104, scale, 96);
    // Guards the division below against a scale that leaves no track, such as 0.
    if (length <= 0) return 0;
    // At scale 96 the track starts at 11 and is 104 long: x = 63 gives 52 * 100 / 104 = 50.
    // Positions left of 11 clamp to 0 and those right of 115 to 100, so a drag may leave the
    // track.
    return std::clamp(mulDiv(x - mulDiv(11, scale, 96), 100, length), 0, 100);
}

// With a direction of 1 or -1 the step is five points from the current value, not to the next
// multiple of five: 34 becomes 39 or 29, and 98 stops at 100.
int32_t steppedGlass(int32_t glass, int32_t direction) { return std::clamp(glass + 5 * direction, 0, 100); }
