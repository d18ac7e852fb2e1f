#include "ui/actions_menu.h"

#include "app/command_ids.h"
#include "app/pages.h"

#include <algorithm>

static bool isHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }

std::u16string actionsMenuText(std::u16string_view label) {
    size_t length = std::min(label.size(), kActionsMenuLabelMax);
    // Never end on half of a surrogate pair: the menu would show a broken character.
    if (length < label.size() && length > 0 && isHighSurrogate(label[length - 1])) --length;
    std::u16string text(label.substr(0, length));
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
