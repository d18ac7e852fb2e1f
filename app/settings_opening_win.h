#pragma once
// Opening the settings window (F2, the rail's Settings item) or the welcome card (first start) over
// the main window, and putting the outcome into effect.

// Runs the settings window as a modal screen; afterwards applies saved choices, or recomputes what
// depends on the restored ones (a theme change of Windows may have arrived meanwhile).
void openSettingsOverMain(bool welcome);
// At start-up: the welcome card when no welcome screen has been closed yet.
void welcomeAtFirstStart();
