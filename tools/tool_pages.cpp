/*
 * Builds the texts that depend on state: the Setup rows' button captions and the Capture card's
 * title.
 */
#include "tools/tool_pages.h"

#include "base/decimal.h"

// The rows view string literals, so they stay valid after the return.
std::array<ToolRow, 3> setupRows(bool historyOn, bool pasteBackOn) {
    return {{
        {cmd::setupClipboardAccess, 244, u"1   Clipboard access", u"Pause before copying passwords or secrets.",
         historyOn ? u"Pause" : u"Enable"},
        {cmd::setupExpiryAndTopEdge, 328, u"2   Expiry and top edge", u"Choose a lifetime and edge activation.",
         u"Options"},
        {cmd::setupPasteBehavior, 412, u"3   Paste behavior", u"Choose where selected clips go.",
         pasteBackOn ? u"Paste back" : u"Copy only"},
    }};
}

std::u16string captureCardTitle(int32_t pickerCountdown, std::u16string_view pickedColorText) {
    // Zero or less means no countdown; 3 gives "Sampling in 3".
    if (pickerCountdown <= 0) return std::u16string(pickedColorText);
    return u"Sampling in " + decimal(pickerCountdown);
}
