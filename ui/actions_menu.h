#pragma once
#include "ui/hit_list.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct ActionsMenuItem {
    int32_t id;
    std::u16string text;
    bool separatorBefore;  // a separator goes in front of this item
    bool checked;
    uint64_t subject;      // the region's subject when the menu was built
};

inline constexpr size_t kActionsMenuLabelMax = 95;

// A region's label as a menu item text: the label's first 95 code units, Tab shown as a space and
// every '&' doubled, so the menu shows it as itself instead of underlining the next character.
std::u16string actionsMenuText(std::u16string_view label);

// The Actions menu offers every element of the frame in paint order, except the Actions item itself
// and unlabelled regions; the shown page is checked.
std::vector<ActionsMenuItem> actionsMenuItems(const HitList& list, int32_t shownPage);
