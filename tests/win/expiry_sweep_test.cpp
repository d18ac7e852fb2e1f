// Timer 1's expiry sweep, run as the timer runs it: expired clips go while a menu or dialog of the
// program is open too; only a held mouse button holds it off.
#include "base/shell_win.h"
#include "history/clip_history.h"
#include "history/history_commands_win.h"
#include "settings/preferences.h"
#include "ui/interaction_state.h"

#include <gtest/gtest.h>

namespace {

void addClipCapturedAt(const std::u16string& text, uint64_t capturedAt) {
    ClipEntry entry;
    entry.format = kClipFormatUnicodeText;
    entry.preview = text;
    for (char16_t c : text) entry.payload.insert(entry.payload.end(), {uint8_t(c & 0xFF), uint8_t(c >> 8)});
    entry.payload.insert(entry.payload.end(), {0, 0});
    entry.capturedAt = capturedAt;
    ASSERT_EQ(addClip(gClipHistory, std::move(entry)), AddClipResult::Added);
}

}  // namespace

TEST(ExpirySweep, RunsUnderAModalScreenButNotUnderAHeldButton) {
    struct Row {
        const char* name;
        bool modal;
        int32_t pressed;
        size_t left;
    };
    const AppSettings saved = gAppSettings;
    gAppSettings.expiryMinutes = 5;
    gAppSettings.openAtTopEdge = false;  // the sweep alone
    for (const Row& row : {Row{"nothing open", false, -1, 1}, Row{"a menu or dialog of the program", true, -1, 1},
                           Row{"a mouse button held on the window", false, 12, 2}}) {
        SCOPED_TRACE(row.name);
        clearClips(gClipHistory);
        const uint64_t now = GetTickCount64();
        addClipCapturedAt(u"older than five minutes", now - 400'000);  // unsigned, as the test is
        addClipCapturedAt(u"fresh", now);
        gShell.modalActive = row.modal;
        gInteraction.pressedId = row.pressed;
        pollTopEdge();
        gShell.modalActive = false;
        gInteraction.pressedId = -1;
        ASSERT_EQ(clipCount(gClipHistory), row.left);
        EXPECT_EQ(clipAt(gClipHistory, 0)->preview, u"fresh");
    }
    clearClips(gClipHistory);
    gAppSettings = saved;
}
