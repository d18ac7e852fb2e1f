// Smart Paste seen from outside: another program copies, the user presses Ctrl + Shift + V on the
// Clipboard page, reads and works the dialog; the clipboard shows the result.
#include "e2e/accessible_reader_win.h"
#include "e2e/screen_win.h"
#include "e2e/tarnwell_app.h"
#include "settings/palette.h"
#include "smartpaste/smart_paste_dialog_layout.h"
#include "support/clipboard_probe_win.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

const wchar_t kDialogTitle[] = L"Smart Paste  \u00B7  Tarnwell";
const wchar_t kTrackingLink[] = L"https://shop.example.com/item/42?utm_source=news&utm_medium=mail&color=red";
const wchar_t kCleanLink[] = L"https://shop.example.com/item/42?color=red";

// Control ids of the dialog.
constexpr int kCopy = 1, kCancel = 2, kPasteBack = 3;
constexpr int kFormatCaption = 100, kFormatList = 101, kPreview = 102, kPreviewCaption = 103, kDestination = 104;

HWND smartPasteDialog() {
    HWND dialog = FindWindowW(L"#32770", kDialogTitle);
    return dialog && IsWindowVisible(dialog) ? dialog : nullptr;
}

// WM_GETTEXT, which the system carries across processes (GetWindowTextW does not for edits).
std::wstring textOf(HWND window) {
    const LRESULT length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(length));
    return text;
}

std::wstring itemText(HWND dialog, int id) { return textOf(GetDlgItem(dialog, id)); }

std::vector<std::wstring> formatLabels(HWND dialog) {
    HWND list = GetDlgItem(dialog, kFormatList);
    std::vector<std::wstring> labels;
    const LRESULT count = SendMessageW(list, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        std::wstring label(static_cast<size_t>(SendMessageW(list, CB_GETLBTEXTLEN, i, 0)) + 1, L'\0');
        SendMessageW(list, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(label.data()));
        label.resize(label.size() - 1);
        labels.push_back(label);
    }
    return labels;
}

// Picks a format as a mouse choice in the list would: the selection, then its notification.
void chooseFormat(HWND dialog, const std::wstring& label) {
    HWND list = GetDlgItem(dialog, kFormatList);
    const LRESULT index =
        SendMessageW(list, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(label.c_str()));
    ASSERT_GE(index, 0);
    SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(kFormatList, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
}

void click(HWND dialog, int id) { SendMessageW(GetDlgItem(dialog, id), BM_CLICK, 0, 0); }

INPUT keyInput(WORD key, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

// Presses the keys in order and releases them in reverse, as one chord.
void pressChord(std::initializer_list<WORD> keys) {
    std::vector<INPUT> inputs;
    for (WORD key : keys) inputs.push_back(keyInput(key, false));
    for (auto key = std::rbegin(keys); key != std::rend(keys); ++key) inputs.push_back(keyInput(*key, true));
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// Ctrl + Shift + V with Tarnwell in front; the dialog, or null when none opened.
HWND openSmartPaste(const TarnwellApp& app) {
    if (!bringToFront(app.window)) return nullptr;
    pressChord({VK_CONTROL, VK_SHIFT, 'V'});
    HWND dialog = nullptr;
    waitFor([&] { return (dialog = smartPasteDialog()) != nullptr; }, 5000);
    return dialog;
}

std::wstring clipboardText() { return clipboard_probe::clipboardText().value_or(L""); }

// The status line as a screen reader reads it: the last child of the client area.
std::wstring statusLine(HWND window) {
    const std::vector<AccessibleChild> children = readAccessibleChildren(window);
    return children.empty() ? std::wstring() : children.back().name;
}

bool statusReads(HWND window, const std::wstring& expected) {
    return waitFor([&] { return statusLine(window) == expected; });
}

COLORREF screenPixel(HWND window, int x, int y) {
    POINT point{x, y};
    ClientToScreen(window, &point);
    HDC screen = GetDC(nullptr);
    const COLORREF colour = GetPixel(screen, point.x, point.y);
    ReleaseDC(nullptr, screen);
    return colour;
}

// The dialog is drawn once the primary button's fill stands out from the dialog's background and
// the preview box shows its text area.
bool dialogPainted(HWND dialog) {
    RECT copy{};
    GetWindowRect(GetDlgItem(dialog, kCopy), &copy);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&copy), 2);
    RECT preview{};
    GetWindowRect(GetDlgItem(dialog, kPreview), &preview);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&preview), 2);
    const COLORREF background = screenPixel(dialog, 4, 4);
    return screenPixel(dialog, copy.left + 8, (copy.top + copy.bottom) / 2) != background &&
           screenPixel(dialog, (preview.left + preview.right) / 2, preview.bottom - 12) != background;
}

