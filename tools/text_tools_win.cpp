#include "tools/text_tools_win.h"

#include "base/shell_win.h"
#include "base/utf16_win.h"
#include "history/clipboard_capture_win.h"
#include "history/clipboard_guard_win.h"
#include "history/clipboard_io_win.h"
#include "smartpaste/char_class.h"
#include "tools/text_tools.h"
#include "ui/widget_text.h"

#include <windows.h>

#include <string>

namespace {

std::u16string transformed(CommandId id, const std::u16string& text) {
    switch (id) {
    case cmd::cleanSpacing:
        return cleanSpacing(text, runtimeCharClass());
    case cmd::removeDuplicateLines:
        return removeDuplicateLines(text);
    case cmd::upperCase:
        return toSystemCase(text, true);
    case cmd::lowerCase:
        return toSystemCase(text, false);
    default:
        // Plain text: written back unchanged, which leaves only the Unicode text on the clipboard.
        return text;
    }
}

}  // namespace

std::u16string toSystemCase(std::u16string_view text, bool upper) {
    std::wstring wide = toWide(text);
    if (upper)
        CharUpperBuffW(wide.data(), static_cast<DWORD>(wide.size()));
    else
        CharLowerBuffW(wide.data(), static_cast<DWORD>(wide.size()));
    return toU16(wide);
}

void runTextTool(CommandId id) {
    const DWORD start = GetClipboardSequenceNumber();
    bool protectedItem = false;
    {
        ClipboardGuard clipboard(gShell.mainWindow);
        if (!clipboard.isOpen()) {
            statusText = u"Clipboard busy. Try again.";
            return;
        }
        protectedItem = isProtectedClipboardItem();
    }
    // Rewriting another program's protected copy (a password manager's) would drop its markers and
    // send the text on to the system's clipboard history and cloud sync.
    if (protectedItem) {
        statusText = u"Text tools skipped a protected clipboard item.";
        return;
    }
    const std::u16string text = readClipboardText();
    if (GetClipboardSequenceNumber() != start) {
        statusText = u"Clipboard changed. Try again.";
        return;
    }
    if (text.empty()) {
        writeClipboardText(text);  // reports "Copy text first."
        return;
    }
    const std::u16string result = transformed(id, text);
    if (result.empty()) {
        // There was text; leaving nothing on the clipboard would lose it.
        statusText = u"Nothing would be left of this text. Clipboard unchanged.";
        return;
    }
    // A copy made while the text was being rewritten stays: the result is written only over the text it came from.
    writeClipboardText(result, start);
}
