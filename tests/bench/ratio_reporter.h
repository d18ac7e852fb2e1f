#pragma once
// The usual console table, keeping each benchmark's time per iteration, then one line per benchmark
// with its time, the floor's and their ratio. Shared by the host benchmarks that measure against a
// floor run in the same program.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // floorName: the benchmark every other is divided by. lineFormat: printf format taking the
    // name, the time, the floor's time (both in `unitsPerSecond` units) and the ratio.
    RatioReporter(std::string floorName, const char* lineFormat, double unitsPerSecond)
        : floorName_(std::move(floorName)), lineFormat_(lineFormat), unitsPerSecond_(unitsPerSecond) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.iterations > 0) seconds_[run.benchmark_name()] = run.real_accumulated_time / double(run.iterations);
    }

    void printRatios() const {
        const auto floor = seconds_.find(floorName_);
        if (floor == seconds_.end()) return;
        for (const auto& [name, seconds] : seconds_) {
            if (name == floor->first) continue;
            std::printf(lineFormat_, name.c_str(), seconds * unitsPerSecond_, floor->second * unitsPerSecond_,
                        seconds / floor->second);
        }
    }

private:
    std::string floorName_;
    const char* lineFormat_;
    double unitsPerSecond_;
    std::map<std::string, double> seconds_;
};
