/*
 * Numbers the parts of a painted frame as children and turns such a number back into the part it
 * stands for. Nothing is stored here: the hit list is passed in, so an id holds only for the list
 * it was computed from. The id functions build on one another and frameChildAt reverses them, so a
 * change in the order must be made in both directions. The two take functions compare the present
 * state with a record owned by the caller and update that record.
 */
#include "ui/accessible_frame.h"

#include "base/pages.h"

AccessibleRole accessibleRoleFor(CommandId id) {
    if (isPageCommand(id)) return AccessibleRole::PageTab;
    // The range is half-open: if the first row were 100 and there were 8 rows, 107 would be the
    // last list item and 108 a button.
    if (id >= cmd::useClipRow && id < cmd::useClipRow + cmd::listRows) return AccessibleRole::ListItem;
    return AccessibleRole::PushButton;
}

std::u16string_view defaultActionName(AccessibleRole role) {
    switch (role) {
    case AccessibleRole::PageTab:
        return u"Switch";
    case AccessibleRole::PushButton:
        return u"Press";
    case AccessibleRole::ListItem:
        return u"Click";
    case AccessibleRole::StaticText:
        break;
    }
    // Static text has no action. Regions never get that role from accessibleRoleFor, so their
    // action name is never empty.
    return {};
}

int32_t frameChildCount(const HitList& list) {
    // The 2 stands for the page title and the status line, which are counted in every frame.
    return static_cast<int32_t>(list.regions.size() + list.texts.size()) + 2;
}

int32_t regionChildId(size_t regionIndex) { return static_cast<int32_t>(regionIndex) + 1; }
int32_t pageTitleChildId(const HitList& list) { return static_cast<int32_t>(list.regions.size()) + 1; }
int32_t shownTextChildId(const HitList& list, size_t textIndex) {
    return pageTitleChildId(list) + 1 + static_cast<int32_t>(textIndex);
}
int32_t statusLineChildId(const HitList& list) { return frameChildCount(list); }

// With 3 regions and 2 texts, ids 1 to 3 are regions 0 to 2, id 4 is the page title, 5 and 6 are
// texts 0 and 1, and 7 is the status line.
FrameChild frameChildAt(const HitList& list, int32_t childId) {
    if (childId < 1 || childId > frameChildCount(list)) return {};
    // Must come before the text test. The status line's id is also above the title's and would
    // become text 7 - 4 - 1 = 2, one past the last of two texts.
    if (childId == statusLineChildId(list)) return {FrameChildKind::StatusLine};
    if (childId > pageTitleChildId(list))
        return {FrameChildKind::Text, 0, static_cast<size_t>(childId - pageTitleChildId(list) - 1)};
    if (childId == pageTitleChildId(list)) return {FrameChildKind::PageTitle};
    return {FrameChildKind::Region, static_cast<size_t>(childId - 1)};
}

static bool isFirstWithId(const HitList& list, size_t index) {
    for (size_t i = 0; i < index; ++i) {
        if (list.regions[i].id == list.regions[index].id) return false;
    }
    return true;
}

AccessibleStates regionStates(const HitList& list, size_t index, const InteractionState& interaction,
                              int32_t page) {
    AccessibleStates states;
    if (index >= list.regions.size()) return states;
    const CommandId id = list.regions[index].id;
    const bool pageTab = accessibleRoleFor(id) == AccessibleRole::PageTab;
    states.focusable = true;  // Tab reaches every region
    states.selectable = pageTab;
    // Follows the page shown, not the keyboard, so a tab can be selected while another region is
    // focused.
    states.selected = pageTab && id == pageCommand(page);
    // If regions 2 and 5 share the selected id, only region 2 is focused, which is also the one
    // focusedChildId finds.
    states.focused = id == interaction.selectedId && isFirstWithId(list, index);
    states.checked = isHitRegionChecked(list, index);
    // Hover and press are drawn on every region with the id.
    states.hotTracked = id == interaction.hoveredId;
    states.pressed = id == interaction.pressedId;
    return states;
}

AccessibleStates textStates() {
    AccessibleStates states;
    states.readOnly = true;
    return states;
}

int32_t focusedChildId(const HitList& list, int32_t selectedId) {
    if (selectedId < 0) return 0;
    for (size_t i = 0; i < list.regions.size(); ++i) {
        if (list.regions[i].id == selectedId) return regionChildId(i);
    }
    return 0;
}

int32_t selectedPageChildId(const HitList& list, int32_t page) {
    // The search by command id serves here too, although the id is the page's and not the keyboard
    // selection.
    return focusedChildId(list, pageCommand(page));
}

ContentRect pageTitleBox(int32_t page) {
    // The Clipboard and Notebook pages draw their own title; the other pages share a header.
    switch (page) {
    case 0:
        return {22, 10, 22 + 295, 10 + 44};
    case 1:
        return {22, 10, 22 + 320, 10 + 44};
    // Also taken for a page index out of range, for which pageTitleText gives an empty name.
    default:
        return {22, 10, 22 + 480, 10 + 43};
    }
}

ContentRect statusLineBox() { return {20, 568, 20 + 498, 568 + 32}; }

std::u16string_view pageTitleText(int32_t page) {
    // Must come before the cast below, which would turn a negative page into a huge index.
    if (page < 0 || page >= kPageCount) return {};
    return pageNames[static_cast<size_t>(page)];
}

static bool contains(const ContentRect& r, ContentPoint p) {
    // Right and bottom edges are excluded, so a point on the border of two adjoining boxes belongs
    // to only one.
    return r.left <= p.x && p.x < r.right && r.top <= p.y && p.y < r.bottom;
}

int32_t frameChildUnder(const HitList& list, ContentPoint point, int32_t page) {
    // Where regions overlap, the earliest in the list wins, not the one painted last.
    for (size_t i = 0; i < list.regions.size(); ++i) {
        if (contains(list.regions[i].rect, point)) return regionChildId(i);
    }
    if (contains(statusLineBox(), point)) return statusLineChildId(list);
    for (size_t i = 0; i < list.texts.size(); ++i) {
        if (contains(list.texts[i].rect, point)) return shownTextChildId(list, i);
    }
    if (contains(pageTitleBox(page), point)) return pageTitleChildId(list);
    return 0;
}

bool takeStatusTextChange(AnnouncedState& announced, std::u16string_view statusText) {
    // The record starts empty, so an empty status text at start-up is not announced.
    if (announced.statusText == statusText) return false;
    announced.statusText.assign(statusText);
    return true;
}

int32_t takeFocusChange(AnnouncedState& announced, const HitList& list, int32_t selectedId) {
    if (selectedId == announced.focusedId) return 0;
    if (selectedId < 0) {
        // Losing the selection is remembered without an event. Going from 5 to -1 and back to 5
        // therefore announces 5 again.
        announced.focusedId = selectedId;
        return 0;
    }
    const int32_t child = focusedChildId(list, selectedId);
    if (child != 0) announced.focusedId = selectedId;
    return child;
}
