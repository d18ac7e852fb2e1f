/*
 * Checks the window's first size and position, worked out from DPI and work area as plain numbers.
 */
#include "app/window_placement.h"

#include <gtest/gtest.h>

struct DpiRow {
    const char* name;
    int32_t systemDpi, workWidth, workHeight, dpi, clientWidth, clientHeight;
};

TEST(WindowPlacement, InitialScaleFitsTheWorkArea) {
    // The system DPI is the upper limit, lowered until the window fits, and never below 1. The
    // client size is 980 x 614 scaled by dpi / 96 and rounded to nearest: at 83 that is 847.29 and
    // 530.85, so 847 x 531.
    const DpiRow rows[] = {
        {"1366 x 728 fits at 96", 96, 1366, 728, 96, 980, 614},
        {"1024 x 600 shrinks to 83", 96, 1024, 600, 83, 847, 531},
        {"150 % on 1920 x 1040", 144, 1920, 1040, 144, 1470, 921},
        {"200 % on 1920 x 1040 is limited by the height", 192, 1920, 1040, 152, 1552, 972},
        {"125 %", 120, 2560, 1400, 120, 1225, 768},
        {"work area smaller than the room", 96, 20, 60, 1, 10, 6},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const int32_t dpi = initialLayoutDpi(r.systemDpi, r.workWidth, r.workHeight);
        EXPECT_EQ(dpi, r.dpi);
        const ClientSize client = initialClientSize(dpi);
        EXPECT_EQ(client.width, r.clientWidth);
        EXPECT_EQ(client.height, r.clientHeight);
    }
}

TEST(WindowPlacement, Centring) {
    const struct {
        const char* name;
        WorkArea work;
        int32_t w, h;
        int32_t x, y, topX;
    } rows[] = {
        {"centred", {0, 0, 1024, 600}, 864, 570, 80, 15, 80},
        {"taskbar on top", {0, 40, 1920, 1080}, 1000, 640, 460, 240, 460},
        {"monitor left of the primary", {-1920, 0, 0, 1040}, 1000, 600, -1460, 220, -1460},
        {"odd negative sum truncates toward zero", {-1921, -1, 0, 1040}, 1000, 600, -1460, 219, -1460},
        {"window wider than the work area", {0, 0, 800, 600}, 1000, 700, -100, -50, -100},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        const WindowPosition c = centredInWorkArea(r.work, r.w, r.h);
        EXPECT_EQ(c.x, r.x);
        EXPECT_EQ(c.y, r.y);
        const WindowPosition t = topCentreOfWorkArea(r.work, r.w);
        EXPECT_EQ(t.x, r.topX);
        EXPECT_EQ(t.y, r.work.top);
    }
}
