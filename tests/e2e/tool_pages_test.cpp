// The Capture, Text tools and Setup pages from a user's side: launching the snipping tool (which
// Wine lacks), the colour picker over another program's window, the text tools on another
// program's copy, the QR code read back from a screenshot by a QR decoder, and the Setup shortcuts.
#include "e2e/clipboard_user_win.h"
#include "support/clipboard_probe_win.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

const std::wstring kDot = L" \u00B7 ";
const wchar_t kSnipRow[] = L"Capture a region \u00B7 Snip";
const wchar_t kOpenRow[] = L"Read text in an image \u00B7 Open";
const wchar_t kPickRow[] = L"Color picker \u00B7 Pick";
const wchar_t kGenerateQr[] = L"Generate QR from clipboard text";
const wchar_t kCloseQr[] = L"Close QR";

std::vector<uint8_t> utf16Block(const std::wstring& text) {
    std::vector<uint8_t> bytes;
    for (wchar_t c : text) {
        bytes.push_back(static_cast<uint8_t>(c & 0xFF));
        bytes.push_back(static_cast<uint8_t>(c >> 8));
    }
    bytes.push_back(0);
    bytes.push_back(0);
    return bytes;
}

// Another program (the driver) copies the text as CF_UNICODETEXT alone.
bool copyText(const std::wstring& text) {
    return runDriver(L"set-raw 13 " + clipboard_probe::hex(utf16Block(text))) == 0;
}

// Another program copies the text with an HTML form of it in the same change.
bool copyTextWithHtml(const std::wstring& text) {
    const std::string html = "Version:0.9\r\n<b>styled</b>";
    std::vector<uint8_t> htmlBlock(html.begin(), html.end());
    htmlBlock.push_back(0);
    return runDriver(L"set-raw 13 " + clipboard_probe::hex(utf16Block(text)) + L" \"HTML Format\" " +
                     clipboard_probe::hex(htmlBlock)) == 0;
}

// ASCII form of a name for failure messages.
std::string narrow(const std::wstring& text) {
    std::string out;
    for (wchar_t c : text) out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
}

std::wstring clipboardTextNow() { return clipboard_probe::clipboardText().value_or(L"<none>"); }

bool showPage(HWND window, const wchar_t* page, const wchar_t* element) {
    return clickElement(window, page) && waitForElement(window, element);
}

// Runs a command by its element and waits for the program's reaction on the status line.
bool runAndWaitForStatus(HWND window, const std::wstring& element, const std::wstring& status) {
    if (!clickElement(window, element)) return false;
    return waitFor([&] { return statusLine(window) == status; });
}

// The build folder as the Linux side sees it (Wine maps Z: to /).
std::string unixPathOf(const std::wstring& windowsPath) {
    std::wstring full(MAX_PATH, L'\0');
    full.resize(GetFullPathNameW(windowsPath.c_str(), MAX_PATH, full.data(), nullptr));
    std::string path;
    for (size_t i = 2; i < full.size(); ++i) path += full[i] == L'\\' ? '/' : static_cast<char>(full[i]);
    return path;
}

std::wstring fromUtf8(const std::string& text) {
    if (text.empty()) return {};
    std::wstring wide(text.size(), L'\0');
    wide.resize(static_cast<size_t>(MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                                        wide.data(), static_cast<int>(wide.size()))));
    return wide;
}

