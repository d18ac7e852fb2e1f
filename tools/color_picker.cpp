#include "tools/color_picker.h"

ColorPicker gColorPicker;

PickerStep advancePicker(int32_t& pickerCountdown) {
    // A tick queued before a page change stopped the countdown must not count below 0 and sample
    // later, overwriting the clipboard unasked.
    if (pickerCountdown <= 0) return PickerStep::Stale;
    --pickerCountdown;
    return pickerCountdown > 0 ? PickerStep::Repaint : PickerStep::Sample;
}

std::u16string colorText(uint8_t red, uint8_t green, uint8_t blue) {
    static constexpr char16_t digits[] = u"0123456789ABCDEF";
    std::u16string text = u"#";
    for (uint8_t channel : {red, green, blue}) {
        text += digits[channel >> 4];
        text += digits[channel & 0x0F];
    }
    return text;
}
