/*
 * Reads windows, focus, keyboard and clipboard into the plain snapshots that the paste guards
 * judge, and acts on their verdicts. A paste runs in two stages: armPasteBack stores the pending
 * paste and starts the timer, then sendPasteKeys takes a fresh SendProbe at the tick and sends,
 * waits or drops. Both stages share gPasteBack. Arming does not fill gPasteBack.target, yet the
 * tick validates it, so it must be set by then to a target from capturePasteTarget.
 */
#include "history/paste_back_win.h"

#include "base/shell_win.h"
#include "history/capture_state_win.h"
#include "history/window_id_win.h"

#include <vector>

PasteBackState gPasteBack;

namespace {

// The thread information as the guards expect it: 72 bytes on 64-bit Windows.
static_assert(sizeof(void*) != 8 || sizeof(GUITHREADINFO) == 72);

std::u16string windowText(HWND window) {
    // The returned length excludes the NUL and is 0 for failure as well as for an empty text, so
    // both give an empty string.
    std::vector<wchar_t> buffer(kTitleBufferUnits, L'\0');
    const int length = GetWindowTextW(window, buffer.data(), kTitleBufferUnits);
    return std::u16string(buffer.begin(), buffer.begin() + (length > 0 ? length : 0));
}

std::u16string classNameOf(HWND window) {
    std::vector<wchar_t> buffer(kClassBufferUnits, L'\0');
    const int length = GetClassNameW(window, buffer.data(), kClassBufferUnits);
    return std::u16string(buffer.begin(), buffer.begin() + (length > 0 ? length : 0));
}

bool readGuiThreadInfo(DWORD threadId, GUITHREADINFO& info) {
    info = {};
    info.cbSize = sizeof info;
    // Thread id 0 would make GetGUIThreadInfo describe the foreground thread instead, so it counts
    // as a failed read.
    return threadId != 0 && GetGUIThreadInfo(threadId, &info) != FALSE;
}

bool anyModifierHeld() {
    // The high bit means the key is down now; the low bit, a press since an earlier call, is
    // masked out.
    for (uint16_t key : kPasteModifierKeys)
        if (GetAsyncKeyState(key) & 0x8000) return true;
    return false;
}

}  // namespace

TargetProbe readTargetProbe(HWND window, DWORD processId) {
    TargetProbe p;
    p.window = idOf(window);
    p.processId = processId;
    p.mainWindow = idOf(gShell.mainWindow);
    p.ownProcessId = GetCurrentProcessId();
    // The fields left at zero make judgePasteTarget answer NoWindow.
    if (!window) return p;
    DWORD owner = 0;
    p.threadId = GetWindowThreadProcessId(window, &owner);
    p.windowProcessId = owner;
    GUITHREADINFO info;
    p.guiInfoRead = readGuiThreadInfo(p.threadId, info);
    if (p.guiInfoRead) p.focusWindow = idOf(info.hwndFocus);
    p.title = windowText(window);
    p.className = classNameOf(window);
    // A non-zero focusWindow implies that info was filled; class and style serve the password box
    // test.
    if (p.focusWindow) {
        p.focusClassName = classNameOf(info.hwndFocus);
        p.focusStyle = static_cast<uint32_t>(GetWindowLongPtrW(info.hwndFocus, GWL_STYLE));
    }
    return p;
}

PasteTarget capturePasteTarget(HWND window, DWORD processId) {
    TargetProbe probe = readTargetProbe(window, processId);
    if (judgePasteTarget(probe) != TargetVerdict::Suitable) return {};
    return {window, reinterpret_cast<HWND>(probe.focusWindow), processId, std::move(probe.title)};
}

