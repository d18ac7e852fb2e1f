#pragma once
// The screen colour picker: command 56 starts a three-second countdown on timer 14, whose last
// tick samples the pixel under the pointer and copies it as "#RRGGBB".
void startColorPicker();
void onPickerTimer();
// A page change stops the countdown.
void stopColorPicker();
