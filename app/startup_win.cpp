#include "app/startup_win.h"

#include "app/shell_state_win.h"

void initAfterCreate() {
    SetTimer(gMainWindow, EdgePollTimer, kEdgePollPeriodMs, nullptr);
}

void releaseOnDestroy() {}
