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

// A region's label as a menu item text: at most 95 code units, Tab and '&' shown as spaces (a menu
// would turn '&' into an accelerator prefix).
std::u16string actionsMenuText(std::u16string_view label);

// The Actions menu offers every element of the frame in paint order, except the Actions item itself
// and unlabelled regions; the shown page is checked.
std::vector<ActionsMenuItem> actionsMenuItems(const HitList& list, int32_t shownPage);
