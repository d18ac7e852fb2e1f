#pragma once
// What a screen reader sees of the immediate-mode frame: the hit regions of the last paint in paint
// order, then as read-only text the page title, the other texts the page recorded (in paint order)
// and the status line. Child ids are 1-based
// positions in that sequence; 0 is the window's client area itself. The regions change on every
// paint, so nothing here is kept: each question is answered from the current HitList.
#include "base/command_ids.h"
#include "ui/hit_list.h"
#include "ui/interaction_state.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

enum class AccessibleRole { PageTab, PushButton, ListItem, StaticText };

// Rail pages are tabs, clip rows are list items, every other clickable element is a button.
AccessibleRole accessibleRoleFor(CommandId id);
// The verb of the default action, as screen readers say it.
std::u16string_view defaultActionName(AccessibleRole role);

enum class FrameChildKind { None, Region, PageTitle, Text, StatusLine };

struct FrameChild {
    FrameChildKind kind = FrameChildKind::None;
    size_t regionIndex = 0;  // for Region
    size_t textIndex = 0;    // for Text: the position in HitList::texts
};

int32_t frameChildCount(const HitList& list);
FrameChild frameChildAt(const HitList& list, int32_t childId);  // None when out of range
int32_t regionChildId(size_t regionIndex);
int32_t pageTitleChildId(const HitList& list);
int32_t shownTextChildId(const HitList& list, size_t textIndex);
int32_t statusLineChildId(const HitList& list);

struct AccessibleStates {
    bool focusable = false;
    bool selectable = false;
    bool selected = false;   // the page tab of the page shown
    bool focused = false;    // the keyboard selection
    bool checked = false;    // marked by its painter
    bool hotTracked = false; // under the mouse
    bool pressed = false;
    bool readOnly = false;
};

// States of the region at `index`. Ids may repeat; the keyboard selection is the first region with
// the selected id, as Tab and Enter find it.
AccessibleStates regionStates(const HitList& list, size_t index, const InteractionState& interaction,
                              int32_t page);
AccessibleStates textStates();

// The child of the keyboard selection, or 0 when it is not drawn in this frame.
int32_t focusedChildId(const HitList& list, int32_t selectedId);
// The child of the page tab shown, or 0.
int32_t selectedPageChildId(const HitList& list, int32_t page);

// Where the pages draw their name and where the status line sits, in content coordinates.
ContentRect pageTitleBox(int32_t page);
ContentRect statusLineBox();
std::u16string_view pageTitleText(int32_t page);  // empty for a page index out of range

// The child under a content point: regions first in paint order, as hitTest resolves clicks, then
// the status line, the recorded texts and the page title; 0 when only the client area is there.
int32_t frameChildUnder(const HitList& list, ContentPoint point, int32_t page);

// What was last announced to screen readers, so each change is announced once.
struct AnnouncedState {
    std::u16string statusText;
    int32_t focusedId = -1;
};

// True (and remembered) when the status text differs from the one last announced.
bool takeStatusTextChange(AnnouncedState& announced, std::u16string_view statusText);
// The child to announce as focused when the keyboard selection moved to a drawn region, else 0.
// A selection not drawn yet is not remembered, so it is announced once it is drawn.
int32_t takeFocusChange(AnnouncedState& announced, const HitList& list, int32_t selectedId);
