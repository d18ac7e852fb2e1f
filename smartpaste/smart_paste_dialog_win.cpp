#include "smartpaste/smart_paste_dialog_win.h"

#include "base/shell_win.h"
#include "base/utf16_win.h"
#include "settings/palette.h"
#include "settings/preferences.h"
#include "smartpaste/smart_paste_dialog_layout.h"

#include <dwmapi.h>

namespace {

constexpr DWORD kDarkTitleBarAttribute = 20;  // DWMWA_USE_IMMERSIVE_DARK_MODE
constexpr int kButtonTextUnits = 96;          // a button's text is read up to 95 characters

SmartPasteRun* runOf(HWND dialog) { return reinterpret_cast<SmartPasteRun*>(GetWindowLongPtrW(dialog, GWLP_USERDATA)); }

COLORREF gdiColour(uint32_t rgb) { return static_cast<COLORREF>(swapRedBlue(rgb)); }

const wchar_t* classNameOf(DialogControlClass controlClass) {
    switch (controlClass) {
    case DialogControlClass::Static: return L"STATIC";
    case DialogControlClass::ComboBox: return L"COMBOBOX";
    case DialogControlClass::Edit: return L"EDIT";
    case DialogControlClass::Button: return L"BUTTON";
    }
    return L"STATIC";
}

// Effective DPI, window rectangle and centring in the work area of the main window's monitor.
int32_t placeDialog(HWND dialog) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(gShell.mainWindow, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    const int32_t windowDpi = static_cast<int32_t>(GetDpiForWindow(gShell.mainWindow));
    const int32_t dpi = effectiveDialogDpi(windowDpi, work.right - work.left, work.bottom - work.top);

    RECT rect{0, 0, dialogPixels(kSmartPasteClientWidth, dpi), dialogPixels(kSmartPasteClientHeight, dpi)};
    // The frame is sized for the main window's DPI, which is the one the system draws it at.
    AdjustWindowRectExForDpi(&rect, static_cast<DWORD>(GetWindowLongW(dialog, GWL_STYLE)), FALSE,
                             static_cast<DWORD>(GetWindowLongW(dialog, GWL_EXSTYLE)), static_cast<UINT>(windowDpi));
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    // Placing must not activate: the dialog manager shows and activates the dialog after
    // WM_INITDIALOG, and until then the destination keeps the foreground while its focus is read.
    SetWindowPos(dialog, nullptr, (work.left + work.right - width) / 2, (work.top + work.bottom - height) / 2, width,
                 height, SWP_NOZORDER | SWP_NOACTIVATE);
    return dpi;
}

void createControls(HWND dialog, SmartPasteRun& run, int32_t dpi, bool targetValid) {
    const HFONT font = run.dialogFont.get();
    for (const DialogControlLayout& control : kSmartPasteControls) {
        DWORD style = control.style;
        std::u16string text(controlText(control.id));
        if (control.controlClass == DialogControlClass::Button) style = ownerDrawnButtonStyle(style);
        if (control.id == kSmartPastePasteBack && !targetValid) style |= WS_DISABLED;
        if (control.id == kFormatCaptionId) text = formatCaption(run.offer.kind);
        if (control.id == kDestinationId) text = destinationLine(targetValid, run.target.title);
        createDialogControl(dialog, dpi, font, control.id, classNameOf(control.controlClass), text, control.x, control.y,
                            control.width, control.height, style);
    }
}

BOOL initDialog(HWND dialog, SmartPasteRun& run) {
    SetWindowLongPtrW(dialog, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&run));
    run.backgroundBrush = Brush(CreateSolidBrush(gdiColour(gPalette.background)));
    run.surfaceBrush = Brush(CreateSolidBrush(gdiColour(gPalette.surface)));

    // The title bar follows the theme.
    const BOOL dark = gPalette.isDark ? TRUE : FALSE;
    DwmSetWindowAttribute(dialog, kDarkTitleBarAttribute, &dark, sizeof dark);
    SetWindowTextW(dialog, toWide(kSmartPasteTitle).c_str());
    SendMessageW(dialog, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(gShell.appIcon));

    const int32_t dpi = placeDialog(dialog);
    run.dialogFont = Font(CreateFontW(dialogFontHeight(gPreferences.textSize, dpi), 0, 0, 0, FW_NORMAL, FALSE, FALSE,
                                      FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                      CLEARTYPE_QUALITY, DEFAULT_PITCH, L"Segoe UI"));

    const bool targetValid = isPasteTargetValid(run.target);
    createControls(dialog, run, dpi, targetValid);

    const HWND list = GetDlgItem(dialog, kFormatListId);
    for (const SmartPasteOption& option : run.offer.options) {
        SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(toWide(option.label).c_str()));
    }
    SendMessageW(list, CB_SETCURSEL, 0, 0);

    SendMessageW(dialog, DM_SETDEFID, kSmartPasteCopy, 0);  // Enter chooses Copy
    updatePreview(dialog, run);
    return TRUE;  // the dialog manager focuses the first tab stop, the format list
}

