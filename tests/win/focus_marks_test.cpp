// Keyboard focus drawn for real, in every theme and accent: the focused element's ring or outline
// is on the pixels and differs from what lies next to it, and labels on an accent face are inked in
// a colour that reads on it.
#include "base/command_ids.h"
#include "base/pages.h"
#include "settings/palette.h"
#include "settings/settings_items.h"
#include "settings/settings_paint_win.h"
#include "settings/settings_state_win.h"
#include "support/readable_bitmap_win.h"
#include "ui/frame_win.h"
#include "ui/hit_list.h"
#include "ui/interaction_state.h"
#include "ui/layout_scale.h"
#include "ui/rail_layout.h"
#include "ui/widgets_win.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

constexpr double kFocusContrast = 3.0;
constexpr double kTextContrast = 4.5;

GdiplusSession& gdiplus() {
    static GdiplusSession session;
    return session;
}

struct Appearance {
    std::string name;
    AppearanceInputs in;
};

std::vector<Appearance> themesAndAccents() {
    const char* accents[] = {"App colour", "Violet", "Teal", "Rose", "Amber"};
    std::vector<Appearance> all;
    for (const int32_t theme : {1, 2})
        for (int32_t accent = 0; accent < 5; ++accent) {
            AppearanceInputs in;
            in.theme = theme;
            in.accentChoice = accent;
            all.push_back({std::string(theme == 1 ? "Light" : "Dark") + " / " + accents[accent], in});
        }
    return all;
}

// The colour with the highest contrast against `against` in the pixel box: the core of a label's
// strokes.
uint32_t strongestInk(const ReadableBitmap& canvas, int left, int top, int right, int bottom, uint32_t against) {
    uint32_t best = against;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const uint32_t pixel = canvas.pixel(x, y);
            if (contrastRatio(pixel, against) > contrastRatio(best, against)) best = pixel;
        }
    return best;
}

// A box's top outline, one pixel high: GDI+ puts a box whose top is at logical y (96 DPI) on pixel
// row y + 1. At column x it has the expected colour and differs from the pixels just above and below.
void expectEdgeStandsOut(const ReadableBitmap& canvas, int x, int top, uint32_t expected) {
    const int y = top + 1;
    const uint32_t edge = canvas.pixel(x, y);
    EXPECT_EQ(edge, expected);
    EXPECT_GE(contrastRatio(edge, canvas.pixel(x, y - 1)), kFocusContrast) << "against the pixel above";
    EXPECT_GE(contrastRatio(edge, canvas.pixel(x, y + 1)), kFocusContrast) << "against the pixel below";
}

class FocusMarks : public testing::Test {
protected:
    void SetUp() override {
        gdiplus();
        gLayout = LayoutScale{};
        gLayout.contentLeft = 196;
        gInteraction = InteractionState{};
        clearHitList();
    }
    void TearDown() override {
        gInteraction = InteractionState{};
        clearHitList();
        gLayout = LayoutScale{};
    }
};

}  // namespace

// Push buttons on a card (the Clipboard page's Enable): a text-coloured ring 3 units outside the
// body, with the background colour inside it; the primary button's label in onAccent.
TEST_F(FocusMarks, PushButtonRingAndPrimaryLabel) {
    constexpr int32_t id = 57;
    for (const Appearance& a : themesAndAccents()) {
        gPalette = paletteFor(a.in);
        for (const bool primary : {true, false}) {
            SCOPED_TRACE(a.name + (primary ? ", primary" : ", normal"));
            ReadableBitmap canvas(300, 120);
            canvas.fill(gPalette.surface);
            gInteraction.selectedId = id;
            drawPushButton(canvas.target(), id, u"Enable", 40, 40, 98, 36, primary);
            clearHitList();
            expectEdgeStandsOut(canvas, 89, 37, gPalette.text);
            if (primary) {
                const uint32_t ink = strongestInk(canvas, 45, 42, 133, 74, gPalette.accent);
                EXPECT_GE(contrastRatio(ink, gPalette.accent), kTextContrast);
            }
        }
    }
}

