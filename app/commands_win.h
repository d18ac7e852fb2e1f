#pragma once
// The one dispatcher every input path ends in: clicks, Enter and Space, Page Up and
// Page Down, F2, F10, the Actions menu and, later, the hot key and the accessibility actions.
#include <cstdint>

void dispatchCommand(int32_t id);
// The side effects of a page switch on other subsystems; called only by dispatchCommand.
void onPageChanged(int32_t page);

// Runs the settings window (command 881) or the welcome card over the main window as a modal screen;
// afterwards applies saved choices, or recomputes what depends on the restored ones (a theme change
// of Windows may have arrived meanwhile).
void openSettingsOverMain(bool welcome);
// At start-up: the welcome card when no welcome screen has been closed yet.
void welcomeAtFirstStart();
