#pragma once
// The one dispatcher every input path ends in: clicks, Enter and Space, Page Up and
// Page Down, F2, F10, the Actions menu, the accessibility actions and the Escape of other pages.
#include <cstdint>

void dispatchCommand(int32_t id);
