#pragma once
#include "base/command_ids.h"

#include <string>
#include <string_view>

// Commands 60 to 64: rewrite the clipboard text (clean spacing, remove duplicate lines, plain
// text, upper case, lower case) and report on the status line.
void runTextTool(CommandId id);

// The system's Unicode case mapping (CharUpperBuffW / CharLowerBuffW) over the whole text, in place,
// so the length never changes.
std::u16string toSystemCase(std::u16string_view text, bool upper);
