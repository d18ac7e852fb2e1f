#include "ui/actions_menu.h"

#include "base/code_points.h"
#include "base/command_ids.h"
#include "base/pages.h"

#include <algorithm>

std::u16string actionsMenuText(std::u16string_view label) {
    // Never end on half of a surrogate pair: the menu would show a broken character.
    const std::u16string_view kept = label.substr(0, wholeCodePointPrefix(label, kActionsMenuLabelMax));
    std::u16string text;
    text.reserve(kept.size() + 8);
    for (char16_t c : kept) {
        if (c == u'\t') {
            text += u' ';
        } else {
            text += c;
            if (c == u'&') text += u'&';  // a menu takes a single '&' as the mnemonic marker
        }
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
