#pragma once
// The settings window's items, value texts, choice menus, Reset section and the glass slider's
// arithmetic: everything about a setting that is decided without a window.
#include "settings/preferences.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Control ids of the settings window, in creation (and tab) order.
namespace settings_id {
inline constexpr int32_t primary = 1;       // "Get started" / "Save changes"
inline constexpr int32_t leave = 2;         // "Skip" / "Back"
inline constexpr int32_t personalize = 3;
inline constexpr int32_t resetSection = 4;
inline constexpr int32_t cancel = 5;
inline constexpr int32_t search = 9;
inline constexpr int32_t firstSection = 10;  // 10, 11, 12
inline constexpr int32_t theme = 101;
inline constexpr int32_t accent = 102;
inline constexpr int32_t textSize = 103;
inline constexpr int32_t shortcut = 104;
inline constexpr int32_t reduceMotion = 105;
inline constexpr int32_t simplified = 106;
inline constexpr int32_t launch = 107;
inline constexpr int32_t background = 108;
inline constexpr int32_t glass = 109;
inline constexpr int32_t layout = 110;
}  // namespace settings_id

inline constexpr int32_t kSectionCount = 3;
inline constexpr std::array<std::u16string_view, kSectionCount> kSectionNames = {u"Appearance", u"Accessibility",
                                                                                  u"Startup & keys"};

struct SettingItem {
    int32_t id;
    int32_t section;
    std::u16string_view title;
    std::u16string_view description;
};

// In list order, which is also the order of creation and of keyboard navigation.
inline constexpr std::array<SettingItem, 10> kSettingItems = {{
    {settings_id::theme, 0, u"Theme", u"Follow Windows or choose a fixed appearance."},
    {settings_id::accent, 0, u"Accent", u"Highlights, selected items and primary actions."},
    {settings_id::background, 0, u"Background", u"Choose a tint for your workspace."},
    {settings_id::glass, 0, u"Glass", u"Adjust translucency. Windows can override this."},
    {settings_id::layout, 0, u"Layout", u"Use closer spacing or give controls more room."},
    {settings_id::textSize, 1, u"Text size", u"Preview how text scales before applying."},
    {settings_id::reduceMotion, 1, u"Reduce motion", u"Limit movement and animated transitions."},
    {settings_id::simplified, 1, u"Simplified controls", u"Reduce extra detail on the main screen."},
    {settings_id::shortcut, 2, u"Shortcut", u"Choose a letter for Ctrl + Alt."},
    {settings_id::launch, 2, u"Launch at sign-in", u"Start automatically with your Windows account."},
}};

inline constexpr std::u16string_view kManagedElsewhere = u"Managed by another installation.";

const SettingItem* findSettingItem(int32_t id);
bool isToggleItem(int32_t id);  // 105, 106, 107
bool isItemControl(int32_t id);  // 101..110

// The nine choices the settings window can change, as they were when it opened.
struct ChoiceSnapshot {
    int32_t theme = 0;
    int32_t accentChoice = 0;
    int32_t textSize = 0;
    int32_t tintChoice = 0;
    int32_t glass = 0;
    int32_t hotKeyLetter = 0;
    bool compact = false;
    bool reduceMotion = false;
    bool simplified = false;
    bool operator==(const ChoiceSnapshot&) const = default;
};
ChoiceSnapshot takeSnapshot(const Preferences& prefs);
void restoreSnapshot(Preferences& prefs, const ChoiceSnapshot& snapshot);

// The text an item control shows for its current value ("Dark", "34%", "On"...).
std::u16string valueText(int32_t id, const Preferences& prefs, bool launchWanted);
// Title, two spaces and the value text: the item control's window text.
std::u16string itemControlText(int32_t id, const Preferences& prefs, bool launchWanted);

// One entry of a choice menu. Commands are the value + 1, so 0 stays "dismissed".
struct ChoiceEntry {
    std::u16string text;
    uint32_t command;
    bool checked;
};
// Empty for items that have no menu (toggles and Layout).
std::vector<ChoiceEntry> choiceMenu(int32_t id, const Preferences& prefs);
// Sets the item's value from a command the menu returned; a command of 0 (dismissed) or one that is
// not in the item's menu changes nothing. True when a value was set.
bool applyChoice(int32_t id, uint32_t command, Preferences& prefs);

// Reset section: back to the defaults of the section's values. Launch at sign-in goes back to what
// the registry says (launchInRegistry).
void resetSection(int32_t section, Preferences& prefs, bool& launchWanted, bool launchInRegistry);

// The glass slider, in control pixels at the window's scale: the track starts 11 units in and is
// 104 units long; a press left of 122 units grabs the thumb, further right is the value text.
bool pressGrabsGlassThumb(int32_t x, int32_t scale);
int32_t glassFromSliderX(int32_t x, int32_t scale);
// Left / Right step by 5 within 0..100.
int32_t steppedGlass(int32_t glass, int32_t direction);
