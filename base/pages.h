#pragma once
#include "base/command_ids.h"

#include <array>
#include <cstdint>
#include <string_view>

// In rail order; the index is the page.
inline constexpr std::array<std::u16string_view, 5> pageNames = {
    u"Clipboard", u"Notebook", u"Capture", u"Text tools", u"Setup"};
inline constexpr int32_t kPageCount = static_cast<int32_t>(pageNames.size());

// Index of the page shown; changes only through the page commands.
extern int32_t currentPage;

CommandId pageCommand(int32_t page);
bool isPageCommand(CommandId id);  // 800 .. 799 + number of pages
// Page Up (step -1) and Page Down (+1), wrapping.
int32_t steppedPage(int32_t page, int32_t step);

// What the dispatcher does with an id, first match wins; everything else goes to the tool handler.
enum class CommandRoute { ToggleRail, ActionsMenu, Settings, ShowPage, Tool };
CommandRoute routeCommand(CommandId id);
