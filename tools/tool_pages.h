#pragma once
// What the Capture, Text tools and Setup pages show: their card texts, rows and hints. The painters
// draw these; keeping them here lets the texts and the state-dependent captions be checked without
// a window.
#include "base/command_ids.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// One clickable card of a tool page (drawSettingRow): the whole card runs `id`.
struct ToolRow {
    CommandId id;
    int32_t top;
    std::u16string_view title;
    std::u16string_view subtitle;
    std::u16string_view button;
};

inline constexpr std::u16string_view kCaptureSubtitle = u"Capture a region or copy a color.";
inline constexpr std::u16string_view kCaptureHint = u"QR generation is local. Share only non-sensitive text.";
inline constexpr std::u16string_view kGenerateQrCaption = u"Generate QR from clipboard text";
inline constexpr std::array<ToolRow, 3> kCaptureRows = {{
    {cmd::captureRegion, 244, u"Capture a region", u"Use Windows Snipping Tool", u"Snip"},
    {cmd::readTextInImage, 328, u"Read text in an image", u"In Snipping Tool, choose Text actions after a snip",
     u"Open"},
    {cmd::colorPicker, 412, u"Color picker", u"Point at a pixel within three seconds", u"Pick"},
}};

inline constexpr std::u16string_view kTextToolsTitle = u"Clean up a copy";
inline constexpr std::u16string_view kTextToolsSubtitle = u"Each action replaces the current clipboard text.";
inline constexpr std::u16string_view kTextToolsHint = u"Works on text up to 128K characters.";
inline constexpr std::u16string_view kUpperCaseCaption = u"UPPERCASE";
inline constexpr std::u16string_view kLowerCaseCaption = u"lowercase";
inline constexpr std::array<ToolRow, 3> kTextToolRows = {{
    {cmd::cleanSpacing, 244, u"Clean spacing", u"Collapse line breaks and extra spaces", u"Clean"},
    {cmd::removeDuplicateLines, 328, u"Remove duplicate lines", u"Keep the first appearance of each line",
     u"Deduplicate"},
    {cmd::plainText, 412, u"Plain text", u"Strip formatting before pasting", u"Strip"},
}};

inline constexpr std::u16string_view kSetupTitle = u"Keep control";
inline constexpr std::u16string_view kSetupSubtitle = u"Clipboard history starts paused at each launch.";
inline constexpr std::u16string_view kSetupHint = u"History stays in memory. Pins expire when you quit.";
inline constexpr std::u16string_view kOpenClipboardCaption = u"Open clipboard";
// The first and third buttons name what they would do, as the Clipboard page's buttons do.
std::array<ToolRow, 3> setupRows(bool historyOn, bool pasteBackOn);

// The Capture card's title: the countdown while the picker runs, else the last picked colour.
std::u16string captureCardTitle(int32_t pickerCountdown, std::u16string_view pickedColorText);
