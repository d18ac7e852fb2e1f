#pragma once
#include <cstdint>

// Same result as Win32 MulDiv: number * numerator / denominator computed in 64 bits, rounded to the
// nearest integer with halves away from zero; -1 when the denominator is 0 or the result does not
// fit in 32 bits. All layout arithmetic goes through this so host and Windows builds agree.
int32_t mulDiv(int32_t number, int32_t numerator, int32_t denominator);
