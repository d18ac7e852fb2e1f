#include "base/pages.h"

int32_t currentPage = 0;

CommandId pageCommand(int32_t page) { return cmd::firstPage + page; }

bool isPageCommand(CommandId id) { return id >= cmd::firstPage && id <= cmd::firstPage - 1 + kPageCount; }

int32_t steppedPage(int32_t page, int32_t step) { return (kPageCount + page + step) % kPageCount; }

CommandRoute routeCommand(CommandId id) {
    if (id == cmd::toggleRail) return CommandRoute::ToggleRail;
    if (id == cmd::actionsMenu) return CommandRoute::ActionsMenu;
    if (id == cmd::openSettings) return CommandRoute::Settings;
    if (isPageCommand(id)) return CommandRoute::ShowPage;
    return CommandRoute::Tool;
}
