/*
 * Prepares the texts that widgets show or register, and owns the shared status message. The
 * functions work on their arguments alone, so the caller passes statusText in.
 */
#include "ui/widget_text.h"

std::u16string statusText;

std::u16string_view statusLineText(std::u16string_view status, std::u16string_view hint) {
    // The view points into one of the arguments, whose text must outlive it.
    return status.empty() ? hint : status;
}

std::u16string settingRowLabel(std::u16string_view title, std::u16string_view value) {
    std::u16string label(title);
    label += u" \u00B7 ";
    label += value;
    return label;
}

std::u16string keepShortcutsTogether(std::u16string_view text) {
    std::u16string kept;
    kept.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Only a "+" with a space on each side and something other than a space beyond both.
        const bool joint = i > 0 && i + 1 < text.size() && text[i] == u'+' && text[i - 1] == u' ' && text[i + 1] == u' ' &&
                           i >= 2 && text[i - 2] != u' ' && i + 2 < text.size() && text[i + 2] != u' ';
        if (joint) {
            // The space before the "+" is already copied, so it is replaced; the one after is
            // added here and skipped by ++i. The length stays the same.
            kept.back() = u'\u00A0';
            kept += u"+\u00A0";
            ++i;
        } else {
            kept += text[i];
        }
    }
    return kept;
}