bool dialogGone() { return FindWindowW(L"#32770", kDialogTitle) == nullptr; }

}  // namespace

TEST(SmartPaste, CopiesTheLinkWithoutTrackingParameters) {
    TarnwellApp app;
    ASSERT_TRUE(app.start());
    ASSERT_EQ(runDriver(L"set-text \"" + std::wstring(kTrackingLink) + L"\""), 0u);

    HWND dialog = openSmartPaste(app);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(textOf(dialog), kDialogTitle);
    EXPECT_EQ(itemText(dialog, kFormatCaption), L"Web link    /    Choose a &format");
    EXPECT_EQ(formatLabels(dialog),
              (std::vector<std::wstring>{L"Link without tracking parameters", L"Host name", L"Plain text"}));
    EXPECT_EQ(itemText(dialog, kPreview), kCleanLink);
    EXPECT_EQ(itemText(dialog, kPreviewCaption), L"Preview    \u00B7    42 characters");
    // Tarnwell was in front, so there is no destination to paste back into.
    EXPECT_EQ(itemText(dialog, kDestination), L"Copy, then press Ctrl + V in the destination.");
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, kPasteBack)));
    EXPECT_FALSE(IsWindowEnabled(app.window)) << "the dialog is modal over the main window";

    // The list has the focus: Down moves to the next form and the preview follows.
    pressChord({VK_DOWN});
    EXPECT_TRUE(waitFor([&] { return itemText(dialog, kPreview) == L"shop.example.com"; }));
    EXPECT_EQ(itemText(dialog, kPreviewCaption), L"Preview    \u00B7    16 characters");

    chooseFormat(dialog, L"Link without tracking parameters");
    EXPECT_EQ(itemText(dialog, kPreview), kCleanLink);
    click(dialog, kCopy);
    EXPECT_TRUE(waitFor(dialogGone));
    // The status line first: reading the clipboard while the program writes it would make the
    // program's own open fail ("Clipboard busy. Try again.").
    EXPECT_TRUE(statusReads(app.window, L"Copied \u00B7 Link without tracking parameters")) << statusLine(app.window);
    EXPECT_EQ(clipboardText(), kCleanLink);
    EXPECT_TRUE(IsWindowEnabled(app.window));
    EXPECT_EQ(app.close(), 0u);
}

TEST(SmartPaste, CancelAndEscLeaveTheClipboardAlone) {
    TarnwellApp app;
    ASSERT_TRUE(app.start());
    ASSERT_EQ(runDriver(L"set-text \"" + std::wstring(kTrackingLink) + L"\""), 0u);
    const DWORD before = GetClipboardSequenceNumber();
    HWND dialog = openSmartPaste(app);
    ASSERT_NE(dialog, nullptr);
    click(dialog, kCancel);
    EXPECT_TRUE(waitFor(dialogGone));
    EXPECT_TRUE(statusReads(app.window, L"Clipboard unchanged.")) << statusLine(app.window);
    EXPECT_EQ(GetClipboardSequenceNumber(), before);

    // Open it again over a different message, so the second one is seen to arrive.
    ASSERT_EQ(runDriver(L"set-files C:\\windows\\win.ini"), 0u);
    ASSERT_TRUE(bringToFront(app.window));
    pressChord({VK_CONTROL, VK_SHIFT, 'V'});
    ASSERT_TRUE(statusReads(app.window, L"Copy ordinary, non-sensitive text first (up to 128K)."));
    ASSERT_EQ(runDriver(L"set-text \"" + std::wstring(kTrackingLink) + L"\""), 0u);
    const DWORD beforeEsc = GetClipboardSequenceNumber();

    dialog = openSmartPaste(app);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(waitFor([&] { return GetForegroundWindow() == dialog; }));
    pressChord({VK_ESCAPE});
    EXPECT_TRUE(waitFor(dialogGone));
    EXPECT_TRUE(statusReads(app.window, L"Clipboard unchanged.")) << statusLine(app.window);
    EXPECT_EQ(GetClipboardSequenceNumber(), beforeEsc);
    EXPECT_EQ(clipboardText(), kTrackingLink);
    EXPECT_EQ(app.close(), 0u);
}

