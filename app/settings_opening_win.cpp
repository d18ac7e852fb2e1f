#include "app/settings_opening_win.h"

#include "app/main_window_win.h"
#include "app/placement_win.h"
#include "app/shell_state_win.h"
#include "settings/open_settings_win.h"
#include "settings/palette_win.h"

void openSettingsOverMain(bool welcome) {
    modalActive = true;
    const bool saved = openSettings(gMainWindow, welcome);
    modalActive = false;
    if (saved) {
        applySettings();
        return;
    }
    // The palette and the animations flag follow the restored choices and the current state of
    // Windows, whatever changed while the window was open.
    computePalette(gMainWindow);
    animationsEnabled = animationsAllowed();
    invalidateMain();
}

void welcomeAtFirstStart() {
    if (welcomeDue()) openSettingsOverMain(true);
}
