#include <gtest/gtest.h>
#include <windows.h>

TEST(Placeholder, Nothing) {}