TEST(SmartPaste, ANewerCopyMadeWhileTheDialogIsOpenIsKept) {
    TarnwellApp app;
    ASSERT_TRUE(app.start());
    ASSERT_EQ(runDriver(L"set-text \"" + std::wstring(kTrackingLink) + L"\""), 0u);
    HWND dialog = openSmartPaste(app);
    ASSERT_NE(dialog, nullptr);

    ASSERT_EQ(runDriver(L"set-text \"the newer copy\""), 0u);
    click(dialog, kCopy);
    EXPECT_TRUE(waitFor(dialogGone));
    EXPECT_TRUE(statusReads(app.window, L"Clipboard changed. Your new copy was kept.")) << statusLine(app.window);
    EXPECT_EQ(clipboardText(), L"the newer copy");
    EXPECT_EQ(app.close(), 0u);
}

TEST(SmartPaste, NothingToOfferOrProtectedOpensNoDialog) {
    TarnwellApp app;
    ASSERT_TRUE(app.start());
    struct Row {
        const wchar_t* driverArguments;
        const wchar_t* status;
    };
    const Row rows[] = {
        {L"set-files C:\\windows\\win.ini C:\\windows\\system.ini",
         L"Copy ordinary, non-sensitive text first (up to 128K)."},
        {L"set-text-with-marker CanIgnoreClipboardHistory", L"Smart Paste skipped a protected clipboard item."},
        {L"set-text \"password=hunter2\"", L"Copy ordinary, non-sensitive text first (up to 128K)."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << testing::PrintToString(std::wstring(row.driverArguments)));
        // A known message first, so each row's own message is seen to arrive.
        ASSERT_EQ(runDriver(L"set-text \"" + std::wstring(kTrackingLink) + L"\""), 0u);
        HWND dialog = openSmartPaste(app);
        ASSERT_NE(dialog, nullptr);
        click(dialog, kCancel);
        ASSERT_TRUE(statusReads(app.window, L"Clipboard unchanged."));

        ASSERT_EQ(runDriver(row.driverArguments), 0u);
        ASSERT_TRUE(bringToFront(app.window));
        pressChord({VK_CONTROL, VK_SHIFT, 'V'});
        EXPECT_TRUE(statusReads(app.window, row.status)) << statusLine(app.window);
        EXPECT_EQ(FindWindowW(L"#32770", kDialogTitle), nullptr);
    }
    EXPECT_EQ(app.close(), 0u);
}

namespace {

std::vector<std::wstring> clipRows(HWND window) {
    std::vector<std::wstring> rows;
    for (const AccessibleChild& child : readAccessibleChildren(window)) {
        if (child.name.rfind(L"Use ", 0) == 0) rows.push_back(child.name);
    }
    return rows;
}

bool hasChild(HWND window, const std::wstring& name) { return findAccessibleChild(window, name).has_value(); }

// Switches history on through the page's own button and the consent question.
bool enableHistory(const TarnwellApp& app) {
    if (!waitFor([&] { return hasChild(app.window, L"Enable"); })) {
        ADD_FAILURE() << describeChildren(readAccessibleChildren(app.window));
        return false;
    }
    if (!doDefaultAction(app.window, L"Enable")) return false;
    HWND box = nullptr;
    if (!waitFor([&] { return (box = findMessageBox()) != nullptr; })) return false;
    SendMessageW(GetDlgItem(box, IDYES), BM_CLICK, 0, 0);
    return waitFor([&] { return hasChild(app.window, L"Pause"); });
}

// Another program with an edit box in front of the desktop: the place Paste back pastes into.
struct EditWindow {
    ChildProcess process;
    HWND window = nullptr;
    HWND edit = nullptr;

