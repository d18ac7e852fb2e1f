#include "base/muldiv.h"

#include <cstdlib>
#include <limits>

int32_t mulDiv(int32_t number, int32_t numerator, int32_t denominator) {
    if (denominator == 0) return -1;
    int64_t product = static_cast<int64_t>(number) * numerator;
    // Work with magnitudes so the rounding is symmetric around zero, as MulDiv's is.
    bool negative = (product < 0) != (denominator < 0);
    uint64_t magnitude = product < 0 ? 0 - static_cast<uint64_t>(product) : static_cast<uint64_t>(product);
    uint64_t divisor = denominator < 0 ? 0 - static_cast<uint64_t>(static_cast<int64_t>(denominator))
                                       : static_cast<uint64_t>(denominator);
    uint64_t quotient = (magnitude + divisor / 2) / divisor;
    if (quotient > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return -1;
    int64_t result = static_cast<int64_t>(quotient);
    return static_cast<int32_t>(negative ? -result : result);
}
