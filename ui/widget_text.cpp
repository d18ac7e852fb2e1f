#include "ui/widget_text.h"

std::u16string statusText;

std::u16string_view statusLineText(std::u16string_view status, std::u16string_view hint) {
    return status.empty() ? hint : status;
}

std::u16string settingRowLabel(std::u16string_view title, std::u16string_view value) {
    std::u16string label(title);
    label += u" \u00B7 ";
    label += value;
    return label;
}