// Screenshot of the client area, read by the QR decoder of zbar-tools as a phone would read the
// screen. The decoded text, or "<none>" when nothing was found.
std::wstring decodeQrOnScreen(HWND window, const std::wstring& name) {
    if (!saveScreenshot(window, name)) return L"<no screenshot>";
    const std::wstring base = L"screenshots\\" + name;
    DeleteFileW((base + L".txt").c_str());
    DeleteFileW((base + L".done").c_str());
    const std::string png = unixPathOf(base + L".png");
    const std::string txt = unixPathOf(base + L".txt");
    const std::string done = unixPathOf(base + L".done");
    // Wine starts a Linux program given by its Z: path, but does not track it as a process to wait
    // for: the shell leaves a marker file once the decoder has finished.
    const std::string script = "zbarimg --raw -q '" + png + "' > '" + txt + "' 2>/dev/null; touch '" + done + "'";
    std::wstring command = L"Z:\\bin\\sh -c \"" + std::wstring(script.begin(), script.end()) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return L"<decoder did not start>";
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    if (!waitFor([&] { return GetFileAttributesW((base + L".done").c_str()) != INVALID_FILE_ATTRIBUTES; }, 30000))
        return L"<decoder did not finish>";
    std::ifstream file((base + L".txt").c_str(), std::ios::binary);
    std::string decoded((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (decoded.empty()) return L"<none>";
    if (decoded.back() == '\n') decoded.pop_back();  // zbarimg ends each symbol with a line break
    return fromUtf8(decoded);
}

std::wstring repeated(const std::wstring& unit, size_t count) {
    std::wstring text;
    while (text.size() < count) text += unit;
    text.resize(count);
    return text;
}

// 500 code units of CJK text: 1500 bytes of UTF-8.
std::wstring cjkText(size_t count) {
    std::wstring text;
    for (size_t i = 0; i < count; ++i) text += static_cast<wchar_t>(0x4E00 + (i * 37) % 0x5000);
    return text;
}

class ToolPage : public testing::Test {
protected:
    void start(const wchar_t* page, const wchar_t* element) {
        ASSERT_TRUE(app_.start());
        ASSERT_TRUE(showPage(app_.window, page, element)) << describeChildren(readAccessibleChildren(app_.window));
    }
    void TearDown() override {
        if (app_.window) {
            EXPECT_EQ(app_.close(), 0u);
        }
    }
    TarnwellApp app_;
};

// Generates the code of the clipboard text and waits until the view shows.
bool generateQr(HWND window) { return clickElement(window, kGenerateQr) && waitForElement(window, kCloseQr); }

}  // namespace

// ---- Capture: the snipping tool ----------------------------------------------------------------

using ToolCapture = ToolPage;

TEST_F(ToolCapture, SnipAndOpenFailUnderWineRestoreTheWindowAndSaySo) {
    start(L"Capture", kSnipRow);
    for (const wchar_t* row : {kSnipRow, kOpenRow}) {
        SCOPED_TRACE(testing::Message() << narrow(row));
        ASSERT_TRUE(clickElement(app_.window, row));
        ASSERT_TRUE(waitFor([&] { return statusLine(app_.window) == L"Snipping Tool unavailable. Check Windows apps."; }))
            << "status: " << narrow(statusLine(app_.window));
        EXPECT_FALSE(IsIconic(app_.window));
        EXPECT_TRUE(IsWindowVisible(app_.window));
        // Switching pages clears the message, so the second launch reports afresh.
        ASSERT_TRUE(showPage(app_.window, L"Setup", L"Open clipboard"));
        ASSERT_TRUE(showPage(app_.window, L"Capture", kSnipRow));
    }
}

// ---- Capture: the colour picker -----------------------------------------------------------------

TEST_F(ToolCapture, PickerSamplesThePixelUnderThePointerAfterThreeSeconds) {
    // Another program's window of pure red, left of Tarnwell's centred window.
    ChildProcess red;
    ASSERT_TRUE(red.start(quoted(driverExePath()) + L" color-window RedSample FF0000 10 200 120 120"));
    ASSERT_TRUE(waitFor([] { return FindWindowW(L"TarnwellDriver.ColorWindow", L"RedSample") != nullptr; }));
    start(L"Capture", kPickRow);
    ASSERT_TRUE(copyText(L"before the pick"));

    // The card's title, above the first row: "Pick any pixel", the countdown, then the colour.
    const auto snip = findAccessibleChild(app_.window, kSnipRow);
    ASSERT_TRUE(snip.has_value());
    const RECT title{snip->location.left + 10, snip->location.top - 145, snip->location.left + 300,
                     snip->location.top - 106};
    std::vector<uint32_t> shown = screenPixels(title);
    ASSERT_FALSE(shown.empty());

    const DWORD before = GetClipboardSequenceNumber();
    ASSERT_TRUE(clickElement(app_.window, kPickRow));
    const ULONGLONG clicked = GetTickCount64();
    SetCursorPos(70, 260);  // over the red window while the countdown runs
    // The title changes ("Sampling in " 3, 2, 1) while nothing is written; a loaded machine may
    // deliver two ticks between two looks, so every change seen is kept as a screenshot.
    int changes = 0;
    const bool written = waitFor([&] {
        if (GetClipboardSequenceNumber() != before) return true;
        const std::vector<uint32_t> now = screenPixels(title);
        if (!now.empty() && now != shown) {
            shown = now;
            saveScreenshot(app_.window, L"capture-countdown-" + std::to_wstring(++changes) + L"-light");
        }
        return false;
    }, 8000);
    ASSERT_TRUE(written);
    EXPECT_GE(changes, 1);
    // The sample came after the countdown, not at once.
    EXPECT_GE(GetTickCount64() - clicked, 2500u);
    EXPECT_EQ(clipboardTextNow(), L"#FF0000");
    EXPECT_TRUE(waitFor([&] { return statusLine(app_.window) == L"Copied to the clipboard."; }));
    movePointerTo(app_.window, 600, 40);
    saveScreenshot(app_.window, L"capture-picked-light");  // the card title reads #FF0000
    red.terminate();
}

TEST_F(ToolCapture, SwitchingPageDuringTheCountdownSamplesNothing) {
    start(L"Capture", kPickRow);
    ASSERT_TRUE(copyText(L"keep me"));
    const DWORD before = GetClipboardSequenceNumber();
    ASSERT_TRUE(clickElement(app_.window, kPickRow));
    ASSERT_TRUE(showPage(app_.window, L"Text tools", L"UPPERCASE"));
    ASSERT_TRUE(showPage(app_.window, L"Capture", kPickRow));
    // Longer than the countdown: nothing is written, the copy stays.
    EXPECT_FALSE(clipboard_probe::waitForClipboardChange(before, 4500));
    EXPECT_EQ(clipboardTextNow(), L"keep me");
}

// ---- Text tools ---------------------------------------------------------------------------------

using ToolText = ToolPage;

TEST_F(ToolText, EachToolRewritesTheCopiedText) {
    start(L"Text tools", L"UPPERCASE");
    const struct {
        const wchar_t* element;
        std::wstring input;
        std::wstring expected;
    } rows[] = {
        {L"Clean spacing \u00B7 Clean", L"first line   \r\n\tsecond\u00A0\u00A0line  ", L"first line second line"},
        {L"Remove duplicate lines \u00B7 Deduplicate", L"a\nb\na\nB\n", L"a\r\nb\r\nB"},
        {L"Remove duplicate lines \u00B7 Deduplicate", L"a\r\nb\r\na\r\nB", L"a\r\nb\r\nB"},
        {L"UPPERCASE", L"Stra\u00DFe 42 \u00E9t\u00E9 abc", L"STRA\u00DFE 42 \u00C9T\u00C9 ABC"},
        {L"lowercase", L"\u00C9T\u00C9 42 ABC \u0110X", L"\u00E9t\u00E9 42 abc \u0111x"},
        {L"Plain text \u00B7 Strip", L"unchanged \u2022 text", L"unchanged \u2022 text"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << narrow(row.element));
        ASSERT_TRUE(copyText(row.input));
        const DWORD before = GetClipboardSequenceNumber();
        ASSERT_TRUE(clickElement(app_.window, row.element));
        ASSERT_TRUE(clipboard_probe::waitForClipboardChange(before));
        EXPECT_EQ(clipboardTextNow(), row.expected);
        EXPECT_TRUE(waitFor([&] { return statusLine(app_.window) == L"Copied to the clipboard."; }));
    }
}

TEST_F(ToolText, ScreenReadersListThePageInPaintOrderThenTheRail) {
    start(L"Text tools", L"UPPERCASE");
    const auto children = readAccessibleChildren(app_.window);
    ASSERT_GE(children.size(), 7u);
    const std::vector<std::wstring> page = {L"Clean spacing" + kDot + L"Clean",
                                            L"Remove duplicate lines" + kDot + L"Deduplicate",
                                            L"Plain text" + kDot + L"Strip", L"UPPERCASE", L"lowercase"};
    for (size_t i = 0; i < page.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(children[i].name, page[i]) << describeChildren(children);
        EXPECT_EQ(children[i].role, ROLE_SYSTEM_PUSHBUTTON);
    }
    EXPECT_EQ(children[page.size()].name, L"Tarnwell") << describeChildren(children);
    // Then the texts: the page title, the card's title and subtitle, the rail's shortcut hint, and
    // the status line.
    const std::vector<std::wstring> texts = {L"Text tools",
                                             L"Clean up a copy",
                                             L"Each action replaces the current clipboard text.",
                                             L"Show clipboard",
                                             L"Ctrl + Alt + V",
                                             L"Works on text up to 128K characters."};
    ASSERT_GE(children.size(), texts.size());
    const size_t firstText = children.size() - texts.size();
    for (size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(children[firstText + i].name, texts[i]) << describeChildren(children);
        EXPECT_EQ(children[firstText + i].role, ROLE_SYSTEM_STATICTEXT);
        if (i > 0) {
            EXPECT_LT(children[firstText + i - 1].location.top, children[firstText + i].location.top);
        }
    }
    EXPECT_NE(children[firstText - 1].role, ROLE_SYSTEM_STATICTEXT) << "the rail's last element comes before";
}

TEST_F(ToolText, UpperAndLowerCaseKeepTheLength) {
    start(L"Text tools", L"UPPERCASE");
    const std::wstring input = L"abc XYZ 0123 \u00DF\u0149\u01F0 \u1E9E\u0130";
    for (const wchar_t* element : {L"UPPERCASE", L"lowercase"}) {
        SCOPED_TRACE(testing::Message() << narrow(element));
        ASSERT_TRUE(copyText(input));
        const DWORD before = GetClipboardSequenceNumber();
        ASSERT_TRUE(clickElement(app_.window, element));
        ASSERT_TRUE(clipboard_probe::waitForClipboardChange(before));
        EXPECT_EQ(clipboardTextNow().size(), input.size());
    }
}

TEST_F(ToolText, PlainTextLeavesOnlyTheUnicodeText) {
    start(L"Text tools", L"UPPERCASE");
    ASSERT_TRUE(copyTextWithHtml(L"styled text"));
    const UINT html = RegisterClipboardFormatW(L"HTML Format");
    ASSERT_TRUE(IsClipboardFormatAvailable(html));
    const DWORD before = GetClipboardSequenceNumber();
    ASSERT_TRUE(clickElement(app_.window, L"Plain text \u00B7 Strip"));
    ASSERT_TRUE(clipboard_probe::waitForClipboardChange(before));
    EXPECT_EQ(clipboardTextNow(), L"styled text");
    EXPECT_FALSE(IsClipboardFormatAvailable(html));
    // Only the text and the forms the system derives from it.
    for (UINT format : clipboard_probe::clipboardFormats()) {
        SCOPED_TRACE(format);
        EXPECT_TRUE(format == CF_UNICODETEXT || format == CF_TEXT || format == CF_OEMTEXT || format == CF_LOCALE);
    }
}

TEST_F(ToolText, AProtectedItemIsLeftAlone) {
    start(L"Text tools", L"UPPERCASE");
    ASSERT_EQ(runDriver(L"set-text-with-marker ExcludeClipboardContentFromMonitorProcessing"), 0u);
    const DWORD before = GetClipboardSequenceNumber();
    ASSERT_TRUE(runAndWaitForStatus(app_.window, L"UPPERCASE", L"Text tools skipped a protected clipboard item."));
    EXPECT_EQ(GetClipboardSequenceNumber(), before);
    EXPECT_EQ(clipboardTextNow(), L"Marked item");
}

TEST_F(ToolText, EmptyResultsAndEmptyClipboardsChangeNothing) {
    start(L"Text tools", L"UPPERCASE");
    const struct {
        const wchar_t* element;
        std::wstring input;
    } rows[] = {
        {L"Clean spacing \u00B7 Clean", L" \t\r\n\u00A0 "},
        {L"Remove duplicate lines \u00B7 Deduplicate", L"\n\n\r\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << narrow(row.element));
        ASSERT_TRUE(copyText(row.input));
        const DWORD before = GetClipboardSequenceNumber();
        ASSERT_TRUE(runAndWaitForStatus(app_.window, row.element,
                                        L"Nothing would be left of this text. Clipboard unchanged."));
        EXPECT_EQ(GetClipboardSequenceNumber(), before);
        EXPECT_EQ(clipboardTextNow(), row.input);
        ASSERT_TRUE(showPage(app_.window, L"Setup", L"Open clipboard"));
        ASSERT_TRUE(showPage(app_.window, L"Text tools", L"UPPERCASE"));
    }
    // No text at all: a file list.
    ASSERT_EQ(runDriver(L"set-files C:\\windows\\win.ini"), 0u);
    ASSERT_TRUE(runAndWaitForStatus(app_.window, L"lowercase", L"Copy text first."));
}

// ---- QR code --------------------------------------------------------------------------------------

using ToolQr = ToolPage;

TEST_F(ToolQr, CodesOfOneAndFiveHundredCharactersDecodeFromTheScreen) {
    start(L"Capture", kGenerateQr);
    const struct {
        const wchar_t* name;
        std::wstring text;
    } rows[] = {
        {L"qr-one-character", L"Q"},
        {L"qr-500-ascii", repeated(L"Tarnwell keeps copies in memory only. ", 500)},
        {L"qr-500-cjk", cjkText(500)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << narrow(row.name));
        ASSERT_TRUE(copyText(row.text));
        ASSERT_TRUE(generateQr(app_.window));
        movePointerTo(app_.window, 5, 600);  // no hover on the view
        EXPECT_EQ(decodeQrOnScreen(app_.window, row.name), row.text);
        ASSERT_TRUE(clickElement(app_.window, kCloseQr));
        ASSERT_TRUE(waitForElement(app_.window, kGenerateQr));
    }
}

TEST_F(ToolQr, TooLongOrEmptyTextGivesTheMessageAndNoCode) {
    start(L"Capture", kGenerateQr);
    ASSERT_TRUE(copyText(repeated(L"x", 501)));
    ASSERT_TRUE(runAndWaitForStatus(app_.window, kGenerateQr, L"Copy 1 to 500 characters first."));
    EXPECT_FALSE(hasElement(app_.window, kCloseQr));
    ASSERT_EQ(runDriver(L"set-files C:\\windows\\win.ini"), 0u);
    ASSERT_TRUE(showPage(app_.window, L"Setup", L"Open clipboard"));
    ASSERT_TRUE(showPage(app_.window, L"Capture", kGenerateQr));
    ASSERT_TRUE(runAndWaitForStatus(app_.window, kGenerateQr, L"Copy 1 to 500 characters first."));
    EXPECT_FALSE(hasElement(app_.window, kCloseQr));
}

TEST_F(ToolQr, OnlyCloseAndTheRailRespondAndEscClosesBeforeLeaving) {
    start(L"Capture", kPickRow);
    const auto pick = findAccessibleChild(app_.window, kPickRow);
    ASSERT_TRUE(pick.has_value());
    ASSERT_TRUE(copyText(L"https://example.com/"));
    ASSERT_TRUE(generateQr(app_.window));
    EXPECT_FALSE(hasElement(app_.window, kPickRow));
    EXPECT_TRUE(hasElement(app_.window, L"Setup"));  // the rail stays

    // A click where "Pick" was starts nothing.
    const DWORD before = GetClipboardSequenceNumber();
    clickAt({pick->location.right - 60, (pick->location.top + pick->location.bottom) / 2});
    EXPECT_FALSE(clipboard_probe::waitForClipboardChange(before, 4000));
    EXPECT_TRUE(hasElement(app_.window, kCloseQr));

    // Esc closes the view and stays on Capture; a second Esc goes to the Clipboard page.
    ASSERT_TRUE(bringToFront(app_.window));
    pressKey(VK_ESCAPE);
    ASSERT_TRUE(waitForElement(app_.window, kPickRow));
    EXPECT_FALSE(hasElement(app_.window, kCloseQr));
    pressKey(VK_ESCAPE);
    ASSERT_TRUE(waitForElement(app_.window, L"Enable"));

    // Leaving the page discards the code.
    ASSERT_TRUE(showPage(app_.window, L"Capture", kGenerateQr));
    ASSERT_TRUE(generateQr(app_.window));
    ASSERT_TRUE(showPage(app_.window, L"Setup", L"Open clipboard"));
    ASSERT_TRUE(showPage(app_.window, L"Capture", kGenerateQr));
    EXPECT_FALSE(hasElement(app_.window, kCloseQr));
}

TEST_F(ToolQr, LargestCodeDecodesAtTheMinimumWindowSize) {
    start(L"Capture", kGenerateQr);
    // Asked smaller than the minimum; the window stops at 680 x 530.
    SetWindowPos(app_.window, nullptr, 0, 0, 400, 300, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ASSERT_TRUE(waitFor([&] {
        RECT box{};
        GetWindowRect(app_.window, &box);
        return box.right - box.left == 680 && box.bottom - box.top == 530;
    }));
    for (const auto& [name, text] : {std::pair{L"qr-small-window-ascii", repeated(L"Small window, many modules. ", 500)},
                                     std::pair{L"qr-small-window-cjk", cjkText(500)}}) {
        SCOPED_TRACE(testing::Message() << narrow(name));
        ASSERT_TRUE(copyText(text));
        ASSERT_TRUE(generateQr(app_.window));
        movePointerTo(app_.window, 5, 500);
        EXPECT_EQ(decodeQrOnScreen(app_.window, name), text);
        ASSERT_TRUE(clickElement(app_.window, kCloseQr));
        ASSERT_TRUE(waitForElement(app_.window, kGenerateQr));
    }
}

TEST_F(ToolQr, DarkModeStillDecodes) {
    setPreference(L"Theme", 2);
    start(L"Capture", kGenerateQr);
    saveScreenshot(app_.window, L"capture-dark-before-qr");
    const std::wstring text = L"Dark mode: black modules on white";
    ASSERT_TRUE(copyText(text));
    ASSERT_TRUE(generateQr(app_.window));
    movePointerTo(app_.window, 5, 600);
    EXPECT_EQ(decodeQrOnScreen(app_.window, L"qr-view-dark"), text);
}

// At 144 DPI: the window is 1470 x 921 pixels.
using ToolQrHighDpi = ToolPage;

// e2e-screen: ToolQrHighDpi 1920x1080
// e2e-dpi: ToolQrHighDpi 144

TEST_F(ToolQrHighDpi, CodesDecodeAtOneHundredFortyFourDpi) {
    start(L"Capture", kGenerateQr);
    RECT client{};
    GetClientRect(app_.window, &client);
    ASSERT_GE(client.right, 1400) << "the prefix is not at 144 DPI";
    for (const auto& [name, text] : {std::pair{L"qr-144dpi-one", std::wstring(L"Q")},
                                     std::pair{L"qr-144dpi-cjk", cjkText(500)}}) {
        SCOPED_TRACE(testing::Message() << narrow(name));
        ASSERT_TRUE(copyText(text));
        ASSERT_TRUE(generateQr(app_.window));
        movePointerTo(app_.window, 5, 900);
        EXPECT_EQ(decodeQrOnScreen(app_.window, name), text);
        ASSERT_TRUE(clickElement(app_.window, kCloseQr));
        ASSERT_TRUE(waitForElement(app_.window, kGenerateQr));
    }
}

// ---- Setup ----------------------------------------------------------------------------------------

using ToolSetup = ToolPage;

TEST_F(ToolSetup, CaptionsFollowTheStateAndOpenClipboardShowsTheClipboardPage) {
    start(L"Setup", L"Open clipboard");
    EXPECT_TRUE(hasElement(app_.window, L"1   Clipboard access" + kDot + L"Enable"));
    EXPECT_TRUE(hasElement(app_.window, L"3   Paste behavior" + kDot + L"Copy only"));

    // The same consent question as the Clipboard page's button.
    ASSERT_TRUE(clickElement(app_.window, L"1   Clipboard access" + kDot + L"Enable"));
    HWND box = waitForMessageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(messageBoxText(box), kHistoryConsentText);
    ASSERT_TRUE(answerMessageBox(box, IDYES));
    ASSERT_TRUE(waitForElement(app_.window, L"1   Clipboard access" + kDot + L"Pause"));

    ASSERT_TRUE(clickElement(app_.window, L"3   Paste behavior" + kDot + L"Copy only"));
    box = waitForMessageBox();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(answerMessageBox(box, IDYES));
    ASSERT_TRUE(waitForElement(app_.window, L"3   Paste behavior" + kDot + L"Paste back"));
    saveScreenshot(app_.window, L"setup-on-light");

    ASSERT_TRUE(clickElement(app_.window, L"1   Clipboard access" + kDot + L"Pause"));
    ASSERT_TRUE(waitForElement(app_.window, L"1   Clipboard access" + kDot + L"Enable"));

    ASSERT_TRUE(clickElement(app_.window, L"Open clipboard"));
    ASSERT_TRUE(waitForElement(app_.window, L"Enable"));
    EXPECT_FALSE(hasElement(app_.window, L"Open clipboard"));
}
