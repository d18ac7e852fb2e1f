#pragma once
#include <cstdint>

// Second stage of dispatch: commands that are not page switches or frame commands. On the
// Clipboard page every one goes to the history handler.
void runToolCommand(int32_t id);
