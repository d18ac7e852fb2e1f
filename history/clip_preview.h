#pragma once
#include "history/clip_entry.h"
#include "history/text_units.h"

#include <cstddef>
#include <string>

// A text's preview keeps this many units at most, never the first half of a surrogate pair at
// the end: more than a row or the Actions menu ever shows.
inline constexpr size_t kPreviewHeadUnits = 512;

// How many units of `text` the head keeps.
size_t previewHeadLength(TextUnits text);
// The head of a text's preview: its first units, each below 32 shown as a space.
std::u16string previewHead(TextUnits text);

// Whether entry.preview holds only the head of a longer text.
bool previewIsCut(const ClipEntry& entry);
// The whole preview, built from the payload when entry.preview is only its head.
std::u16string wholePreview(const ClipEntry& entry);
// The units the search reads: the payload's text when the preview is cut, else the preview.
TextUnits searchedPreview(const ClipEntry& entry);
