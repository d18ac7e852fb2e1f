/*
 * Tests the decisions behind pasting into another program's window. A window is judged when it is
 * captured, the remembered target is later compared with fresh readings, and each timer tick then
 * decides whether to send the keys, wait or give up. The functions under test take plain structs
 * of readings, so no real window, clipboard or clock is needed. The main tables start from a
 * passing case built by a helper and break one rule per row; where several rules fail together,
 * their order decides the verdict.
 */
#include "history/paste_guard.h"
#include "history/previous_window.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// The handles differ so that none can match by accident. kFocus is the control inside kTop, and a
// remembered target needs both.
constexpr WindowId kMain = 0x100;
constexpr WindowId kTop = 0x200;
constexpr WindowId kFocus = 0x210;
// The two ids must differ, because a target owned by the program itself is refused.
constexpr uint32_t kOwnPid = 40;
constexpr uint32_t kTargetPid = 77;

// A browser-like window whose focused control is an ordinary text box: suitable.
TargetProbe goodTarget() {
    TargetProbe p;
    p.window = kTop;
    p.processId = kTargetPid;
    p.mainWindow = kMain;
    p.ownProcessId = kOwnPid;
    // The number is arbitrary; only 0, a failed thread lookup, is refused.
    p.threadId = 9;
    // Must equal processId. Windows can reuse a handle after its window closes, and the owner read
    // now would then differ from the one expected.
    p.windowProcessId = kTargetPid;
    p.guiInfoRead = true;
    p.focusWindow = kFocus;
    p.title = u"Notes - Editor";
    p.className = u"EditorFrame";
    p.focusClassName = u"Edit";
    // Bit 0x20 (ES_PASSWORD) is clear, so a row can make this a password box by setting that one
    // bit.
    p.focusStyle = 0x50010004;  // WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_MULTILINE
    return p;
}

// Has to agree with unchangedWindows() in focus, process and title, and with its focusRoot as the
// top window. Change the two together, or the "unchanged" row fails.
TargetSnapshot rememberedTarget() { return {kTop, kFocus, kTargetPid, u"Notes - Editor"}; }

// The same windows read again, unchanged.
ValidityProbe unchangedWindows() {
    ValidityProbe p;
    p.topVisible = true;
    p.topMinimised = false;
    p.topEnabled = true;
    p.focusIsWindow = true;
    p.threadId = 9;
    p.windowProcessId = kTargetPid;
    p.ownProcessId = kOwnPid;
    p.guiInfoRead = true;
    p.currentFocus = kFocus;
    // The top-level window above the focus control. If it is no longer the remembered top window,
    // the control now sits somewhere else.
    p.focusRoot = kTop;
    p.currentTitle = u"Notes - Editor";
    return p;
}

// A tick where everything still holds, 300 ms after arming.
SendProbe readyToSend() {
    SendProbe p;
    p.pendingWindow = kTop;
    p.pendingProcessId = kTargetPid;
    p.windowProcessId = kTargetPid;
    p.targetValid = true;
    p.foreground = kTop;
    // Equal sequence numbers mean the clipboard has not changed since the program wrote to it.
    p.sequence = 1234;
    p.expectedSequence = 1234;
    // Armed at 10,000 with a limit of 950 ms, the deadline is 10,950, so 650 ms are left at the
    // tick below.
    p.deadline = pasteDeadline(10'000);
    p.now = 10'300;
    p.modifierHeld = false;
    return p;
}

}  // namespace