    bool start(const std::wstring& title) {
        if (!process.start(quoted(driverExePath()) + L" window \"" + title + L"\"")) return false;
        return waitFor([&] {
            window = FindWindowW(L"TarnwellDriver.Window", title.c_str());
            edit = window ? GetDlgItem(window, 1) : nullptr;  // the first edit box, focused
            return edit != nullptr && GetForegroundWindow() == window;
        });
    }
    ~EditWindow() {
        if (window) PostMessageW(window, WM_CLOSE, 0, 0);
        process.waitExit(5000);
    }
};

// Opens Smart Paste the way a screen reader user would, through the button's default action, while
// `front` stays the foreground window: the destination is captured with its focus intact.
HWND openSmartPasteOver(const TarnwellApp& app, HWND front) {
    if (!bringToFront(front)) return nullptr;
    if (!doDefaultAction(app.window, L"Smart Paste   Ctrl + Shift + V")) return nullptr;
    HWND dialog = nullptr;
    waitFor([&] { return (dialog = smartPasteDialog()) != nullptr; }, 5000);
    return dialog;
}

// Chooses Paste back as its click does, without moving the focus into the dialog first.
void choosePasteBack(HWND dialog) {
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(kPasteBack, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, kPasteBack)));
}

}  // namespace

TEST(SmartPaste, TheWriteIsNotCapturedIntoTheHistory) {
    TarnwellApp app;
    ASSERT_TRUE(app.start());
    ASSERT_TRUE(enableHistory(app));
    ASSERT_EQ(runDriver(L"set-text \"" + std::wstring(kTrackingLink) + L"\""), 0u);
    const std::wstring linkRow = L"Use Link \u00B7 " + std::wstring(kTrackingLink).substr(0, 42);
    ASSERT_TRUE(waitFor([&] { return hasChild(app.window, linkRow); })) << describeChildren(readAccessibleChildren(app.window));

    HWND dialog = openSmartPaste(app);
    ASSERT_NE(dialog, nullptr);
    click(dialog, kCopy);
    EXPECT_TRUE(waitFor(dialogGone));
    EXPECT_TRUE(statusReads(app.window, L"Copied \u00B7 Link without tracking parameters")) << statusLine(app.window);
    EXPECT_EQ(clipboardText(), kCleanLink);

    // A later copy of another program is captured; by then the program's own write would be too.
    ASSERT_EQ(runDriver(L"set-text \"a later copy\""), 0u);
    ASSERT_TRUE(waitFor([&] { return hasChild(app.window, L"Use Text \u00B7 a later copy"); }));
    EXPECT_EQ(clipRows(app.window), (std::vector<std::wstring>{L"Use Text \u00B7 a later copy", linkRow}));
    EXPECT_EQ(app.close(), 0u);
}

TEST(SmartPaste, PasteBackPastesTheChosenFormIntoTheDestination) {
    EditWindow target;
    ASSERT_TRUE(target.start(L"Paste target"));
    TarnwellApp app;
    ASSERT_TRUE(app.start());  // remembers the edit window, in front at start, as the previous window
    ASSERT_EQ(runDriver(L"set-text \"" + std::wstring(kTrackingLink) + L"\""), 0u);

    HWND dialog = openSmartPasteOver(app, target.window);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(itemText(dialog, kDestination), L"Send to  \u00B7  Paste target");
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, kPasteBack)));
    chooseFormat(dialog, L"Host name");

    // Under Wine the edit window's thread reports its focus only while it is in front; on Windows
    // it keeps it either way.
    ASSERT_TRUE(bringToFront(target.window));
    choosePasteBack(dialog);
    EXPECT_TRUE(waitFor(dialogGone));
    EXPECT_TRUE(waitFor([&] { return textOf(target.edit) == L"shop.example.com"; })) << textOf(target.edit);
    EXPECT_EQ(clipboardText(), L"shop.example.com");
    EXPECT_TRUE(statusReads(app.window, L"Copied \u00B7 Host name")) << statusLine(app.window);
    EXPECT_TRUE(IsIconic(app.window));
    EXPECT_EQ(app.close(), 0u);
}

