#include "base/shell_win.h"

#include <gtest/gtest.h>

TEST(ModalScope, MarksModalForItsLifetimeAndPutsBackWhatItFound) {
    gShell.modalActive = false;
    {
        ModalScope outer;
        EXPECT_TRUE(gShell.modalActive);
        {
            ModalScope inner;
            EXPECT_TRUE(gShell.modalActive);
        }
        // A nested modal screen closing must not clear the mark of the one still open.
        EXPECT_TRUE(gShell.modalActive);
    }
    EXPECT_FALSE(gShell.modalActive);
}