TEST(PasteTargetCapture, EachTestRefusesOnItsOwn) {
    struct Row {
        const char* name;
        // Edits a good probe in place, so a row states only how it differs from a suitable target.
        std::function<void(TargetProbe&)> change;
        TargetVerdict expected;
    };
    // The own-process row sets both process ids so that they still agree; otherwise the mismatch
    // rule could answer in its place.
    const Row rows[] = {
        {"suitable", [](TargetProbe&) {}, TargetVerdict::Suitable},
        {"null window", [](TargetProbe& p) { p.window = 0; }, TargetVerdict::NoWindow},
        {"process id 0", [](TargetProbe& p) { p.processId = 0; }, TargetVerdict::NoWindow},
        {"the main window", [](TargetProbe& p) { p.window = kMain; }, TargetVerdict::NoWindow},
        {"no thread id", [](TargetProbe& p) { p.threadId = 0; }, TargetVerdict::ProcessMismatch},
        {"window now owned by another process", [](TargetProbe& p) { p.windowProcessId = 78; },
         TargetVerdict::ProcessMismatch},
        {"own process",
         [](TargetProbe& p) { p.processId = p.windowProcessId = kOwnPid; }, TargetVerdict::OwnProcess},
        {"thread information unreadable", [](TargetProbe& p) { p.guiInfoRead = false; }, TargetVerdict::NoFocus},
        {"no focus window (a background thread under Wine)", [](TargetProbe& p) { p.focusWindow = 0; },
         TargetVerdict::NoFocus},
        {"empty title", [](TargetProbe& p) { p.title.clear(); }, TargetVerdict::EmptyTitle},
        {"console window", [](TargetProbe& p) { p.className = u"ConsoleWindowClass"; },
         TargetVerdict::ConsoleWindow},
        {"terminal window", [](TargetProbe& p) { p.className = u"CASCADIA_HOSTING_WINDOW_CLASS"; },
         TargetVerdict::ConsoleWindow},
        // The console test compares exactly, case included.
        {"console class in other case", [](TargetProbe& p) { p.className = u"consolewindowclass"; },
         TargetVerdict::Suitable},
        {"console class with a suffix", [](TargetProbe& p) { p.className = u"ConsoleWindowClassX"; },
         TargetVerdict::Suitable},
        {"password edit", [](TargetProbe& p) { p.focusStyle |= 0x20; }, TargetVerdict::PasswordBox},
        {"password EDIT in upper case",
         [](TargetProbe& p) {
             // The whole class name is compared with "Edit", ignoring case. Assigning 0x20 instead
             // of adding it clears the other style bits, so the verdict cannot depend on them.
             p.focusClassName = u"EDIT";
             p.focusStyle = 0x20;
         },
         TargetVerdict::PasswordBox},
        {"password rich edit",
         [](TargetProbe& p) {
             // Rich edit classes carry varying endings, such as 20W and 50W, so they are
             // recognised by the part "RichEdit", again ignoring case.
             p.focusClassName = u"RICHEDIT50W";
             p.focusStyle = 0x20;
         },
         TargetVerdict::PasswordBox},
        {"password in a class containing RichEdit",
         [](TargetProbe& p) {
             // Windows Forms wraps the native class name in its own prefix and suffix, so the
             // search has to look inside the name.
             p.focusClassName = u"WindowsForms10.RichEdit20W.app";
             p.focusStyle = 0x20;
         },
         TargetVerdict::PasswordBox},
        // The password bit means something else for other classes.
        {"bit 0x20 on a button",
         [](TargetProbe& p) {
             // On a button 0x20 is BS_LEFTTEXT. Without the class check such a button would be
             // taken for a password box.
             p.focusClassName = u"Button";
             p.focusStyle = 0x20;
         },
         TargetVerdict::Suitable},
        {"class merely starting with Edit",
         [](TargetProbe& p) {
             // "Edit" must match the whole name and "RichEdit" does not occur in it, so the bit is
             // ignored.
             p.focusClassName = u"EditorView";
             p.focusStyle = 0x20;
         },
         TargetVerdict::Suitable},
        {"rich edit without the bit", [](TargetProbe& p) { p.focusClassName = u"RichEdit20W"; },
         TargetVerdict::Suitable},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new probe for each row keeps one row's change out of the next.
        TargetProbe probe = goodTarget();
        row.change(probe);
        EXPECT_EQ(judgePasteTarget(probe), row.expected);
    }
}

