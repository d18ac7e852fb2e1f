#include "tools/qr_view_win.h"

#include "base/command_ids.h"
#include "history/clipboard_io_win.h"
#include "settings/palette.h"
#include "tools/qr_geometry.h"
#include "ui/draw_win.h"
#include "ui/hit_list.h"
#include "ui/layout_scale.h"
#include "ui/widget_text.h"
#include "ui/widgets_win.h"

#include <qrcodegen.hpp>

#include <optional>
#include <string>
#include <vector>

namespace {

struct QrView {
    std::optional<qrcodegen::QrCode> currentQr;
};

QrView gQrView;

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlack = 0x000000;

// The NUL-terminated UTF-8 form; unpaired surrogates become U+FFFD as the system converts them.
std::vector<char> utf8Of(const std::u16string& text) {
    std::vector<char> utf8(text.size() * 4 + 1, 0);  // enough for any text of that length, NUL included
    const auto* wide = reinterpret_cast<const wchar_t*>(text.c_str());
    const int written = WideCharToMultiByte(CP_UTF8, 0, wide, -1, utf8.data(), static_cast<int>(utf8.size()),
                                            nullptr, nullptr);
    if (written <= 0) utf8.clear();
    return utf8;
}

}  // namespace

bool qrShown() { return gQrView.currentQr.has_value(); }

void discardQr() { gQrView.currentQr.reset(); }

void makeQrFromClipboard() {
    const std::u16string text = readClipboardText();
    if (!qrTextLengthFits(text.size())) {
        statusText = u"Copy 1 to 500 characters first.";
        return;
    }
    const std::vector<char> utf8 = utf8Of(text);
    if (utf8.empty()) {
        statusText = u"Could not encode this text.";
        return;
    }
    try {
        gQrView.currentQr = qrcodegen::QrCode::encodeText(utf8.data(), qrcodegen::QrCode::Ecc::MEDIUM);
    } catch (...) {
        // The library's own exceptions (data_too_long among them) and allocation failures alike.
        gQrView.currentQr.reset();
        statusText = u"Could not encode this text.";
    }
}

void paintQrView(PaintTarget target) {
    if (!gQrView.currentQr) return;
    const qrcodegen::QrCode& qr = *gQrView.currentQr;
    clearHitList();
    fillRoundRect(target, 22, 75, 494, 484, 15, gPalette.surface, static_cast<int32_t>(gPalette.border));
    // White in every theme, so the symbol keeps full contrast in dark mode.
    fillRoundRect(target, 69, 90, 400, 400, 8, kWhite, kNoBorder);

    const int32_t side = qr.getSize();
    const QrPlacement at = qrPlacement(gLayout, side);
    std::vector<PixelRect> runs;
    for (int32_t y = 0; y < side; ++y) {
        // One rectangle per run of dark modules: the same pixels as one per module, fewer calls.
        for (int32_t x = 0; x < side;) {
            if (!qr.getModule(x, y)) {
                ++x;
                continue;
            }
            const int32_t runStart = x;
            while (x < side && qr.getModule(x, y)) ++x;
            runs.push_back({at.left + runStart * at.modulePixels, at.top + y * at.modulePixels,
                            at.left + x * at.modulePixels, at.top + (y + 1) * at.modulePixels});
        }
    }
    const int32_t end = side * at.modulePixels;
    fillPixelRects(target, {at.left, at.top, at.left + end, at.top + end}, runs, kBlack);
    drawPushButton(target, cmd::closeQr, u"Close QR", 155, 501, 228, 42, true);
}
