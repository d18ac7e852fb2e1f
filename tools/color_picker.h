#pragma once
// The screen colour picker's state and its countdown steps; the timer and the screen read live in
// color_picker_win.
#include <cstdint>
#include <string>

struct ColorPicker {
    int32_t pickerCountdown = 0;                      // seconds left before the sample; 0 when idle
    std::u16string pickedColorText = u"Pick any pixel";  // the last picked colour, "#RRGGBB"
};

extern ColorPicker gColorPicker;

inline constexpr int32_t kPickerSeconds = 3;

enum class PickerStep {
    Stale,    // no countdown runs: a tick that was already queued when it stopped
    Repaint,  // still counting down
    Sample,   // the countdown just reached 0
};

// One tick of the countdown timer.
PickerStep advancePicker(int32_t& pickerCountdown);

// "#RRGGBB", upper-case hexadecimal digits.
std::u16string colorText(uint8_t red, uint8_t green, uint8_t blue);