TEST(PasteTargetCapture, FirstFailingTestNamesTheVerdict) {
    // An empty title in a console window of the program itself: the process test comes first.
    TargetProbe p = goodTarget();
    // Three rules fail at once here. Both ids change together so that the mismatch rule stays
    // quiet and the own-process rule can answer.
    p.processId = p.windowProcessId = kOwnPid;
    p.title.clear();
    p.className = u"ConsoleWindowClass";
    EXPECT_EQ(judgePasteTarget(p), TargetVerdict::OwnProcess);
    // No focus and an empty title: the focus test comes before the title.
    p = goodTarget();
    p.focusWindow = 0;
    p.title.clear();
    // With the checks swapped the target would still be refused, but as EmptyTitle.
    EXPECT_EQ(judgePasteTarget(p), TargetVerdict::NoFocus);
}

TEST(PasteTargetValidity, EachTestRefusesOnItsOwn) {
    struct Row {
        const char* name;
        // Takes both structs, because a row may spoil the remembered target, the fresh reading or
        // both.
        std::function<void(TargetSnapshot&, ValidityProbe&)> change;
        ValidityVerdict expected;
    };
    // A target lacking its top window, focus window or process id counts as Empty. In the
    // self-target row the owner still matches the remembered id, yet it is refused because that id
    // is the program's own. A current focus of 0 is simply a different focus from the remembered
    // one. Titles are compared exactly, so another tab in the same window is refused although
    // every handle still matches.
    const Row rows[] = {
        {"unchanged", [](TargetSnapshot&, ValidityProbe&) {}, ValidityVerdict::Valid},
        {"empty target", [](TargetSnapshot& t, ValidityProbe&) { t = {}; }, ValidityVerdict::Empty},
        {"no top window", [](TargetSnapshot& t, ValidityProbe&) { t.topWindow = 0; }, ValidityVerdict::Empty},
        {"no focus window", [](TargetSnapshot& t, ValidityProbe&) { t.focusWindow = 0; }, ValidityVerdict::Empty},
        {"no process id", [](TargetSnapshot& t, ValidityProbe&) { t.processId = 0; }, ValidityVerdict::Empty},
        {"hidden", [](TargetSnapshot&, ValidityProbe& p) { p.topVisible = false; }, ValidityVerdict::NotUsable},
        {"minimised", [](TargetSnapshot&, ValidityProbe& p) { p.topMinimised = true; }, ValidityVerdict::NotUsable},
        {"disabled", [](TargetSnapshot&, ValidityProbe& p) { p.topEnabled = false; }, ValidityVerdict::NotUsable},
        {"focus window destroyed", [](TargetSnapshot&, ValidityProbe& p) { p.focusIsWindow = false; },
         ValidityVerdict::NotUsable},
        {"no thread", [](TargetSnapshot&, ValidityProbe& p) { p.threadId = 0; }, ValidityVerdict::ProcessChanged},
        {"handle reused by another process", [](TargetSnapshot&, ValidityProbe& p) { p.windowProcessId = 5; },
         ValidityVerdict::ProcessChanged},
        {"target is the program itself",
         [](TargetSnapshot& t, ValidityProbe& p) { t.processId = p.windowProcessId = p.ownProcessId; },
         ValidityVerdict::ProcessChanged},
        {"thread information unreadable", [](TargetSnapshot&, ValidityProbe& p) { p.guiInfoRead = false; },
         ValidityVerdict::FocusMoved},
        {"focus moved to another control", [](TargetSnapshot&, ValidityProbe& p) { p.currentFocus = 0x211; },
         ValidityVerdict::FocusMoved},
        {"thread reports no focus (background thread under Wine)",
         [](TargetSnapshot&, ValidityProbe& p) { p.currentFocus = 0; }, ValidityVerdict::FocusMoved},
        {"focus window re-parented elsewhere", [](TargetSnapshot&, ValidityProbe& p) { p.focusRoot = 0x300; },
         ValidityVerdict::FocusElsewhere},
        {"title changed (another tab)",
         [](TargetSnapshot&, ValidityProbe& p) { p.currentTitle = u"Inbox - Editor"; },
         ValidityVerdict::TitleChanged},
        {"title differs only in case", [](TargetSnapshot&, ValidityProbe& p) { p.currentTitle = u"notes - editor"; },
         ValidityVerdict::TitleChanged},
        {"title now empty", [](TargetSnapshot&, ValidityProbe& p) { p.currentTitle.clear(); },
         ValidityVerdict::TitleChanged},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TargetSnapshot target = rememberedTarget();
        ValidityProbe probe = unchangedWindows();
        row.change(target, probe);
        EXPECT_EQ(judgeTargetValidity(target, probe), row.expected);
    }
}

