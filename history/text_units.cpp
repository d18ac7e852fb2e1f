#include "history/text_units.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

size_t findNulUnit(const uint8_t* bytes, size_t units) {
    size_t i = 0;
#if defined(__SSE2__)
    // Eight units at a time; a text of 131,071 units is scanned this way at every capture.
    const __m128i zero = _mm_setzero_si128();
    for (; i + 8 <= units; i += 8) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 2 * i));
        const unsigned mask = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi16(block, zero)));
        if (mask != 0) return i + size_t(__builtin_ctz(mask)) / 2;
    }
#endif
    const TextUnits text{bytes, units};
    for (; i < units; ++i)
        if (text[i] == 0) return i;
    return units;
}
