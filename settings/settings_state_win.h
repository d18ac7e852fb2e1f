#pragma once
// The record of one opening of the settings window (or the welcome screen). The entry point owns it
// for the duration of the call; the window finds it through GWLP_USERDATA.
#include <windows.h>

#include "settings/palette.h"
#include "settings/settings_items.h"
#include "settings/settings_layout.h"
#include "ui/gdi_handles_win.h"

#include <array>
#include <string>
#include <vector>

// One registry value as it was when the window opened, so that leaving without saving can put back
// what a failed Save changes wrote. Only a value that does not exist is absent: one that exists but
// could not be read (a type the read refuses, too large, access refused) is left alone.
enum class StoredState { Absent, Read, Unreadable };
struct StoredRegistryValue {
    StoredState state = StoredState::Absent;
    DWORD type = REG_NONE;
    std::vector<BYTE> data;
};

// One child control of the settings window: its handle, kept from creation (a lookup by id asks the
// window manager every time), and where the last layout pass put it, in the window's client pixels.
struct SettingsControl {
    int32_t id = 0;
    HWND window = nullptr;
    RECT rect{};
    bool shown = false;
};

struct SettingsState {
    HWND window = nullptr;
    HWND parent = nullptr;
    bool welcomeMode = false;
    bool done = false;
    bool saved = false;
    bool launchWanted = false;
    bool launchManaged = false;
    bool controlsReady = false;
    ChoiceSnapshot snapshot;
    int32_t section = 0;
    int32_t logicalWidth = 0;
    int32_t logicalHeight = 0;
    SettingsColumns columns{};
    int32_t scale = 96;
    int32_t scroll = 0;
    int32_t maxScroll = 0;
    std::u16string query;
    std::wstring runEntry;
    std::wstring runCommand;
    std::vector<VisibleRow> visibleRows;
    SettingsPalette colours;
    Brush surfaceBrush;  // the search field's background, renewed with the colours
    Font fieldFont;
    int32_t fieldFontScale = 0;  // the scale fieldFont was made for
    std::vector<SettingsControl> controls;  // in creation order
    // Kept from one paint to the next, like the main window's: making a memory context and bitmap
    // on every paint cost as much as the paint itself.
    OffscreenBitmap backBuffer;

    // The nine preference values in the registry at opening, in the order Save changes writes them,
    // and whether a Save changes has written any of them since; the same for the Run value.
    std::array<StoredRegistryValue, 9> storedAtOpening;
    bool preferencesWritten = false;
    StoredRegistryValue runAtOpening;
    bool runWritten = false;

    int32_t rowHeight() const;
};
