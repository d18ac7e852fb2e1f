#pragma once
#include <string>
#include <string_view>

// The last short message of the program; emptied by every page switch and history command.
extern std::u16string statusText;

// What the status line shows: the message, or the page's own hint while there is none.
std::u16string_view statusLineText(std::u16string_view status, std::u16string_view hint);

// A setting row's name in the Actions menu: its title, a middle dot and its value.
std::u16string settingRowLabel(std::u16string_view title, std::u16string_view value);

// Text that may wrap with every " + " of a key combination made non-breaking, so "Ctrl + Shift + V"
// moves to the next line as a whole instead of being split after a "+".
std::u16string keepShortcutsTogether(std::u16string_view text);
