#pragma once
// The keyboard as the message being handled sees it: GetKeyState follows this thread's queue, so a
// key released since the message was posted still counts as down here.
#include <windows.h>

inline bool keyDown(int key) { return (GetKeyState(key) & 0x8000) != 0; }
inline bool ctrlDown() { return keyDown(VK_CONTROL); }
inline bool shiftDown() { return keyDown(VK_SHIFT); }

// Bit 30 of a key message's lParam: the key was already down, so this press is a repeat.
inline bool isAutoRepeat(LPARAM lParam) { return (lParam & (1 << 30)) != 0; }
