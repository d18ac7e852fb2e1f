// The key helpers the window procedures share, against this thread's real keyboard state.
#include "base/key_state_win.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// Sets this thread's keyboard state for one test and puts the previous one back.
class ThreadKeys {
public:
    ThreadKeys() { GetKeyboardState(saved_.data()); }
    ~ThreadKeys() { SetKeyboardState(saved_.data()); }
    ThreadKeys(const ThreadKeys&) = delete;
    ThreadKeys& operator=(const ThreadKeys&) = delete;
    static bool set(std::array<BYTE, 256> state) { return SetKeyboardState(state.data()) != FALSE; }

private:
    std::array<BYTE, 256> saved_{};
};

}  // namespace

TEST(KeyState, CountsAKeyAsDownOnlyWhileItIsHeldNotWhileItIsToggled) {
    ThreadKeys keys;
    std::array<BYTE, 256> state{};
    state[VK_CONTROL] = 0x80;  // held
    state[VK_SHIFT] = 0x01;    // toggled on, not held
    state[VK_MENU] = 0x81;     // held and toggled
    ASSERT_TRUE(ThreadKeys::set(state));
    EXPECT_TRUE(ctrlDown());
    EXPECT_FALSE(shiftDown());
    EXPECT_TRUE(keyDown(VK_MENU));
    EXPECT_FALSE(keyDown(VK_CAPITAL));

    state[VK_CONTROL] = 0x00;
    state[VK_SHIFT] = 0x80;
    ASSERT_TRUE(ThreadKeys::set(state));
    EXPECT_FALSE(ctrlDown());
    EXPECT_TRUE(shiftDown());
}

TEST(KeyState, AutoRepeatIsTheWasDownBitOfTheKeyMessage) {
    struct Row {
        LPARAM lParam;
        bool repeat;
    };
    const Row rows[] = {
        {0, false},
        {0x00000001, false},  // a first press: repeat count 1
        {0x001E0001, false},  // with a scan code
        {0x3FFFFFFF, false},  // every bit below the was-down bit
        {0x40000001, true},   // held: the key was already down
        {0x401E0005, true},   // five repeats folded into one message
        {0x80000000, false},  // the transition bit alone
        {LPARAM(0xC0000001u), true},  // a release: was down and going up
        {-1, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << std::hex << row.lParam);
        EXPECT_EQ(isAutoRepeat(row.lParam), row.repeat);
    }
}
