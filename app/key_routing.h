#pragma once
// The decisions behind the main window's keys and mouse buttons, apart from the messages that carry
// them, so host tests can read them.
#include "base/command_ids.h"
#include "ui/hit_list.h"

#include <cstdint>
#include <optional>

// Virtual-key codes the main window binds (the Windows values).
namespace vk {
inline constexpr int32_t tab = 0x09;
inline constexpr int32_t enter = 0x0D;
inline constexpr int32_t space = 0x20;
inline constexpr int32_t pageUp = 0x21;
inline constexpr int32_t pageDown = 0x22;
inline constexpr int32_t f2 = 0x71;
inline constexpr int32_t f10 = 0x79;
}  // namespace vk

// F2 and F10, first press only, never while a modal piece of the interface runs:
// | key | modal | auto-repeat | result          |
// | F2  | no    | no          | 881 (settings)  |
// | F10 | no    | no          | 880 (Actions)   |
// | any | yes   | -           | swallowed       |
// | any | -     | yes         | swallowed       |
// nullopt for other keys (not a function key of the window).
struct FunctionKey {
    CommandId command;  // kNoCommand when swallowed
};
std::optional<FunctionKey> functionKey(int32_t virtualKey, bool modal, bool autoRepeat);

// Enter and Space run the keyboard-selected command only when it is drawn on the current frame and
// the key is not auto-repeating.
std::optional<CommandId> keyboardRunCommand(const HitList& list, int32_t selectedId, bool autoRepeat);

// Page Up (-1) and Page Down (+1) as the page command to run; nullopt for other keys.
std::optional<CommandId> pageKeyCommand(int32_t virtualKey, int32_t shownPage);

// A click runs only when the button goes up over the region it went down on.
std::optional<CommandId> clickCommand(int32_t pressedId, int32_t idUnderPointer);