TEST(SmartPaste, PasteBackIntoAMinimisedDestinationSendsNothing) {
    EditWindow target;
    ASSERT_TRUE(target.start(L"Paste target"));
    TarnwellApp app;
    ASSERT_TRUE(app.start());
    ASSERT_EQ(runDriver(L"set-text \"" + std::wstring(kTrackingLink) + L"\""), 0u);
    const DWORD before = GetClipboardSequenceNumber();

    HWND dialog = openSmartPasteOver(app, target.window);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(IsWindowEnabled(GetDlgItem(dialog, kPasteBack)));
    ShowWindow(target.window, SW_MINIMIZE);
    ASSERT_TRUE(waitFor([&] { return IsIconic(target.window) != FALSE; }));
    choosePasteBack(dialog);
    EXPECT_TRUE(waitFor(dialogGone));
    EXPECT_TRUE(statusReads(app.window, L"Destination changed. Nothing was sent.")) << statusLine(app.window);
    EXPECT_EQ(GetClipboardSequenceNumber(), before);
    EXPECT_EQ(clipboardText(), kTrackingLink);
    EXPECT_EQ(textOf(target.edit), L"");
    EXPECT_EQ(app.close(), 0u);
}

TEST(SmartPaste, ABusyClipboardIsReported) {
    TarnwellApp app;
    ASSERT_TRUE(app.start());
    ASSERT_EQ(runDriver(L"set-text \"" + std::wstring(kTrackingLink) + L"\""), 0u);
    ChildProcess holder;
    ASSERT_TRUE(holder.start(quoted(driverExePath()) + L" hold-clipboard 4000"));
    // Held once a window of this process can no longer open it. (Wine lets a second opener without
    // a window in while the holder has none either, so the probe needs a window.)
    HWND probe = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    ASSERT_NE(probe, nullptr);
    ASSERT_TRUE(waitFor([&] {
        if (!OpenClipboard(probe)) return true;
        CloseClipboard();
        return false;
    }));
    DestroyWindow(probe);
    ASSERT_TRUE(bringToFront(app.window));
    pressChord({VK_CONTROL, VK_SHIFT, 'V'});
    EXPECT_TRUE(statusReads(app.window, L"Clipboard busy. Try again.")) << statusLine(app.window);
    EXPECT_EQ(FindWindowW(L"#32770", kDialogTitle), nullptr);
    holder.waitExit(10000);
    EXPECT_EQ(app.close(), 0u);
}

TEST(SmartPaste, KeyboardChoosesCopy) {
    TarnwellApp app;
    ASSERT_TRUE(app.start());
    struct Row {
        const char* name;
        std::initializer_list<WORD> keys;
    };
    const Row rows[] = {
        {"Enter, the default button", {VK_RETURN}},
        {"Alt + C, the mnemonic", {VK_MENU, 'C'}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_EQ(runDriver(L"set-text \"" + std::wstring(kTrackingLink) + L"\""), 0u);
        HWND dialog = openSmartPaste(app);
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(waitFor([&] { return GetForegroundWindow() == dialog; }));
        pressChord({VK_DOWN});  // Host name
        ASSERT_TRUE(waitFor([&] { return itemText(dialog, kPreview) == L"shop.example.com"; }));
        pressChord(row.keys);
        EXPECT_TRUE(waitFor(dialogGone));
        EXPECT_TRUE(statusReads(app.window, L"Copied \u00B7 Host name")) << statusLine(app.window);
        EXPECT_EQ(clipboardText(), L"shop.example.com");
    }
    EXPECT_EQ(app.close(), 0u);
}

// Runs on a 640 x 400 screen: (400 - 72) * 96 / 396 rounds to 80 dpi, so the 542 x 396 client
// shrinks to 452 x 330 pixels, centred in the work area.
// e2e-screen: SmartPasteSmallScreen 640x400
TEST(SmartPasteSmallScreen, DialogShrinksToFitTheWorkArea) {
    TarnwellApp app;
    ASSERT_TRUE(app.start());
    ASSERT_EQ(runDriver(L"set-text \"" + std::wstring(kTrackingLink) + L"\""), 0u);
    HWND dialog = openSmartPaste(app);
    ASSERT_NE(dialog, nullptr);
    RECT client{}, frame{}, work{}, copy{};
    GetClientRect(dialog, &client);
    GetWindowRect(dialog, &frame);
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    EXPECT_EQ(client.right, 452);
    EXPECT_EQ(client.bottom, 330);
    EXPECT_NEAR(frame.left - work.left, work.right - frame.right, 1);
    EXPECT_NEAR(frame.top - work.top, work.bottom - frame.bottom, 1);
    // The controls shrink with it: Copy at 245, 342 and 111 x 35 logical units.
    GetWindowRect(GetDlgItem(dialog, kCopy), &copy);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&copy), 2);
    EXPECT_EQ(copy.left, 204);
    EXPECT_EQ(copy.top, 285);
    EXPECT_EQ(copy.right - copy.left, 93);
    EXPECT_EQ(copy.bottom - copy.top, 29);
    EXPECT_TRUE(waitFor([&] { return dialogPainted(dialog); }));
    EXPECT_TRUE(saveClientPng(dialog, L"screenshots\\smart-paste-small-screen.png"));
    click(dialog, kCancel);
    EXPECT_TRUE(waitFor(dialogGone));
    EXPECT_EQ(app.close(), 0u);
}