// Setting rows and rail items: an accent outline around their fill.
TEST_F(FocusMarks, SettingRowAndRailItemOutlines) {
    for (const Appearance& a : themesAndAccents()) {
        gPalette = paletteFor(a.in);
        SCOPED_TRACE(a.name);
        {
            ReadableBitmap canvas(560, 120);
            canvas.fill(gPalette.background);
            gInteraction.selectedId = 54;
            drawSettingRow(canvas.target(), 54, 20, u"Capture a region", u"Use Windows Snipping Tool", u"Snip");
            clearHitList();
            expectEdgeStandsOut(canvas, 200, 20, gPalette.accent);
        }
        {
            ReadableBitmap canvas(400, 700);
            canvas.fill(gPalette.rail);
            SetViewportOrgEx(canvas.dc(), gLayout.contentLeft, 0, nullptr);
            const RailGeometry rail = railGeometry(gLayout, 614, false);
            for (const RailItem& item : railItems(rail, 0)) {
                if (item.id != cmd::actionsMenu && item.id != pageCommand(0)) continue;
                SCOPED_TRACE(item.id);
                gInteraction.selectedId = item.id;
                drawRailItem(canvas.target(), rail, item);
                clearHitList();
                SetViewportOrgEx(canvas.dc(), 0, 0, nullptr);
                expectEdgeStandsOut(canvas, gLayout.contentLeft + rail.itemX + 60, item.y, gPalette.accent);
                SetViewportOrgEx(canvas.dc(), gLayout.contentLeft, 0, nullptr);
            }
        }
    }
}

// The settings window's buttons, the welcome card's Get started first: a text-coloured ring at the
// control's edge, a gap of the surround, then the face; the primary label reads on the accent.
TEST_F(FocusMarks, SettingsButtonsShowARing) {
    struct Control {
        int32_t id;
        bool welcome;
        int32_t width, height;
    };
    const Control controls[] = {
        {settings_id::primary, true, 140, 38},      {settings_id::personalize, true, 131, 38},
        {settings_id::leave, true, 82, 38},         {settings_id::primary, false, 139, 35},
        {settings_id::cancel, false, 96, 35},       {settings_id::firstSection + 1, false, 157, 38},
        {settings_id::theme, false, 157, 34},       {settings_id::reduceMotion, false, 87, 34},
    };
    for (const Appearance& a : themesAndAccents()) {
        SettingsState state;
        state.colours = settingsPaletteFor(a.in);
        state.scale = 96;
        for (const Control& control : controls) {
            SCOPED_TRACE(a.name + ", control " + std::to_string(control.id) + (control.welcome ? " (welcome)" : ""));
            state.welcomeMode = control.welcome;
            ReadableBitmap canvas(control.width, control.height);
            canvas.fill(0x808080);
            // The button's text comes from its window.
            HWND window = CreateWindowExW(0, L"BUTTON", control.welcome ? L"Get started" : L"Save changes", WS_POPUP,
                                          0, 0, control.width, control.height, nullptr, nullptr, nullptr, nullptr);
            ASSERT_NE(window, nullptr);
            DRAWITEMSTRUCT item{};
            item.hwndItem = window;
            item.CtlType = ODT_BUTTON;
            item.CtlID = static_cast<UINT>(control.id);
            item.itemState = ODS_FOCUS;
            item.hDC = canvas.dc();
            item.rcItem = {0, 0, control.width, control.height};
            paintSettingsControl(state, item);
            DestroyWindow(window);
            const int x = control.width / 2;
            const uint32_t ring = swapRedBlue(state.colours.text);
            EXPECT_EQ(canvas.pixel(x, 0), ring);
            EXPECT_EQ(canvas.pixel(x, 1), ring);
            EXPECT_GE(contrastRatio(canvas.pixel(x, 1), canvas.pixel(x, 2)), kFocusContrast) << "ring against the gap";
            if (control.id == settings_id::primary) {
                const uint32_t face = swapRedBlue(state.colours.accent);
                EXPECT_EQ(canvas.pixel(x, control.height / 2 - 12), face);
                const uint32_t ink = strongestInk(canvas, 10, 6, control.width - 10, control.height - 6, face);
                EXPECT_GE(contrastRatio(ink, face), kTextContrast);
            }
        }
    }
}
