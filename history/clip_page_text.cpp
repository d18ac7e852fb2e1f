/*
 * Supplies the wording of the Clipboard page for its current state, and the longer labels of the
 * row elements. The captions are views of string literals, so they stay valid without an owner.
 * The row labels are built as new strings from a caption or kind, a dot separator and a shortened
 * preview.
 */
#include "history/clip_page_text.h"

#include "base/code_points.h"

std::u16string_view historyStateTitle(bool historyOn) { return historyOn ? u"History on" : u"History paused"; }

std::u16string_view historyStateNote(bool historyOn) {
    return historyOn ? u"Pause before copying secrets" : u"New copies stay out of history";
}

std::u16string_view historyToggleCaption(bool historyOn) { return historyOn ? u"Pause" : u"Enable"; }

std::u16string_view pasteModeCaption(bool pasteBackOn) { return pasteBackOn ? u"Paste back" : u"Copy only"; }

std::u16string_view listHeaderText(bool searching) { return searching ? u"Search results" : u"Recent clips"; }

std::u16string_view emptyTitle(bool searching) { return searching ? u"No matching clips" : u"Start with a copy"; }

std::u16string_view emptyHint(bool searching, bool historyOn) {
    // Searching is tested first, so an empty result shows the search hint even while history is
    // paused.
    if (searching) return u"Press Esc to clear your search.";
    return historyOn ? u"Copy text, images or files to see them here."
                     : u"Turn on history to collect clips until you quit.";
}

std::u16string_view pinCaption(bool pinned) { return pinned ? u"Unpin" : u"Pin"; }

namespace {
// At most `count` code units, never half of an emoji.
std::u16string_view firstUnits(std::u16string_view text, size_t count) {
    return text.substr(0, wholeCodePointPrefix(text, count));
}
constexpr std::u16string_view kDot = u" \u00B7 ";
}  // namespace

std::u16string useRowLabel(const ClipEntry& entry) {
    std::u16string label = u"Use ";
    label += entry.kindLabel;
    label += kDot;
    label += firstUnits(entry.preview, 42);
    return label;
}

std::u16string pinRowLabel(const ClipEntry& entry) {
    std::u16string label(pinCaption(entry.pinned));
    label += kDot;
    label += firstUnits(entry.preview, 32);
    return label;
}

std::u16string removeRowLabel(const ClipEntry& entry) {
    std::u16string label = u"Remove";
    label += kDot;
    label += firstUnits(entry.preview, 32);
    return label;
}

// The result is a length, not text, so the caller can compare it with the full size and cut the
// view itself.
size_t rowPreviewPrefixLength(std::u16string_view preview, size_t limit) {
    // A high surrogate whose partner lies beyond the cut would be drawn as a lone unit.
    return wholeCodePointPrefix(preview, limit);
}
