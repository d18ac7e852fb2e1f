#include "smartpaste/smart_paste_dialog_layout.h"

#include "base/decimal.h"
#include "base/muldiv.h"
#include "ui/layout_scale.h"

#include <algorithm>

DialogTemplateWords smartPasteDialogTemplate() {
    return {
        static_cast<uint16_t>(kSmartPasteDialogStyle & 0xFFFF), static_cast<uint16_t>(kSmartPasteDialogStyle >> 16),
        0, 0,  // extended style
        0,     // item count: the dialog procedure creates every control
        0, 0, 0, 0,  // x, y, cx, cy: placed and sized in WM_INITDIALOG
        0,     // no menu
        0,     // the default dialog class
        0,     // empty title
    };
}

int32_t effectiveDialogDpi(int32_t windowDpi, int32_t workWidth, int32_t workHeight) {
    return std::min({windowDpi, mulDiv(workWidth - kSmartPasteWorkMarginX, 96, kSmartPasteClientWidth),
                     mulDiv(workHeight - kSmartPasteWorkMarginY, 96, kSmartPasteClientHeight)});
}

int32_t dialogPixels(int32_t logical, int32_t dpi) { return mulDiv(logical, dpi, 96); }

int32_t dialogFontHeight(int32_t textSizeChoice, int32_t dpi) {
    return -dialogPixels(scaleTextSize(kSmartPasteFontSize, textSizeChoice), dpi);
}

uint32_t ownerDrawnButtonStyle(uint32_t style) { return (style & ~kButtonTypeMask) | kOwnerDrawnButton; }

std::u16string_view controlText(int32_t id) {
    switch (id) {
    case kPreviewCaptionId: return u"Preview";
    case kClipboardNoteId: return kClipboardNote;
    case kSmartPasteCancel: return u"Cancel";
    case kSmartPasteCopy: return u"&Copy";
    case kSmartPastePasteBack: return u"&Paste back";
    default: return {};
    }
}

std::u16string formatCaption(std::u16string_view kind) {
    std::u16string caption(kind);
    caption += u"    /    Choose a &format";
    return caption;
}

std::u16string previewCaption(size_t textLength) {
    std::u16string caption = u"Preview    \u00B7    ";
    caption += decimal(textLength);
    caption += u" characters";
    return caption;
}

std::u16string destinationLine(bool targetValid, std::u16string_view targetTitle) {
    if (!targetValid) return std::u16string(kNoDestinationLine);
    std::u16string line = u"Send to  \u00B7  ";
    line += targetTitle;
    return line;
}

ButtonColours buttonColours(const Palette& palette, int32_t buttonId, bool pushed, bool disabled) {
    const bool primary = buttonId == kSmartPasteCopy;
    ButtonColours colours{};
    colours.fill = primary ? palette.accent : (pushed ? palette.activeFill : palette.control);
    colours.outline = primary ? palette.accent : palette.border;
    colours.text = disabled ? palette.mutedText : (primary ? palette.onAccent : palette.text);
    return colours;
}

std::u16string copiedMessage(std::u16string_view optionLabel) {
    std::u16string message = u"Copied \u00B7 ";
    message += optionLabel;
    return message;
}

std::u16string_view dialogEndedMessage(int32_t result) {
    return result < 0 ? u"Smart Paste unavailable." : u"Clipboard unchanged.";
}
