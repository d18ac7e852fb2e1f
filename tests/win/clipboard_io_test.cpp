// Clipboard text read and write and using a clip, against the real clipboard of a Wine prefix;
// the other side is the driver program, a separate process.
#include "history/capture_state_win.h"
#include "history/clip_history.h"
#include "history/clipboard_io_win.h"
#include "history/paste_back_win.h"
#include "support/clipboard_probe_win.h"
#include "support/test_env_win.h"
#include "ui/widget_text.h"
#include "win/test_main_window_win.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

using namespace clipboard_probe;

namespace {

using Bytes = std::vector<uint8_t>;

Bytes utf16z(std::u16string_view text) {
    Bytes out;
    for (char16_t c : text) {
        out.push_back(static_cast<uint8_t>(c & 0xFF));
        out.push_back(static_cast<uint8_t>(c >> 8));
    }
    out.insert(out.end(), {0, 0});
    return out;
}

// A CF_HDROP block: DROPFILES (20 bytes, wide names) and a double-NUL-terminated list.
Bytes fileList(std::initializer_list<std::u16string_view> paths) {
    Bytes out = {20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0};
    for (auto path : paths) {
        const Bytes name = utf16z(path);
        out.insert(out.end(), name.begin(), name.end());
    }
    out.insert(out.end(), {0, 0});
    return out;
}

// A 2 x 2 bottom-up 32-bit CF_DIB.
Bytes smallDib() {
    Bytes out = {40, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 1, 0, 32, 0, 0, 0, 0, 0,
                 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const Bytes pixels = {0x10, 0x20, 0x30, 0, 0x40, 0x50, 0x60, 0, 0x70, 0x80, 0x90, 0, 0xA0, 0xB0, 0xC0, 0};
    out.insert(out.end(), pixels.begin(), pixels.end());
    return out;
}

ClipEntry entry(uint32_t format, Bytes payload, std::u16string preview, std::u16string kind) {
    ClipEntry e;
    e.format = format;
    e.payload = std::move(payload);
    e.preview = std::move(preview);
    e.kindLabel = std::move(kind);
    e.capturedAt = 1000;
    return e;
}

// Exit code of the driver's check of one clipboard format against exact bytes (0: equal).
DWORD driverSees(UINT format, const Bytes& bytes) {
    return runDriver(L"check-format " + std::to_wstring(format) + L" " + hex(bytes));
}

// Another program holds the clipboard open for `ms`; returns once it really holds it.
struct ClipboardHeldElsewhere {
    ChildProcess driver;
    bool held = false;
    explicit ClipboardHeldElsewhere(DWORD ms) {
        if (!driver.start(quoted(driverExePath()) + L" hold-clipboard " + std::to_wstring(ms))) return;
        held = waitFor([] {
            if (!OpenClipboard(gShell.mainWindow)) return true;
            CloseClipboard();
            return false;
        });
    }
};

class ClipboardIo : public testing::Test {
protected:
    TestMainWindow mainWindow;
    void SetUp() override {
        ASSERT_NE(gShell.mainWindow, nullptr);
        clearClips(gClipHistory);
        statusText.clear();
        gPasteBack.pasteBackOn = false;
        gCapture.ownWriteSequence = 0;
        gPasteBack.pending = {};
    }
    void TearDown() override { clearClips(gClipHistory); }
};

}  // namespace

TEST_F(ClipboardIo, WriteTextPutsExactlyTheTextAndRecordsTheOwnWrite) {
    ASSERT_EQ(runDriver(L"set-text before"), 0u);
    const DWORD before = GetClipboardSequenceNumber();
    const std::u16string text = u"Gr\u00FC\u00DFe \u263A line";
    writeClipboardText(text);
    EXPECT_EQ(statusText, u"Copied to the clipboard.");
    EXPECT_NE(GetClipboardSequenceNumber(), before);
    EXPECT_EQ(gCapture.ownWriteSequence, GetClipboardSequenceNumber());
    EXPECT_EQ(driverSees(CF_UNICODETEXT, utf16z(text)), 0u);
    // CF_UNICODETEXT only: no registered format (no marker) comes with it.
    for (UINT format : clipboardFormats()) EXPECT_LT(format, 0xC000u) << format;
    EXPECT_EQ(readClipboardText(), text);
}

// Another program copies after the program closed the clipboard on its write and before it read
// the sequence number: that number is the other program's, and taking it for the program's own
// would keep the copy out of the history and let a paste back paste it.
TEST_F(ClipboardIo, ACopyInTheGapAfterAWriteIsNotTakenForTheProgramsOwn) {
    writeClipboardText(u"ours");
    ASSERT_EQ(statusText, u"Copied to the clipboard.");
    ASSERT_NE(gCapture.ownWriteSequence, 0u);
    EXPECT_EQ(gCapture.ownWriteSequence, GetClipboardSequenceNumber());
    EXPECT_TRUE(gCapture.ownWriteMayBeCurrent);  // capture asks for the number of the next change
    recordOwnClipboardWrite();  // read again with nothing in between: still ours
    EXPECT_EQ(gCapture.ownWriteSequence, GetClipboardSequenceNumber());

    ASSERT_EQ(runDriver(L"set-text theirs"), 0u);
    recordOwnClipboardWrite();  // the late read of a write that the copy overtook
    EXPECT_NE(gCapture.ownWriteSequence, GetClipboardSequenceNumber());
    EXPECT_EQ(gCapture.ownWriteSequence, 0u);
    EXPECT_FALSE(gCapture.ownWriteMayBeCurrent);  // no write of ours is on the clipboard
}

TEST_F(ClipboardIo, WriteEmptyTextLeavesTheClipboardAlone) {
    ASSERT_EQ(runDriver(L"set-text \"keep me\""), 0u);
    const DWORD before = GetClipboardSequenceNumber();
    writeClipboardText(u"");
    EXPECT_EQ(statusText, u"Copy text first.");
    EXPECT_EQ(GetClipboardSequenceNumber(), before);
    EXPECT_EQ(gCapture.ownWriteSequence, 0u);
    EXPECT_EQ(driverSees(CF_UNICODETEXT, utf16z(u"keep me")), 0u);
}

TEST_F(ClipboardIo, WriteWhileAnotherProgramHoldsTheClipboard) {
    ASSERT_EQ(runDriver(L"set-text \"keep me\""), 0u);
    ClipboardHeldElsewhere other(3000);
    ASSERT_TRUE(other.held);
    writeClipboardText(u"new");
    EXPECT_EQ(statusText, u"Clipboard unavailable.");
    EXPECT_EQ(readClipboardText(), u"");  // busy: empty, no message
    EXPECT_EQ(statusText, u"Clipboard unavailable.");
    EXPECT_EQ(other.driver.waitExit(10000), 0u);
    EXPECT_EQ(readClipboardText(), u"keep me");
}

// The guarded form of the shared write (Smart Paste's): a copy made by someone else since the
// given sequence number stays, and nothing is recorded as the program's own.
TEST_F(ClipboardIo, GuardedWriteKeepsACopyMadeSinceItsSequenceNumber) {
    ASSERT_EQ(runDriver(L"set-text first"), 0u);
    const DWORD seen = GetClipboardSequenceNumber();
    ASSERT_EQ(runDriver(L"set-text \"newer copy\""), 0u);
    const Bytes text = utf16z(u"converted");
    EXPECT_EQ(writeOwnClipboardBlock(CF_UNICODETEXT, text.data(), text.size(), seen), ClipboardWrite::ChangedMeanwhile);
    EXPECT_EQ(gCapture.ownWriteSequence, 0u);
    EXPECT_EQ(readClipboardText(), u"newer copy");

    const DWORD now = GetClipboardSequenceNumber();
    EXPECT_EQ(writeOwnClipboardBlock(CF_UNICODETEXT, text.data(), text.size(), now), ClipboardWrite::Written);
    EXPECT_EQ(gCapture.ownWriteSequence, GetClipboardSequenceNumber());
    EXPECT_EQ(readClipboardText(), u"converted");
    EXPECT_EQ(statusText, u"");  // the caller reports
}

TEST_F(ClipboardIo, GuardedTextWriteKeepsANewerCopyAndSaysSo) {
    ASSERT_EQ(runDriver(L"set-text first"), 0u);
    const DWORD seen = GetClipboardSequenceNumber();
    ASSERT_EQ(runDriver(L"set-text \"newer copy\""), 0u);
    writeClipboardText(u"rewritten", seen);
    EXPECT_EQ(readClipboardText(), u"newer copy");
    EXPECT_EQ(statusText, u"Clipboard changed. Try again.");

    writeClipboardText(u"rewritten", GetClipboardSequenceNumber());
    EXPECT_EQ(readClipboardText(), u"rewritten");
    EXPECT_EQ(statusText, u"Copied to the clipboard.");
}

TEST_F(ClipboardIo, ReadTextWrittenByAnotherProgram) {
    ASSERT_EQ(runDriver(L"set-text \"from the driver\""), 0u);
    EXPECT_EQ(readClipboardText(), u"from the driver");
    EXPECT_EQ(statusText, u"");
}

TEST_F(ClipboardIo, ReadMalformedAndOversizedBlocks) {
    struct Row {
        const wchar_t* name;
        std::wstring driverArguments;
        std::u16string expected;
    };
    const Row rows[] = {
        {L"text and NUL", L"set-bytes 13 610062000000", u"ab"},
        {L"text, NUL and padding", L"set-bytes 13 6100000041004200", u"a"},
        {L"odd size with a NUL inside", L"set-bytes 13 61006200000007", u""},
        {L"131,072 units and NUL", L"set-long-text 131072", std::u16string(131072, u'x')},
        {L"131,073 units and NUL", L"set-long-text 131073", u""},
        {L"a file list only", L"set-files C:\\windows\\win.ini", u""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_EQ(runDriver(row.driverArguments), 0u);
        const std::u16string text = readClipboardText();
        EXPECT_EQ(text.size(), row.expected.size());
        EXPECT_TRUE(text == row.expected);
    }
    EXPECT_EQ(statusText, u"");
}

// Wine terminates a CF_UNICODETEXT block on its way from one process to another (the last code
// unit becomes a NUL), so a block without a NUL may not arrive as written; the host tests cover
// that rule. Here the read must agree with whatever block did arrive.
TEST_F(ClipboardIo, ReadBlockWrittenWithoutNul) {
    ASSERT_EQ(runDriver(L"set-bytes 13 610062006300"), 0u);
    const auto arrived = clipboardBytes(CF_UNICODETEXT);
    ASSERT_TRUE(arrived.has_value());
    std::u16string expected;
    bool terminated = false;
    for (size_t i = 0; i + 1 < arrived->size() && !terminated; i += 2) {
        const char16_t unit = static_cast<char16_t>((*arrived)[i] | ((*arrived)[i + 1] << 8));
        if (unit == 0) terminated = true;
        else expected += unit;
    }
    if (!terminated || arrived->size() % 2 != 0) expected.clear();
    EXPECT_EQ(readClipboardText(), expected);
}

TEST_F(ClipboardIo, UseClipPutsBackTheExactBytesInItsOwnFormat) {
    struct Row {
        const char* name;
        ClipEntry clip;
    };
    const Row rows[] = {
        {"text", entry(CF_UNICODETEXT, utf16z(u"used text"), u"used text", u"Text")},
        {"file list", entry(CF_HDROP, fileList({u"C:\\windows\\win.ini", u"C:\\windows\\system.ini"}), u"win.ini",
                            u"Files")},
        {"image", entry(CF_DIB, smallDib(), u"2 \u00D7 2", u"Image")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_EQ(runDriver(L"set-text other"), 0u);
        clearClips(gClipHistory);
        ASSERT_EQ(addClip(gClipHistory, entry(CF_UNICODETEXT, utf16z(u"older"), u"older", u"Text")),
                  AddClipResult::Added);
        ClipEntry copy = row.clip;
        ASSERT_EQ(addClip(gClipHistory, std::move(copy)), AddClipResult::Added);
        ASSERT_EQ(addClip(gClipHistory, entry(CF_UNICODETEXT, utf16z(u"newest"), u"newest", u"Text")),
                  AddClipResult::Added);
        statusText.clear();

        useClip(1);
        EXPECT_EQ(statusText, u"Copied. Use Ctrl + V to paste.");
        EXPECT_EQ(gCapture.ownWriteSequence, GetClipboardSequenceNumber());
        EXPECT_EQ(driverSees(row.clip.format, row.clip.payload), 0u);
        // Nothing of the program's own beside the format (the system may add converted forms).
        const std::vector<UINT> formats = clipboardFormats();
        EXPECT_NE(std::find(formats.begin(), formats.end(), row.clip.format), formats.end());
        for (UINT format : formats) EXPECT_LT(format, 0xC000u) << format;
        if (row.clip.format != CF_UNICODETEXT) {
            EXPECT_EQ(driverSees(CF_UNICODETEXT, {}), 2u);
        }
        // The entry keeps its place and nothing is added.
        ASSERT_EQ(clipCount(gClipHistory), 3u);
        EXPECT_EQ(clipAt(gClipHistory, 0)->preview, u"newest");
        EXPECT_EQ(clipAt(gClipHistory, 1)->payload, row.clip.payload);
        EXPECT_EQ(clipAt(gClipHistory, 2)->preview, u"older");
        // Copy only: no paste is armed and the window is not minimised.
        EXPECT_EQ(gPasteBack.pending.window, nullptr);
        EXPECT_FALSE(IsIconic(gShell.mainWindow));
    }
}

// A block that cannot be prepared (a zero-byte movable block cannot be locked, as a failed
// allocation cannot be): the user is told, and the clipboard was never opened, let alone emptied.
TEST_F(ClipboardIo, AWriteWhoseBlockCannotBePreparedSaysSoAndLeavesTheClipboard) {
    ClipEntry empty = entry(CF_UNICODETEXT, {}, u"nothing", u"Text");
    gClipHistory.entries.push_front(std::move(empty));  // capture never stores one; the history takes it as given
    ASSERT_EQ(runDriver(L"set-text untouched"), 0u);
    const DWORD before = GetClipboardSequenceNumber();
    useClip(0);
    EXPECT_EQ(statusText, u"Could not allocate clipboard memory.");
    EXPECT_EQ(GetClipboardSequenceNumber(), before);
    EXPECT_EQ(gCapture.ownWriteSequence, 0u);
    EXPECT_EQ(driverSees(CF_UNICODETEXT, utf16z(u"untouched")), 0u);
}

TEST_F(ClipboardIo, UseClipOutsideTheHistoryDoesNothing) {
    ASSERT_EQ(addClip(gClipHistory, entry(CF_UNICODETEXT, utf16z(u"only"), u"only", u"Text")), AddClipResult::Added);
    ASSERT_EQ(runDriver(L"set-text untouched"), 0u);
    const DWORD before = GetClipboardSequenceNumber();
    for (int32_t position : {-1, 1, 50, INT32_MIN, INT32_MAX}) {
        SCOPED_TRACE(position);
        useClip(position);
        EXPECT_EQ(GetClipboardSequenceNumber(), before);
        EXPECT_EQ(statusText, u"");
        EXPECT_EQ(gCapture.ownWriteSequence, 0u);
    }
    EXPECT_EQ(driverSees(CF_UNICODETEXT, utf16z(u"untouched")), 0u);
}

TEST_F(ClipboardIo, UseClipWhileAnotherProgramHoldsTheClipboard) {
    ASSERT_EQ(addClip(gClipHistory, entry(CF_UNICODETEXT, utf16z(u"wanted"), u"wanted", u"Text")),
              AddClipResult::Added);
    ASSERT_EQ(runDriver(L"set-text \"keep me\""), 0u);
    ClipboardHeldElsewhere other(3000);
    ASSERT_TRUE(other.held);
    useClip(0);
    EXPECT_EQ(statusText, u"Clipboard busy. Try again.");
    EXPECT_EQ(other.driver.waitExit(10000), 0u);
    EXPECT_EQ(driverSees(CF_UNICODETEXT, utf16z(u"keep me")), 0u);
}
