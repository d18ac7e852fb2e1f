/*
 * Compares the UTF-16 text that decimal() produces with literals, for signed and unsigned integers
 * of 32 and 64 bits, mostly at their limits.
 */
#include "base/decimal.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <limits>

TEST(Decimal, WritesSignedValuesWithoutPaddingUpToTheLimits) {
    struct Row {
        int64_t value;
        std::u16string_view expected;
    };
    // The int64_t minimum has no positive counterpart in its own type, so a conversion that simply
    // negated the value first would overflow on that row.
    const Row rows[] = {
        {0, u"0"},
        {7, u"7"},
        {10, u"10"},
        {-1, u"-1"},
        {-10, u"-10"},
        {std::numeric_limits<int32_t>::min(), u"-2147483648"},
        {std::numeric_limits<int32_t>::max(), u"2147483647"},
        {std::numeric_limits<int64_t>::min(), u"-9223372036854775808"},
        {std::numeric_limits<int64_t>::max(), u"9223372036854775807"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(decimal(row.value), row.expected);
    }
}

TEST(Decimal, TakesEachCallersTypeWithoutWidening) {
    // A 32-bit value keeps its own limits; an unsigned count above the signed range stays positive.
    EXPECT_EQ(decimal(std::numeric_limits<int32_t>::min()), u"-2147483648");
    EXPECT_EQ(decimal(int{-5}), u"-5");
    EXPECT_EQ(decimal(uint64_t{0}), u"0");
    EXPECT_EQ(decimal(std::numeric_limits<uint64_t>::max()), u"18446744073709551615");
    // The text expected for size_t below is the 64-bit maximum, so a build with a smaller size_t
    // stops here.
    static_assert(sizeof(size_t) == 8);
    EXPECT_EQ(decimal(std::numeric_limits<size_t>::max()), u"18446744073709551615");
    EXPECT_EQ(decimal(std::numeric_limits<uint32_t>::max()), u"4294967295");
}
