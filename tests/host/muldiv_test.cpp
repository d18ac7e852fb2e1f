#include "base/muldiv.h"

#include <gtest/gtest.h>

#include <climits>

struct MulDivRow {
    int32_t number, numerator, denominator, expected;
};

TEST(MulDiv, MatchesTheWin32Function) {
    const MulDivRow rows[] = {
        {980, 83, 96, 847},      // 847.29 rounds down
        {614, 83, 96, 531},      // 530.85 rounds up
        {534, 96, 614, 83},
        {1002, 96, 980, 98},
        {1, 1, 2, 1},            // exact half rounds away from zero
        {-1, 1, 2, -1},
        {3, 1, -2, -2},
        {-3, -1, 2, 2},
        {5, 0, 7, 0},
        {7, 3, 0, -1},           // division by zero
        {INT_MAX, 2, 1, -1},     // overflow
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        {INT_MIN, 1, 1, -1},     // outside -INT_MAX..INT_MAX, like the system function
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.number << " * " << r.numerator << " / " << r.denominator);
        EXPECT_EQ(mulDiv(r.number, r.numerator, r.denominator), r.expected);
    }
}