TEST(PasteKeysStep, EachGuardRefusesOnItsOwn) {
    struct Row {
        const char* name;
        std::function<void(SendProbe&)> change;
        PasteStep expected;
    };
    // A closed window reads as process id 0, which differs from the pending 77, so it shares a
    // verdict with a reused handle. The held modifier is the one row that asks for another tick
    // instead of ending the attempt.
    const Row rows[] = {
        {"all hold", [](SendProbe&) {}, PasteStep::Send},
        {"window closed", [](SendProbe& p) { p.windowProcessId = 0; }, PasteStep::WindowGone},
        {"window handle now another process's", [](SendProbe& p) { p.windowProcessId = 12; },
         PasteStep::WindowGone},
        {"target no longer valid", [](SendProbe& p) { p.targetValid = false; }, PasteStep::TargetInvalid},
        {"another window in front", [](SendProbe& p) { p.foreground = 0x999; }, PasteStep::NotInFront},
        {"nothing in front", [](SendProbe& p) { p.foreground = 0; }, PasteStep::NotInFront},
        {"clipboard changed since the write", [](SendProbe& p) { p.sequence = 1235; }, PasteStep::ClipboardChanged},
        {"modifier held", [](SendProbe& p) { p.modifierHeld = true; }, PasteStep::WaitForModifiers},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SendProbe probe = readyToSend();
        row.change(probe);
        EXPECT_EQ(decidePasteStep(probe), row.expected);
    }
}

TEST(PasteKeysStep, DeadlineIs950MsAfterArmingInclusive) {
    // "Not beyond the deadline": a tick exactly 950 ms after arming still sends.
    struct Row {
        uint64_t elapsed;
        bool modifierHeld;
        PasteStep expected;
    };
    // The deadline outranks the modifier. Otherwise a key that stays down would re-arm the timer
    // without end.
    const Row rows[] = {
        {160, false, PasteStep::Send},
        {949, false, PasteStep::Send},
        {950, false, PasteStep::Send},
        {951, false, PasteStep::DeadlinePassed},
        {5000, false, PasteStep::DeadlinePassed},
        // While a modifier is held the tick re-arms; once past the deadline it gives up instead.
        {160, true, PasteStep::WaitForModifiers},
        {949, true, PasteStep::WaitForModifiers},
        {950, true, PasteStep::WaitForModifiers},
        {951, true, PasteStep::DeadlinePassed},
    };
    // A deadline cut to 32 bits would be about 2.7 billion, far before now, and the rows up to 950
    // ms would report DeadlinePassed.
    const uint64_t armedAt = 7'000'000'000ull;  // far beyond 32 bits of milliseconds
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.elapsed << " ms, modifier " << row.modifierHeld);
        SendProbe probe = readyToSend();
        // The helper's deadline and time are both replaced, so the row's elapsed time alone
        // decides.
        probe.deadline = pasteDeadline(armedAt);
        probe.now = armedAt + row.elapsed;
        probe.modifierHeld = row.modifierHeld;
        EXPECT_EQ(decidePasteStep(probe), row.expected);
    }
}