void drawButton(const DRAWITEMSTRUCT& item, const SmartPasteRun& run) {
    const HDC dc = item.hDC;
    RECT box = item.rcItem;
    const bool disabled = (item.itemState & ODS_DISABLED) != 0;
    const ButtonColours colours =
        buttonColours(gPalette, static_cast<int32_t>(item.CtlID), (item.itemState & ODS_SELECTED) != 0, disabled);
    Brush fill(CreateSolidBrush(gdiColour(colours.fill)));
    Pen outline(CreatePen(PS_SOLID, 1, gdiColour(colours.outline)));
    wchar_t text[kButtonTextUnits] = {};
    GetWindowTextW(item.hwndItem, text, kButtonTextUnits);

    const SavedDcState saved(dc);  // ends before the brush and pen are deleted
    FillRect(dc, &box, run.backgroundBrush.get());
    SelectObject(dc, fill.get());
    SelectObject(dc, outline.get());
    RoundRect(dc, box.left, box.top, box.right, box.bottom, kButtonCornerPixels, kButtonCornerPixels);

    SelectObject(dc, run.dialogFont.get());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, gdiColour(colours.text));
    // Without DT_NOPREFIX the "&" underlines the mnemonic letter.
    DrawTextW(dc, text, -1, &box, DT_SINGLELINE | DT_CENTER | DT_VCENTER);

    if (item.itemState & ODS_FOCUS) {
        InflateRect(&box, -kButtonFocusInsetPixels, -kButtonFocusInsetPixels);
        DrawFocusRect(dc, &box);
    }
}

INT_PTR colourStatic(HDC dc, bool onSurface, const SmartPasteRun& run) {
    SetTextColor(dc, gdiColour(gPalette.text));
    SetBkColor(dc, gdiColour(onSurface ? gPalette.surface : gPalette.background));
    return reinterpret_cast<INT_PTR>(onSurface ? run.surfaceBrush.get() : run.backgroundBrush.get());
}

}  // namespace

HWND createDialogControl(HWND dialog, int32_t dpi, HFONT font, int32_t id, const wchar_t* className,
                         std::u16string_view text, int32_t x, int32_t y, int32_t width, int32_t height,
                         DWORD style) {
    const HWND control = CreateWindowExW(
        0, className, toWide(text).c_str(), WS_CHILD | WS_VISIBLE | style, dialogPixels(x, dpi), dialogPixels(y, dpi),
        dialogPixels(width, dpi), dialogPixels(height, dpi), dialog,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), gShell.instance, nullptr);
    if (control) SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return control;
}

void updatePreview(HWND dialog, SmartPasteRun& run) {
    const LRESULT selection = SendDlgItemMessageW(dialog, kFormatListId, CB_GETCURSEL, 0, 0);
    if (selection < 0 || static_cast<size_t>(selection) >= run.offer.options.size()) return;
    run.selected = static_cast<int32_t>(selection);
    const SmartPasteOption& option = run.offer.options[static_cast<size_t>(selection)];
    SetDlgItemTextW(dialog, kPreviewId, toWide(option.text).c_str());
    SetDlgItemTextW(dialog, kPreviewCaptionId, toWide(previewCaption(option.text.size())).c_str());
}

INT_PTR CALLBACK smartPasteDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) return initDialog(dialog, *reinterpret_cast<SmartPasteRun*>(lParam));
    if (message == WM_CLOSE) {
        EndDialog(dialog, kSmartPasteCancel);
        return TRUE;
    }
    SmartPasteRun* run = runOf(dialog);
    if (!run) return FALSE;  // messages sent before WM_INITDIALOG
    switch (message) {
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        if (id == kFormatListId && HIWORD(wParam) == CBN_SELCHANGE) {
            updatePreview(dialog, *run);
            return TRUE;
        }
        if (id == kSmartPasteCopy || id == kSmartPasteCancel || id == kSmartPastePasteBack) {
            EndDialog(dialog, id);
            return TRUE;
        }
        return FALSE;
    }
    case WM_CTLCOLORDLG:
        return reinterpret_cast<INT_PTR>(run->backgroundBrush.get());
    case WM_CTLCOLORSTATIC:
        return colourStatic(reinterpret_cast<HDC>(wParam),
                            GetDlgCtrlID(reinterpret_cast<HWND>(lParam)) == kPreviewId, *run);
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
        return colourStatic(reinterpret_cast<HDC>(wParam), true, *run);
    case WM_DRAWITEM: {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (item.CtlType != ODT_BUTTON) return FALSE;
        drawButton(item, *run);
        return TRUE;
    }
    default:
        return FALSE;
    }
}

int32_t showSmartPasteDialog(SmartPasteRun& run) {
    // DLGTEMPLATE must be DWORD-aligned; the words live in a DWORD array.
    DWORD storage[sizeof(DialogTemplateWords) / sizeof(DWORD)] = {};
    const DialogTemplateWords words = smartPasteDialogTemplate();
    static_assert(sizeof storage == sizeof words);
    memcpy(storage, words.data(), sizeof words);
    const INT_PTR result = DialogBoxIndirectParamW(gShell.instance, reinterpret_cast<const DLGTEMPLATE*>(storage), gShell.mainWindow,
                                                   smartPasteDialogProc, reinterpret_cast<LPARAM>(&run));
    return static_cast<int32_t>(result);
}
