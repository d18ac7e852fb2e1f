#pragma once
// The driver's ordinary windows: an edit window that can be a paste-back destination, and a
// window that holds a global hot key.
#include <windows.h>

#include <string>

constexpr wchar_t kDriverEditClass[] = L"TarnwellDriver.EditWindow";
constexpr wchar_t kDriverHotKeyTitle[] = L"Driver holds the hot key";
constexpr wchar_t kDriverRetitled[] = L"Driver window, another tab";

struct EditWindowOptions {
    std::wstring title;
    bool password = false;
    bool retitleWhenHidden = false;
    std::wstring copyWhenHidden;  // empty: no copy
};

using ClipboardTextWriter = bool (*)(const std::wstring& text);

// Runs until the window is closed; exit code 0.
int runEditWindow(const EditWindowOptions& options, ClipboardTextWriter writeText);
// Registers Ctrl + Alt + letter for a window of its own; 1 when that failed, else runs until closed.
int runHotKeyHolder(UINT letter);
// A borderless top-most window filled with one colour (GDI order) over the screen box; runs until
// closed.
int runColorWindow(const std::wstring& title, COLORREF colour, RECT box);
