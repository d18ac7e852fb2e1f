#include "tools/tool_commands_win.h"

#include "app/commands_win.h"
#include "app/pages.h"
#include "history/clip_commands.h"
#include "history/history_commands_win.h"
#include "tools/note_commands_win.h"

void runToolCommand(int32_t id) {
    if (currentPage == 0) {
        runClipboardCommand(id);
        return;
    }
    if (runNoteCommand(id)) return;
    // The Setup page's shortcuts; the other pages' own commands arrive with their tools.
    if (const auto target = setupShortcutTarget(id)) {
        if (*target == cmd::firstPage)
            dispatchCommand(*target);
        else
            runClipboardCommand(*target);
    }
}
