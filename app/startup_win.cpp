#include "app/startup_win.h"

#include "app/commands_win.h"
#include "base/shell_win.h"
#include "history/clipboard_capture_win.h"
#include "history/previous_window_win.h"
#include "settings/preference_store_win.h"
#include "settings/preferences.h"
#include "tools/note_editor_win.h"
#include "tools/notebook_win.h"
#include "ui/accessibility_win.h"

void initAfterCreate() {
    loadNote();
    createNoteEditor();
    rememberPreviousWindow(GetForegroundWindow());
    gAppSettings.openAtTopEdge = readAppSetting(L"Edge", kEdgeDefault) != 0;
    gAppSettings.expiryMinutes = foldExpiryMinutes(readAppSetting(L"Life", kLifeDefault));
    startClipboardCapture(gShell.mainWindow);
    SetTimer(gShell.mainWindow, EdgePollTimer, kEdgePollPeriodMs, nullptr);
    // A screen reader's default action on an element runs the element's command.
    setAccessibleCommandHandler(dispatchCommand);
}

void releaseOnDestroy() {
    stopClipboardCapture(gShell.mainWindow);
    releaseNoteEditor();
}
