#pragma once
// Reads the main window the way a screen reader does, from this (other) process, through MSAA:
// the children of its client area are the clickable regions of the last frame in paint order,
// then as read-only texts the page title, the page's other texts in paint order and the status
// line. Menus cannot be read across processes; this can.
#include <windows.h>
#include <oleacc.h>

#include <optional>
#include <string>
#include <vector>

struct AccessibleChild {
    LONG childId = 0;  // 1-based position, valid until the next paint
    std::wstring name;
    LONG role = 0;     // ROLE_SYSTEM_*
    LONG state = 0;    // STATE_SYSTEM_* bits
    RECT location{};   // screen pixels; right and bottom outside

    bool has(LONG stateBits) const { return (state & stateBits) == stateBits; }
};

// Every child of the window's client area, or nothing when the window does not answer. A frame
// painted while reading is read again, so the elements are those of one frame (a text may already
// read as the next frame shows it).
std::vector<AccessibleChild> readAccessibleChildren(HWND window);

// The first child with exactly this name.
std::optional<AccessibleChild> findAccessibleChild(HWND window, const std::wstring& name);

// Runs the default action of the first child with exactly this name, as a screen reader would.
// False when there is no such child or the program refused (it returns before the command runs).
bool doDefaultAction(HWND window, const std::wstring& name);

// The page title: the first text after the regions. Empty when there is none.
std::wstring pageTitleOf(const std::vector<AccessibleChild>& children);

// Names of the children in order; handy in failure messages.
std::wstring describeChildren(const std::vector<AccessibleChild>& children);

// The WinEvents a window raises for its client area's children, collected out of context while
// this thread pumps messages (waitFor does). One recorder at a time.
struct ClientEvent {
    DWORD event;
    LONG childId;
};

class ClientEventRecorder {
public:
    // Records EVENT_OBJECT_FOCUS .. EVENT_OBJECT_NAMECHANGE from the process owning `window`.
    explicit ClientEventRecorder(HWND window);
    ClientEventRecorder(const ClientEventRecorder&) = delete;
    ClientEventRecorder& operator=(const ClientEventRecorder&) = delete;
    ~ClientEventRecorder();

    bool hooked() const { return hook_ != nullptr; }
    std::vector<ClientEvent> events() const;  // in arrival order
    void clear();

private:
    HWINEVENTHOOK hook_ = nullptr;
    std::vector<ClientEvent> events_;
};
