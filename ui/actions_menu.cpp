#include "ui/actions_menu.h"

#include "base/code_points.h"
#include "base/command_ids.h"
#include "base/pages.h"

#include <algorithm>

std::u16string actionsMenuText(std::u16string_view label) {
    // Never end on half of a surrogate pair: the menu would show a broken character.
    std::u16string text(label.substr(0, wholeCodePointPrefix(label, kActionsMenuLabelMax)));
    for (char16_t& c : text) {
        if (c == u'\t' || c == u'&') c = u' ';
    }
    return text;
}

std::vector<ActionsMenuItem> actionsMenuItems(const HitList& list, int32_t shownPage) {
    std::vector<ActionsMenuItem> items;
    for (const HitRegion& region : list.regions) {
        if (region.id == cmd::actionsMenu || region.label.empty()) continue;
        items.push_back({region.id, actionsMenuText(region.label), region.id == cmd::firstPage,
                         region.id == pageCommand(shownPage), region.subject});
    }
    return items;
}
