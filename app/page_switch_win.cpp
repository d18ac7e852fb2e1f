/*
 * Switches pages by resetting the interaction state and status text, then letting the page-bound
 * tools react.
 */
#include "app/page_switch_win.h"

#include "base/command_ids.h"
#include "base/pages.h"
#include "base/shell_win.h"
#include "tools/color_picker_win.h"
#include "tools/note_editor_win.h"
#include "tools/qr_view_win.h"
#include "ui/interaction_state.h"
#include "ui/widget_text.h"

// Choosing the page already shown is not a shortcut: everything is reset again.
void showPage(int32_t page) {
    gInteraction.hoveredId = kNoCommand;
    statusText.clear();
    currentPage = page;
    gInteraction.selectedId = kNoCommand;
    startRepaintBurst();
    onPageChanged(currentPage);
    invalidateMain();
}

void onPageChanged(int32_t page) {
    discardQr();
    stopColorPicker();
    showNoteEditorForPage(page);
}
