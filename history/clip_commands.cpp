/*
 * Turns command ids, digits, typed characters and menu ids into answers and leaves the acting to
 * the caller; only the search string handed to editSearchText is modified here. A row command is
 * resolved in two steps: its id finds a region of the painted frame, and that region's subject
 * finds the clip's present position. The options menu uses the minutes themselves as item ids, so
 * building it and recognising a choice both rest on kExpiryChoices.
 */
#include "history/clip_commands.h"

#include "base/code_points.h"
#include "base/decimal.h"
#include "history/clip_list.h"

RowAction rowActionFor(CommandId id) {
    // The upper bounds are literals while the lower ones are named constants, so both have to move
    // when the row ids do.
    if (id >= cmd::useClipRow && id <= 19) return RowAction::Use;
    if (id >= cmd::pinRow && id <= 29) return RowAction::Pin;
    if (id >= cmd::removeRow && id <= 34) return RowAction::Remove;
    return RowAction::None;
}

std::optional<int32_t> rowCommandPosition(CommandId id, const HitList& frame, const ClipHistory& history) {
    if (rowActionFor(id) == RowAction::None) return std::nullopt;
    const HitRegion* region = findHitRegion(frame, id);
    if (!region) return std::nullopt;
    // The subject is a serial, not a position: a clip pushed from 0 to 1 since the paint is still
    // found, and a removed one gives nothing.
    return clipPositionOf(history, region->subject);
}

std::optional<int32_t> clipForDigit(int32_t digit, const std::vector<int32_t>& visible, size_t historyCount) {
    if (digit < 1 || digit > 9 || size_t(digit) > visible.size()) return std::nullopt;
    const int32_t position = visible[size_t(digit - 1)];
    // The list may be older than the history, so the position it holds is checked again; digit 3
    // reads visible[2].
    if (position < 0 || size_t(position) >= historyCount) return std::nullopt;
    return position;
}

SearchKey editSearchText(std::u16string& search, char16_t typed, bool commandSelected) {
    if (typed == u' ' && commandSelected) return SearchKey::Dropped;  // the key already ran the selection
    if (typed == 8) {
        if (search.empty()) return SearchKey::NotHandled;
        removeLastCodePoint(search);  // a whole emoji, not half of it
        return SearchKey::Changed;
    }
    if (typed < 32 || typed == 127) return SearchKey::NotHandled;
    // A character beyond the Basic Multilingual Plane arrives as two WM_CHAR messages, high
    // surrogate first. It goes in whole or not at all: the high half only with room for both, the
    // low half only right after its high half.
    const bool pendingHigh = !search.empty() && isHighSurrogate(search.back());
    if (isLowSurrogate(typed)) {
        if (!pendingHigh) return SearchKey::NotHandled;
    } else {
        // A high half gets in only at 98 units or fewer, so after this removal even another high
        // half fits within 100.
        if (pendingHigh) search.pop_back();  // its low half never came
        const size_t units = isHighSurrogate(typed) ? 2 : 1;
        if (search.size() + units > kMaxSearchUnits) return SearchKey::NotHandled;
    }
    search.push_back(typed);
    return SearchKey::Changed;
}

std::optional<CommandId> setupShortcutTarget(CommandId id) {
    switch (id) {
    case cmd::setupClipboardAccess: return cmd::toggleHistory;
    case cmd::setupExpiryAndTopEdge: return cmd::historyOptions;
    case cmd::setupPasteBehavior: return cmd::togglePasteBack;
    case cmd::setupOpenClipboard: return cmd::firstPage;
    default: return std::nullopt;
    }
}

std::vector<HistoryMenuItem> historyOptionsMenu(bool openAtTopEdge, int32_t expiryMinutes, bool historyEmpty) {
    std::vector<HistoryMenuItem> items;
    items.push_back({kMenuOpenAtTopEdge, u"Open at top center", openAtTopEdge, false, false});
    // The minutes double as menu ids, so a new choice must differ from 0, kMenuOpenAtTopEdge and
    // kMenuClearHistory.
    for (int32_t minutes : kExpiryChoices)
        items.push_back({minutes, u"Expire after " + decimal(minutes) + u" minutes", expiryMinutes == minutes, false,
                         false});
    items.push_back({0, u"", false, false, true});
    items.push_back({kMenuClearHistory, u"Clear history\u2026", false, historyEmpty, false});
    return items;
}

bool isExpiryChoice(int32_t menuId) {
    for (int32_t minutes : kExpiryChoices)
        if (menuId == minutes) return true;
    return false;
}

MenuAnchor historyOptionsAnchor(bool clipboardPageShown) {
    return clipboardPageShown ? MenuAnchor{375, 125} : MenuAnchor{375, 387};
}
