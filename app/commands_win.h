#pragma once
// The one dispatcher every input path ends in: clicks, Enter and Space, Page Up and
// Page Down, F2, F10, the Actions menu, the accessibility actions and the Escape of other pages.
#include <cstdint>

void dispatchCommand(int32_t id);
// Runs the settings window (command 881) or the welcome card over the main window as a modal screen;
// afterwards applies saved choices, or recomputes what depends on the restored ones (a theme change
// of Windows may have arrived meanwhile).
void openSettingsOverMain(bool welcome);
// At start-up: the welcome card when no welcome screen has been closed yet.
void welcomeAtFirstStart();