TEST(PasteKeysStep, HeldModifierDelaysUntilReleasedThenSendsOrGivesUp) {
    // A user holding Ctrl after Ctrl + 1: ticks at 160 ms, then every 60 ms.
    auto run = [](uint64_t releasedAfter) {
        // Plays the timer by hand and returns the first step that is not a wait, with the
        // milliseconds since arming. The modifier is down at ticks before releasedAfter and up
        // from then on.
        SendProbe probe = readyToSend();
        const uint64_t armedAt = 50'000;
        probe.deadline = pasteDeadline(armedAt);
        uint64_t tick = armedAt + kPasteBackDelayMs;
        // The bound only stops a run that never leaves the wait. The fifteenth tick, at 160 + 14 x
        // 60 = 1000 ms, is already past the deadline.
        for (int i = 0; i < 100; ++i, tick += kPasteBackRearmMs) {
            probe.now = tick;
            probe.modifierHeld = tick - armedAt < releasedAfter;
            const PasteStep step = decidePasteStep(probe);
            if (step != PasteStep::WaitForModifiers) return std::make_pair(step, tick - armedAt);
        }
        // Reached only if no tick decides; this pair matches none of the expectations below. The
        // explicit uint64_t gives both returns the same type, which a deduced lambda return type
        // requires.
        return std::make_pair(PasteStep::WaitForModifiers, uint64_t{0});
    };
    EXPECT_EQ(run(0), std::make_pair(PasteStep::Send, uint64_t{160}));
    // The key is still down at the 460 ms tick, so a release at 500 is first noticed at 520.
    EXPECT_EQ(run(500), std::make_pair(PasteStep::Send, uint64_t{520}));
    // At the 940 ms tick the key has just come up and 10 ms remain, so this is the last tick that
    // can send.
    EXPECT_EQ(run(940), std::make_pair(PasteStep::Send, uint64_t{940}));
    // One millisecond later the 940 tick still waits, and the next one is at 1000, beyond 950. A
    // release between those ticks comes too late, even one before the deadline.
    EXPECT_EQ(run(941), std::make_pair(PasteStep::DeadlinePassed, uint64_t{1000}));
    EXPECT_EQ(run(3000), std::make_pair(PasteStep::DeadlinePassed, uint64_t{1000}));
}

TEST(PasteKeysStep, GuardsComeBeforeTheModifierWait) {
    // A changed clipboard is final even while Ctrl is still held: no re-arm.
    SendProbe probe = readyToSend();
    probe.modifierHeld = true;
    // Differs from the expected 1234. If the modifier were checked first, the answer would be
    // WaitForModifiers.
    probe.sequence = 99;
    EXPECT_EQ(decidePasteStep(probe), PasteStep::ClipboardChanged);
}

TEST(PasteKeys, CtrlDownVDownVUpCtrlUp) {
    // Ends the test on a wrong size, because the indexing below would otherwise read past the end.
    ASSERT_EQ(kPasteKeys.size(), 4u);
    // V (0x56) has to go down and up within the Ctrl (0x11) press. Without Ctrl it would type a
    // letter, and without the final release Ctrl would stay down for the user's next keys.
    EXPECT_EQ(kPasteKeys[0].virtualKey, 0x11);
    EXPECT_FALSE(kPasteKeys[0].keyUp);
    EXPECT_EQ(kPasteKeys[1].virtualKey, 0x56);
    EXPECT_FALSE(kPasteKeys[1].keyUp);
    EXPECT_EQ(kPasteKeys[2].virtualKey, 0x56);
    EXPECT_TRUE(kPasteKeys[2].keyUp);
    EXPECT_EQ(kPasteKeys[3].virtualKey, 0x11);
    EXPECT_TRUE(kPasteKeys[3].keyUp);
}

