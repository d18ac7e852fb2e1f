#pragma once
// The benchmarks' clock: the performance counter in milliseconds, and the median of repeated runs.
#include <windows.h>

#include <algorithm>
#include <vector>

inline double ticksToMs(LONGLONG ticks) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return double(ticks) * 1000.0 / double(frequency.QuadPart);
}

// Milliseconds one call of `work` took.
template <class Work>
double timeMs(Work&& work) {
    LARGE_INTEGER start, end;
    QueryPerformanceCounter(&start);
    work();
    QueryPerformanceCounter(&end);
    return ticksToMs(end.QuadPart - start.QuadPart);
}

inline double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}
