#pragma once
#include "app/command_ids.h"

// Commands 60 to 64: rewrite the clipboard text (clean spacing, remove duplicate lines, plain
// text, upper case, lower case) and report on the status line.
void runTextTool(CommandId id);