// Keys the user holds combine with the ones sent, so with Shift down the target would see
// Ctrl+Shift+V, a different shortcut. The comparison fixes the order of the list as well as its
// contents.
TEST(PasteKeys, ModifiersThatPostponeThePaste) {
    // Ctrl, Alt, Shift, left and right Windows key; the V itself is not one of them.
    EXPECT_EQ(kPasteModifierKeys, (std::array<uint16_t, 5>{0x11, 0x12, 0x10, 0x5B, 0x5C}));
}

TEST(PreviousWindowUse, UsableOnlyWhileTheSameProcessOwnsIt) {
    struct Row {
        const char* name;
        PreviousWindowCheck check;
        bool usable;
    };
    // The values are the window, the process id recorded with it, its owner now, whether it is
    // still a window, and the main window. The last row keeps the process ids equal, so only the
    // comparison with the main window can refuse it.
    const Row rows[] = {
        {"unchanged", {kTop, kTargetPid, kTargetPid, true, kMain}, true},
        {"none recorded", {0, 0, 0, false, kMain}, false},
        {"owner gone", {kTop, kTargetPid, 0, true, kMain}, false},
        {"handle reused by another process", {kTop, kTargetPid, 91, true, kMain}, false},
        {"no longer a window", {kTop, kTargetPid, kTargetPid, false, kMain}, false},
        {"the main window", {kMain, kTargetPid, kTargetPid, true, kMain}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(isPreviousWindowUsable(row.check), row.usable);
    }
}

TEST(PreviousWindowRecord, OnlyVisibleWindowsOfOtherProgramsAreRemembered) {
    // 0x10 is the desktop window and 0x20 the shell's. Their rows leave the window visible and
    // owned by another process, so only the handle comparisons can reject them.
    const PreviousWindowCandidate good{kTop, kMain, 0x10, 0x20, true, kTargetPid, kOwnPid};
    struct Row {
        const char* name;
        std::function<void(PreviousWindowCandidate&)> change;
        bool remembered;
    };
    // A system without a shell window reports 0 for it. A null candidate has its own refusal, so
    // that 0 must not count against a real window.
    const Row rows[] = {
        {"another program's window", [](PreviousWindowCandidate&) {}, true},
        {"null", [](PreviousWindowCandidate& c) { c.window = 0; }, false},
        {"the main window", [](PreviousWindowCandidate& c) { c.window = kMain; }, false},
        {"the desktop window", [](PreviousWindowCandidate& c) { c.window = 0x10; }, false},
        {"the shell's desktop window", [](PreviousWindowCandidate& c) { c.window = 0x20; }, false},
        {"invisible", [](PreviousWindowCandidate& c) { c.visible = false; }, false},
        {"process unknown", [](PreviousWindowCandidate& c) { c.processId = 0; }, false},
        {"a window of this process", [](PreviousWindowCandidate& c) { c.processId = kOwnPid; }, false},
        {"no shell window on this system", [](PreviousWindowCandidate& c) { c.shellWindow = 0; }, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PreviousWindowCandidate c = good;
        row.change(c);
        EXPECT_EQ(isPreviousWindowCandidate(c), row.remembered);
    }
}

TEST(ClassNames, CaseInsensitiveComparisons) {
    EXPECT_TRUE(equalsIgnoringCase(u"Edit", u"eDIT"));
    // Equality covers the full length; a common beginning is not enough.
    EXPECT_FALSE(equalsIgnoringCase(u"Edit", u"Edit2"));
    EXPECT_FALSE(equalsIgnoringCase(u"", u"Edit"));
    EXPECT_TRUE(containsIgnoringCase(u"Afx:RICHEDIT60W", u"RichEdit"));
    EXPECT_TRUE(containsIgnoringCase(u"richedit", u"RichEdit"));
    // The text is one letter shorter than the part sought, so the search must report no match
    // without reading past its end. The empty text below is the extreme case.
    EXPECT_FALSE(containsIgnoringCase(u"RichEdi", u"RichEdit"));
    EXPECT_FALSE(containsIgnoringCase(u"", u"RichEdit"));
}
