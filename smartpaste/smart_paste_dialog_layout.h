#pragma once
// The Smart Paste dialog's fixed design and the arithmetic around it, kept free of Windows headers
// so the host tests can check every number. Sizes are 96-dpi logical units unless said otherwise.
#include "settings/palette.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Dialog results: what EndDialog is given, and what DialogBoxIndirectParamW returns.
inline constexpr int32_t kSmartPasteCopy = 1;
inline constexpr int32_t kSmartPasteCancel = 2;
inline constexpr int32_t kSmartPastePasteBack = 3;

// Control ids.
inline constexpr int32_t kFormatCaptionId = 100;
inline constexpr int32_t kFormatListId = 101;
inline constexpr int32_t kPreviewId = 102;
inline constexpr int32_t kPreviewCaptionId = 103;
inline constexpr int32_t kDestinationId = 104;
inline constexpr int32_t kClipboardNoteId = 105;

inline constexpr int32_t kSmartPasteClientWidth = 542;
inline constexpr int32_t kSmartPasteClientHeight = 396;
// Room the dialog leaves around itself in the work area, in pixels.
inline constexpr int32_t kSmartPasteWorkMarginX = 36;
inline constexpr int32_t kSmartPasteWorkMarginY = 72;
inline constexpr int32_t kSmartPasteFontSize = 15;
// The corner ellipse of the owner-drawn buttons, in device pixels at every DPI.
inline constexpr int32_t kButtonCornerPixels = 10;
inline constexpr int32_t kButtonFocusInsetPixels = 4;

// WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME.
inline constexpr uint32_t kSmartPasteDialogStyle = 0x80C80080u;

// An in-memory dialog template with no controls, zero position and size, no menu, the default
// dialog class and an empty title: style, extended style, item count, x, y, cx, cy, then the menu,
// class and title words. Twelve 16-bit words; the caller keeps them 4-byte aligned.
using DialogTemplateWords = std::array<uint16_t, 12>;
DialogTemplateWords smartPasteDialogTemplate();

// The DPI the dialog is laid out at: the main window's, lowered so that the 542 x 396 client fits
// the work area with 36 pixels of horizontal and 72 of vertical room.
int32_t effectiveDialogDpi(int32_t windowDpi, int32_t workWidth, int32_t workHeight);
// A logical size in pixels at the dialog's DPI.
int32_t dialogPixels(int32_t logical, int32_t dpi);
// CreateFont's height for the dialog's text: negative, a character height.
int32_t dialogFontHeight(int32_t textSizeChoice, int32_t dpi);

// What kind of window a control is; the glue maps it onto its class name.
enum class DialogControlClass { Static, ComboBox, Edit, Button };

struct DialogControlLayout {
    int32_t id;
    DialogControlClass controlClass;
    int32_t x, y, width, height;  // logical units
    uint32_t style;               // besides WS_CHILD | WS_VISIBLE; buttons get BS_OWNERDRAW in their low bits
};

// In creation order, which is also the Tab order.
inline constexpr std::array<DialogControlLayout, 9> kSmartPasteControls = {{
    {kFormatCaptionId, DialogControlClass::Static, 22, 15, 490, 25, 0},
    {kFormatListId, DialogControlClass::ComboBox, 22, 44, 498, 206, 0x210003u},  // drop-down list, vscroll, tab stop
    {kPreviewCaptionId, DialogControlClass::Static, 22, 85, 498, 24, 0},
    {kPreviewId, DialogControlClass::Edit, 22, 112, 498, 143, 0xA10844u},  // multi-line, read-only, vscroll, border
    {kDestinationId, DialogControlClass::Static, 22, 270, 498, 24, 0x4080u},  // end ellipsis, no prefix
    {kClipboardNoteId, DialogControlClass::Static, 22, 299, 498, 28, 0x80u},  // no prefix
    {kSmartPasteCancel, DialogControlClass::Button, 22, 342, 100, 35, 0x10000u},  // tab stop
    {kSmartPasteCopy, DialogControlClass::Button, 245, 342, 111, 35, 0x10000u},
    {kSmartPastePasteBack, DialogControlClass::Button, 365, 342, 155, 35, 0x10000u},
}};

// A button's style bits: the low four (the button type) become BS_OWNERDRAW.
inline constexpr uint32_t kButtonTypeMask = 0xF;    // BS_TYPEMASK
inline constexpr uint32_t kOwnerDrawnButton = 0xB;  // BS_OWNERDRAW
uint32_t ownerDrawnButtonStyle(uint32_t style);

inline constexpr std::u16string_view kSmartPasteTitle = u"Smart Paste  \u00B7  Tarnwell";
inline constexpr std::u16string_view kClipboardNote = u"Copy and paste both replace the current clipboard.";
inline constexpr std::u16string_view kNoDestinationLine = u"Copy, then press Ctrl + V in the destination.";

// The fixed text a control starts with; the format caption and the destination line are built below.
std::u16string_view controlText(int32_t id);
// The offer's kind followed by the list's caption; its "&" makes Alt + F move to the list.
std::u16string formatCaption(std::u16string_view kind);
std::u16string previewCaption(size_t textLength);
// Where Paste back would send the text, or how to paste by hand when there is no valid destination.
std::u16string destinationLine(bool targetValid, std::u16string_view targetTitle);

// An owner-drawn button's colours, 0xRRGGBB.
struct ButtonColours {
    uint32_t fill;
    uint32_t outline;
    uint32_t text;
};
// Copy is the primary button in every state; the others show their pushed state by the fill.
ButtonColours buttonColours(const Palette& palette, int32_t buttonId, bool pushed, bool disabled);

// The status line's message after a successful write.
std::u16string copiedMessage(std::u16string_view optionLabel);
// The message for a dialog that ended without Copy or Paste back.
std::u16string_view dialogEndedMessage(int32_t result);
