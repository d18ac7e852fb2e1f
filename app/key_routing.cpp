/*
 * Turns key codes and region ids into commands without touching window state. An empty result
 * means nothing to run; only functionKey adds a third outcome, kNoCommand, for a key that is
 * consumed without effect.
 */
#include "app/key_routing.h"

#include "base/pages.h"

std::optional<FunctionKey> functionKey(int32_t virtualKey, bool modal, bool autoRepeat) {
    if (virtualKey != vk::f2 && virtualKey != vk::f10) return std::nullopt;
    if (modal || autoRepeat) return FunctionKey{kNoCommand};
    return FunctionKey{virtualKey == vk::f2 ? cmd::openSettings : cmd::actionsMenu};
}

std::optional<CommandId> keyboardRunCommand(const HitList& list, int32_t selectedId, bool autoRepeat) {
    if (autoRepeat || selectedId < 0 || !hitListContains(list, selectedId)) return std::nullopt;
    return selectedId;
}

std::optional<CommandId> pageKeyCommand(int32_t virtualKey, int32_t shownPage) {
    if (virtualKey == vk::pageUp) return pageCommand(steppedPage(shownPage, -1));
    if (virtualKey == vk::pageDown) return pageCommand(steppedPage(shownPage, +1));
    return std::nullopt;
}

std::optional<CommandId> clickCommand(int32_t pressedId, int32_t idUnderPointer) {
    // Without the negative check, pressing and releasing on empty space would count as a match.
    if (pressedId < 0 || idUnderPointer != pressedId) return std::nullopt;
    return pressedId;
}
