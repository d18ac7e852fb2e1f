#include "app/tool_commands_win.h"

#include "app/page_switch_win.h"
#include "base/pages.h"
#include "history/clip_commands.h"
#include "history/history_commands_win.h"
#include "tools/capture_launch_win.h"
#include "tools/color_picker_win.h"
#include "tools/note_commands_win.h"
#include "tools/qr_view_win.h"
#include "tools/text_tools_win.h"

void runToolCommand(int32_t id) {
    if (currentPage == 0) {
        runClipboardCommand(id);
        return;
    }
    // With the QR view open every command only closes it; "Close QR" works this way.
    if (qrShown()) {
        discardQr();
        return;
    }
    if (runNoteCommand(id)) return;
    switch (id) {
    case cmd::captureRegion:
        launchScreenSnip();
        return;
    case cmd::readTextInImage:
        launchSnippingTool();
        return;
    case cmd::colorPicker:
        startColorPicker();
        return;
    case cmd::generateQr:
        makeQrFromClipboard();
        return;
    case cmd::cleanSpacing:
    case cmd::removeDuplicateLines:
    case cmd::plainText:
    case cmd::upperCase:
    case cmd::lowerCase:
        runTextTool(id);
        return;
    default:
        break;
    }
    // The Setup page's shortcuts.
    if (const auto target = setupShortcutTarget(id)) {
        if (*target == cmd::firstPage)
            showPage(0);
        else
            runClipboardCommand(*target);
    }
}