// The dialog in light and dark: the palette's background around the controls, the preview on the
// surface with the link in the text colour, and the buttons' fills. The screenshots stay for people
// to look at.
TEST(SmartPasteLooks, DialogTakesThePaletteLightAndDark) {
    for (const DWORD theme : {1u, 2u}) {
        const wchar_t* name =
            theme == 1 ? L"screenshots\\smart-paste-light.png" : L"screenshots\\smart-paste-dark.png";
        SCOPED_TRACE(theme);
        ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, L"Software\\Fellmoor\\Preferences\\Tarnwell", L"Theme", REG_DWORD,
                                  &theme, sizeof theme),
                  ERROR_SUCCESS);
        AppearanceInputs appearance;
        appearance.theme = static_cast<int32_t>(theme);
        const Palette colours = paletteFor(appearance);
        TarnwellApp app;
        ASSERT_TRUE(app.start());
        ASSERT_EQ(runDriver(L"set-text \"" + std::wstring(kTrackingLink) + L"\""), 0u);
        HWND dialog = openSmartPaste(app);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(waitFor([&] { return dialogPainted(dialog); }));
        EXPECT_TRUE(waitForSteadyClient(dialog));

        auto colourAt = [&](int x, int y) {
            const COLORREF colour = screenPixel(dialog, x, y);
            return static_cast<uint32_t>((GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour));
        };
        auto boxOf = [&](int id) {
            RECT box{};
            GetWindowRect(GetDlgItem(dialog, id), &box);
            MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&box), 2);
            return box;
        };
        EXPECT_EQ(colourAt(4, 4), colours.background);
        const RECT preview = boxOf(kPreview);
        EXPECT_EQ(colourAt((preview.left + preview.right) / 2, preview.bottom - 12), colours.surface)
            << "the preview below its text";
        RECT previewOnScreen{};
        GetWindowRect(GetDlgItem(dialog, kPreview), &previewOnScreen);
        const std::vector<uint32_t> previewPixels = screenPixels(previewOnScreen);
        EXPECT_GE(std::count(previewPixels.begin(), previewPixels.end(), colours.text), 12) << "the link's text";
        for (const int id : {kCancel, kCopy, kPasteBack}) {
            SCOPED_TRACE(id);
            const RECT button = boxOf(id);
            const bool disabled = !IsWindowEnabled(GetDlgItem(dialog, id));
            // Left of the centred label, inside the focus rectangle's inset.
            EXPECT_EQ(colourAt(button.left + 8, (button.top + button.bottom) / 2),
                      buttonColours(colours, id, false, disabled).fill);
        }
        EXPECT_TRUE(saveClientPng(dialog, name));
        click(dialog, kCancel);
        EXPECT_TRUE(waitFor(dialogGone));
        EXPECT_EQ(app.close(), 0u);
    }
    RegDeleteKeyValueW(HKEY_CURRENT_USER, L"Software\\Fellmoor\\Preferences\\Tarnwell", L"Theme");
}
