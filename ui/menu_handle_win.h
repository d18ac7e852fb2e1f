#pragma once
#include <windows.h>

// A popup menu from CreatePopupMenu, destroyed with DestroyMenu on every path.
class OwnedMenu {
public:
    OwnedMenu() : menu_(CreatePopupMenu()) {}
    OwnedMenu(const OwnedMenu&) = delete;
    OwnedMenu& operator=(const OwnedMenu&) = delete;
    ~OwnedMenu() { reset(); }
    HMENU get() const { return menu_; }
    void reset() {
        if (menu_) DestroyMenu(menu_);
        menu_ = nullptr;
    }

private:
    HMENU menu_;
};