ValidityProbe readValidityProbe(const PasteTarget& target) {
    ValidityProbe p;
    p.ownProcessId = GetCurrentProcessId();
    // judgeTargetValidity returns Empty for these same null handles before it looks at the probe.
    if (!target.topWindow || !target.focusWindow) return p;
    p.topVisible = IsWindowVisible(target.topWindow) != FALSE;
    p.topMinimised = IsIconic(target.topWindow) != FALSE;
    p.topEnabled = IsWindowEnabled(target.topWindow) != FALSE;
    p.focusIsWindow = IsWindow(target.focusWindow) != FALSE;
    DWORD owner = 0;
    p.threadId = GetWindowThreadProcessId(target.topWindow, &owner);
    p.windowProcessId = owner;
    GUITHREADINFO info;
    p.guiInfoRead = readGuiThreadInfo(p.threadId, info);
    if (p.guiInfoRead) p.currentFocus = idOf(info.hwndFocus);
    // GA_ROOT follows the parent chain, so a focus window moved under another top-level window
    // gives a different root.
    p.focusRoot = idOf(GetAncestor(target.focusWindow, GA_ROOT));
    p.currentTitle = windowText(target.topWindow);
    return p;
}

bool isPasteTargetValid(const PasteTarget& target) {
    const TargetSnapshot snapshot{idOf(target.topWindow), idOf(target.focusWindow), target.processId, target.title};
    return judgeTargetValidity(snapshot, readValidityProbe(target)) == ValidityVerdict::Valid;
}

void armPasteBack(HWND window, DWORD processId, UINT delayMs) {
    // The sequence is copied here, so the program's clipboard write must already be recorded when
    // this is called.
    gPasteBack.pending = {window, processId, gCapture.ownWriteSequence, pasteDeadline(GetTickCount64())};
    ShowWindow(gShell.mainWindow, SW_MINIMIZE);
    SetForegroundWindow(window);
    // Arming again while the timer runs replaces it, because window and timer id are the same.
    SetTimer(gShell.mainWindow, PasteBackTimer, delayMs, nullptr);
}

SendProbe readSendProbe() {
    SendProbe p;
    p.pendingWindow = idOf(gPasteBack.pending.window);
    p.pendingProcessId = gPasteBack.pending.processId;
    DWORD owner = 0;
    // For a window that no longer exists owner stays 0, which decidePasteStep reports as
    // WindowGone.
    if (gPasteBack.pending.window) GetWindowThreadProcessId(gPasteBack.pending.window, &owner);
    p.windowProcessId = owner;
    p.targetValid = isPasteTargetValid(gPasteBack.target);
    p.foreground = idOf(GetForegroundWindow());
    p.sequence = GetClipboardSequenceNumber();
    p.expectedSequence = gPasteBack.pending.expectedSequence;
    p.now = GetTickCount64();
    p.deadline = gPasteBack.pending.deadline;
    p.modifierHeld = anyModifierHeld();
    return p;
}

void sendPasteKeys() {
    // A Windows timer repeats until killed, so it is stopped first and set again only for the
    // wait.
    KillTimer(gShell.mainWindow, PasteBackTimer);
    const PasteStep step = decidePasteStep(readSendProbe());
    if (step == PasteStep::WaitForModifiers) {
        // Checked again at the next tick, deadline included.
        SetTimer(gShell.mainWindow, PasteBackTimer, kPasteBackRearmMs, nullptr);
        return;
    }
    // Sent or refused, the paste is used up: a stray tick later (a WM_TIMER already queued, or one
    // posted by anyone) must find nothing armed rather than send Ctrl + V a second time.
    gPasteBack.pending = {};
    if (step != PasteStep::Send) return;
    // The keys go to whatever has the keyboard focus, hence every guard above just before.
    INPUT inputs[kPasteKeys.size()] = {};
    for (size_t i = 0; i < kPasteKeys.size(); ++i) {
        inputs[i].type = INPUT_KEYBOARD;
        inputs[i].ki.wVk = kPasteKeys[i].virtualKey;
        inputs[i].ki.dwFlags = kPasteKeys[i].keyUp ? KEYEVENTF_KEYUP : 0;
    }
    // One call keeps the user's own keystrokes from landing between these events, such as between
    // Ctrl down and V.
    SendInput(static_cast<UINT>(kPasteKeys.size()), inputs, sizeof(INPUT));
}
