/*
 * Decides whether a window may receive a paste, whether a remembered one still may, and what a
 * timer tick should do. The functions work only on the values passed in and keep no state. Each
 * judge returns at its first failed test, so the order of the tests decides which verdict is
 * reported when several would fail.
 */
#include "history/paste_guard.h"

namespace {

char16_t foldAscii(char16_t c) { return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c - u'A' + u'a') : c; }

// Console hosts and terminals would run a pasted text as commands; they are never destinations.
bool isConsoleClass(std::u16string_view className) {
    return className == u"ConsoleWindowClass" || className == u"CASCADIA_HOSTING_WINDOW_CLASS";
}

// "Edit" must match as a whole, while "RichEdit" may be part of a longer name such as RichEdit20W.
bool isEditClass(std::u16string_view className) {
    return equalsIgnoringCase(className, u"Edit") || containsIgnoringCase(className, u"RichEdit");
}

}  // namespace

bool equalsIgnoringCase(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (foldAscii(a[i]) != foldAscii(b[i])) return false;
    return true;
}

bool containsIgnoringCase(std::u16string_view text, std::u16string_view part) {
    if (part.size() > text.size()) return false;
    // For an 11-unit text and an 8-unit part, positions 0 to 3 are tried; an empty part matches at
    // 0.
    for (size_t at = 0; at + part.size() <= text.size(); ++at)
        if (equalsIgnoringCase(text.substr(at, part.size()), part)) return true;
    return false;
}

TargetVerdict judgePasteTarget(const TargetProbe& p) {
    if (p.window == 0 || p.processId == 0 || p.window == p.mainWindow) return TargetVerdict::NoWindow;
    if (p.threadId == 0 || p.windowProcessId != p.processId) return TargetVerdict::ProcessMismatch;
    if (p.processId == p.ownProcessId) return TargetVerdict::OwnProcess;
    if (!p.guiInfoRead || p.focusWindow == 0) return TargetVerdict::NoFocus;
    if (p.title.empty()) return TargetVerdict::EmptyTitle;
    if (isConsoleClass(p.className)) return TargetVerdict::ConsoleWindow;
    // The class is tested too, because the low style bits mean different things for different
    // window classes.
    if (isEditClass(p.focusClassName) && (p.focusStyle & kEditPasswordStyle) != 0) return TargetVerdict::PasswordBox;
    return TargetVerdict::Suitable;
}

ValidityVerdict judgeTargetValidity(const TargetSnapshot& t, const ValidityProbe& p) {
    if (t.topWindow == 0 || t.focusWindow == 0 || t.processId == 0) return ValidityVerdict::Empty;
    if (!p.topVisible || p.topMinimised || !p.topEnabled || !p.focusIsWindow) return ValidityVerdict::NotUsable;
    if (p.threadId == 0 || p.windowProcessId != t.processId || t.processId == p.ownProcessId)
        return ValidityVerdict::ProcessChanged;
    if (!p.guiInfoRead || p.currentFocus != t.focusWindow) return ValidityVerdict::FocusMoved;
    // The focus can be unchanged and still have been moved under another top-level window.
    if (p.focusRoot != t.topWindow) return ValidityVerdict::FocusElsewhere;
    if (p.currentTitle != t.title) return ValidityVerdict::TitleChanged;
    return ValidityVerdict::Valid;
}

PasteStep decidePasteStep(const SendProbe& p) {
    if (p.windowProcessId == 0 || p.windowProcessId != p.pendingProcessId) return PasteStep::WindowGone;
    if (!p.targetValid) return PasteStep::TargetInvalid;
    if (p.foreground != p.pendingWindow) return PasteStep::NotInFront;
    if (p.sequence != p.expectedSequence) return PasteStep::ClipboardChanged;
    // Tested before the modifiers, so a held key cannot postpone a paste past its deadline. Armed
    // at 10000, the deadline is 10950: a tick at 10950 may still send, one at 10951 may not.
    if (p.now > p.deadline) return PasteStep::DeadlinePassed;
    // Keys sent now would combine with the held modifier (Ctrl + Shift + V, Win + V...).
    if (p.modifierHeld) return PasteStep::WaitForModifiers;
    return PasteStep::Send;
}

uint64_t pasteDeadline(uint64_t armedAt) { return armedAt + kPasteBackDeadlineMs; }

// Comparing the current owner with the recorded one catches a handle value reused by another
// process.
bool isPreviousWindowUsable(const PreviousWindowCheck& c) {
    return c.window != 0 && c.ownerProcessId != 0 && c.ownerProcessId == c.recordedProcessId && c.isWindow &&
           c.window != c.mainWindow;
}
