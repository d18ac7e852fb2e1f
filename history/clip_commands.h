#pragma once
#include "base/command_ids.h"
#include "history/clip_history.h"
#include "ui/hit_list.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Decisions of the history commands that need no window: which clip a row command means, what a
// typed character does to the search, what the options menu offers.

enum class RowAction { None, Use, Pin, Remove };

// 10..19 use, 20..29 pin or unpin, 30..34 remove; anything else is not a row command.
RowAction rowActionFor(CommandId id);

// The history position a row command acts on: that of the clip the row's element showed in the
// frame last painted. Nothing when the frame has no such element or that clip is gone, so a command
// queued before the next paint (a double click, two screen-reader actions, keys typed ahead) never
// reaches a clip the row did not show.
std::optional<int32_t> rowCommandPosition(CommandId id, const HitList& frame, const ClipHistory& history);

// Ctrl + 1..9: the clip at index digit - 1 of everything listed, whatever list page is shown.
std::optional<int32_t> clipForDigit(int32_t digit, const std::vector<int32_t>& visible, size_t historyCount);

// A typed character on the Clipboard page (WM_CHAR).
enum class SearchKey {
    NotHandled,  // goes on to the default handling
    Dropped,     // handled, nothing changes (a space while a command is keyboard-selected)
    Changed,     // the search changed: clear the selection, back to list page 1, repaint
};
SearchKey editSearchText(std::u16string& search, char16_t typed, bool commandSelected);

// The Setup page's shortcuts into the history commands: 70 -> 1, 71 -> 3, 72 -> 2, 73 -> page 800.
std::optional<CommandId> setupShortcutTarget(CommandId id);

// The history options menu, in order.
struct HistoryMenuItem {
    int32_t id;  // 0 for the separator
    std::u16string text;
    bool checked;
    bool greyed;
    bool separator;
};
inline constexpr int32_t kMenuOpenAtTopEdge = 1;
inline constexpr int32_t kMenuClearHistory = 9;
inline constexpr int32_t kExpiryChoices[] = {5, 60, 240};
std::vector<HistoryMenuItem> historyOptionsMenu(bool openAtTopEdge, int32_t expiryMinutes, bool historyEmpty);
bool isExpiryChoice(int32_t menuId);

// Where the menu's top-left corner goes, in content coordinates: under the "Options  ..." button on
// the Clipboard page, under the expiry row of the Setup page elsewhere.
struct MenuAnchor {
    int32_t x;  // design units
    int32_t y;  // logical units
};
MenuAnchor historyOptionsAnchor(bool clipboardPageShown);
