#pragma once
#include <cstdint>

// The Notebook page's commands: Save, Copy, Paste and Clear. False for any other id.
bool runNoteCommand(int32_t id);
