#pragma once
// Ids that more than one subsystem passes to Win32 for the same window or registration.

// The one global hot key of the main window (RegisterHotKey / UnregisterHotKey).
inline constexpr int kHotKeyId = 1;
