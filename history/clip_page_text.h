#pragma once
#include "history/clip_entry.h"
#include "history/clip_preview.h"

#include <cstddef>
#include <string>
#include <string_view>

// Texts of the Clipboard page that depend on state, and the fuller names its elements carry for the
// Actions menu.

inline constexpr std::u16string_view kClipboardTitle = u"Clipboard";
inline constexpr std::u16string_view kSmartPasteCaption = u"Smart Paste";
inline constexpr std::u16string_view kSmartPasteHitLabel = u"Smart Paste   Ctrl + Shift + V";
inline constexpr std::u16string_view kOptionsCaption = u"Options  ...";
inline constexpr std::u16string_view kSearchPlaceholder = u"Type to search clips";
inline constexpr std::u16string_view kEmptyNote = u"Smart Paste works even with history paused.";
inline constexpr std::u16string_view kPreviousCaption = u"Previous";
inline constexpr std::u16string_view kNextCaption = u"Next";
inline constexpr std::u16string_view kRemoveCaption = u"\u00D7";
inline constexpr std::u16string_view kClipboardHint =
    u"Ctrl + Shift + V   Smart Paste      \u2022      Ctrl + 1\u20139   Use clip";

std::u16string_view historyStateTitle(bool historyOn);
std::u16string_view historyStateNote(bool historyOn);
std::u16string_view historyToggleCaption(bool historyOn);
std::u16string_view pasteModeCaption(bool pasteBackOn);
std::u16string_view listHeaderText(bool searching);
std::u16string_view emptyTitle(bool searching);
std::u16string_view emptyHint(bool searching, bool historyOn);
std::u16string_view pinCaption(bool pinned);

// "Use " + kind + " · " + the first 42 code units of the preview.
std::u16string useRowLabel(const ClipEntry& entry);
// The pin button's caption + " · " + the first 32 code units of the preview.
std::u16string pinRowLabel(const ClipEntry& entry);
// "Remove · " + the first 32 code units of the preview.
std::u16string removeRowLabel(const ClipEntry& entry);

// A preview may hold 131,071 code units while one row shows a few dozen. Drawing hands the text
// layout only this many, never cutting a surrogate pair; the caller falls back to the whole text
// when the prefix happens to fit the row (zero-width characters), so the drawn result is the same.
inline constexpr size_t kRowPreviewUnits = kPreviewHeadUnits;  // all a cut preview keeps
size_t rowPreviewPrefixLength(std::u16string_view preview, size_t limit = kRowPreviewUnits);
