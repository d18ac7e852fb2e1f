#pragma once
// The main window as screen readers see it (MSAA): WM_GETOBJECT for the client area answers an
// IAccessible whose children are the hit regions of the last paint, then the page's texts and the
// status line (numbering in ui/accessible_frame.h).
#include <windows.h>
#include <oleacc.h>

#include <cstdint>

// {618736E0-3C3D-11CF-810C-00AA00389B71}. Spelled out here: MinGW's liboleacc.a resolves
// IID_IAccessible to an import stub rather than the GUID.
inline constexpr IID kAccessibleIid = {0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

// Posted by accDoDefaultAction with the command id in wParam. Screen readers expect the default
// action to return at once, and many commands open a message box or a menu.
constexpr UINT WM_APP_ACCESSIBLE_ACTION = WM_APP + 302;
// Posted to itself after each paint, so changes are announced with the numbering of the frame
// just drawn.
constexpr UINT WM_APP_ACCESSIBLE_ANNOUNCE = WM_APP + 303;

// Called by the main window procedure before anything else: answers WM_GETOBJECT for
// OBJID_CLIENT and the two messages above. True when handled, with the result in `result`.
bool routeAccessibilityMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

// What a region's default action runs: the command dispatcher, set once at start-up. Until it is
// set, default actions fail.
using AccessibleCommandHandler = void (*)(int32_t id);
void setAccessibleCommandHandler(AccessibleCommandHandler handler);

// Raise EVENT_OBJECT_FOCUS for the keyboard selection and EVENT_OBJECT_NAMECHANGE for the status
// line, each only when it changed since it was last announced. Both also run after every paint;
// the key routing calls the first right after Tab so a reader follows without waiting for it.
void notifyAccessibleFocus();
void notifyStatusTextChanged();

// FrameAccessible objects alive, for tests: every reference a reader takes must be given back.
int accessibleObjectsAlive();
