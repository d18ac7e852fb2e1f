// The sensitive-text test over long texts, and what it makes of ordinary text.
//
// Speed: texts of 131,071 code units (the longest capture takes) through capture's block pass and
// Smart Paste's form, next to memchr over the same bytes looking for a byte that is not there.
// Ordinary text: every line of this machine's /usr/share/doc/*/copyright files and of the headers
// under /usr/include, with the lines the short markers flag and the lines each shape flags, and a
// few of them to look at. Printed, never asserted.
#include "base/ascii_lower.h"
#include "history/secret_shapes.h"
#include "history/sensitive_text.h"
#include "tests/bench/ratio_reporter.h"
#include "tests/support/portable_capture_services.h"
#include "tests/support/secret_samples.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr size_t kUnits = 131'071;

// `words` must not be empty, or the loop would never end. The last repetition may be cut off in
// the middle.
std::u16string filled(std::u16string_view words) {
    std::u16string text;
    while (text.size() < kUnits) text += words;
    text.resize(kUnits);
    return text;
}

// Prose, program text full of the units the shapes are found through (digits, "_", "-", ".", ":",
// "=", capitals A, E and Z), and config lines whose keys name secrets but whose values are none.
const std::u16string& prose() {
    // Built on the first call and then shared, so later calls inside a timed loop cost next to
    // nothing.
    static const std::u16string text =
        filled(u"The quick brown fox jumps over the lazy dog while the report is being written. ");
    return text;
}
const std::u16string& code() {
    static const std::u16string text = filled(
        u"#define EAGAIN_RETRY_MAX 16 /* see 2.4.1 */\n  static_assert(sizeof(ZONE_ENTRY) == 24, \"size\");\n"
        u"  x_pos = a->next_token(1, -2.5e3); url = \"https://example.com:8080/a-b_c?d=e@f\";\n");
    return text;
}
const std::u16string& configLines() {
    static const std::u16string text =
        filled(u"auth_token: ${TOKEN}\npassword_file = /etc/app/pass1.txt\nmax_tokens: 4096\nTOKEN_TYPE=Bearer\n");
    return text;
}

// The text's bytes followed by a zero unit as terminator: 131,071 units make a block of 262,144
// bytes.
std::vector<uint8_t> blockOf(const std::u16string& text) {
    std::vector<uint8_t> block((text.size() + 1) * 2, 0);
    std::memcpy(block.data(), text.data(), text.size() * 2);
    return block;
}

// Shared body of the capture benchmarks. The block and the table are prepared before the loop, so
// only the scan is timed; the length passed includes the terminating zero unit.
void scanBlock(benchmark::State& state, const std::u16string& text) {
    const std::vector<uint8_t> block = blockOf(text);
    const LowerCaseTable& lower = portableLowerCaseTable();
    for (auto _ : state) {
        const TextBlockScan scan = scanTextBlock(block.data(), text.size() + 1, lower);
        benchmark::DoNotOptimize(scan);
    }
}
void BM_CaptureScanProse(benchmark::State& state) { scanBlock(state, prose()); }
void BM_CaptureScanCode(benchmark::State& state) { scanBlock(state, code()); }
void BM_CaptureScanConfigLines(benchmark::State& state) { scanBlock(state, configLines()); }
BENCHMARK(BM_CaptureScanProse)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CaptureScanCode)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CaptureScanConfigLines)->Unit(benchmark::kMicrosecond);

void BM_SmartPasteTestProse(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(isSensitiveText(prose()));
}
BENCHMARK(BM_SmartPasteTestProse)->Unit(benchmark::kMicrosecond);

// The floor: memchr over the same bytes for a byte they do not hold.
void BM_MemchrFloor(benchmark::State& state) {
    // Prose is plain ASCII, so its UTF-16 bytes are all below 0x80 and memchr has to run to the
    // end. The three sample texts have the same length, so this one floor fits them all.
    const std::vector<uint8_t> block = blockOf(prose());
    for (auto _ : state) benchmark::DoNotOptimize(std::memchr(block.data(), 0xFF, block.size()));
}
BENCHMARK(BM_MemchrFloor)->Unit(benchmark::kMicrosecond);

// UTF-8 to UTF-16; a byte that starts no valid sequence becomes U+FFFD.
std::u16string utf16Of(const std::string& line) {
    std::u16string out;
    for (size_t i = 0; i < line.size();) {
        const auto b = static_cast<unsigned char>(line[i]);
        // The lead byte's high bits give the number of continuation bytes: 110 means 1, 1110 means
        // 2, 11110 means 3. The value 4 marks a byte that cannot lead, such as a stray
        // continuation byte.
        size_t extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : 4;
        uint32_t cp = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
        // The last continuation byte must lie inside the line. For a single byte the added 1 makes
        // the bounds test always hold.
        bool valid = extra < 4 && i + extra < line.size() + (extra == 0 ? 1 : 0);
        for (size_t k = 1; valid && k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(line[i + k]);
            valid = (c >> 6) == 2;
            // Each continuation byte adds six bits: C3 A9 starts with 3, and 3 << 6 | 0x29 gives
            // U+00E9.
            cp = (cp << 6) | (c & 0x3F);
        }
        // Only one byte is skipped, so the bytes after a bad lead are tried again as leads. E2 82
        // at the end of a line gives two U+FFFD.
        if (!valid) {
            out += u'\uFFFD';
            ++i;
            continue;
        }
        i += extra + 1;
        // Code points beyond 16 bits become a surrogate pair: U+1F600 leaves 0xF600, which splits
        // into D83D and DE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out += char16_t(0xD800 + (cp >> 10));
            out += char16_t(0xDC00 + (cp & 0x3FF));
        } else {
            out += char16_t(cp);
        }
    }
    return out;
}


std::string printable(const std::u16string& text) {
    std::string out;
    for (char16_t c : text.substr(0, 110)) out += c >= 0x20 && c < 0x7F ? static_cast<char>(c) : c == u'\t' ? ' ' : '?';
    return out;
}

// Runs the marker test and the shape test separately on each line, then compares their union with
// isSensitiveText. `perLines` is the base of the printed rates; `goal` is only printed, not
// checked.
void reportOrdinaryText(const char* title, const std::vector<std::filesystem::path>& files, double perLines,
                        const char* goal) {
    size_t lines = 0, markerLines = 0, shapeLines = 0, disagreements = 0;
    std::array<size_t, kSecretShapeCount> perShape{};
    std::array<std::vector<std::string>, kSecretShapeCount> examples;
    std::vector<std::string> markerExamples;
    for (const auto& path : files) {
        std::ifstream in(path, std::ios::binary);
        std::string raw;
        // getline removes the "\n" but leaves a "\r" in place. A file that cannot be opened adds
        // no lines, though it still counts in the number of files.
        while (std::getline(in, raw)) {
            const std::u16string line = utf16Of(raw);
            ++lines;
            const bool marker = holdsMarker(line);
            // A bit set in which bit s stands for the shape with index s. One line can raise
            // several `perShape` counts, so these may add up to more than `shapeLines`, which
            // counts the line once.
            const uint64_t shapes = secretShapesIn(textUnitsOf(line));
            markerLines += marker;
            shapeLines += shapes != 0;
            if (marker && markerExamples.size() < 3) markerExamples.push_back(printable(line));
            for (size_t s = 1; s < kSecretShapeCount; ++s) {
                if ((shapes >> s & 1) == 0) continue;
                ++perShape[s];
                if (examples[s].size() < 3) examples[s].push_back(path.filename().string() + ": " + printable(line));
            }
            // Adds 1 when the combined test and the two separate ones give different answers for
            // the line.
            disagreements += isSensitiveText(line) != (marker || shapes != 0);
        }
    }
    std::printf("%s: %zu files, %zu lines\n", title, files.size(), lines);
    // Scales a count to `perLines` lines: 3 flagged lines out of 60,000 at a base of 10,000 give
    // 0.5. With no lines read the rate is 0, which avoids a division by zero.
    auto rate = [&](size_t n) { return lines ? double(n) * perLines / double(lines) : 0.0; };
    std::printf("  flagged by the short markers (before)  %7zu lines   %8.3f per %.0f\n", markerLines, rate(markerLines),
                perLines);
    for (const std::string& e : markerExamples) std::printf("      %s\n", e.c_str());
    std::printf("  flagged by the shapes (added)          %7zu lines   %8.3f per %.0f   (%s)\n", shapeLines,
                rate(shapeLines), perLines, goal);
    for (size_t s = 1; s < kSecretShapeCount; ++s) {
        if (perShape[s] == 0) continue;
        // The copy in a std::string gives printf's %s a terminated text.
        const std::string name(secretShapeName(static_cast<SecretShape>(s)));
        std::printf("    %-24s %7zu lines\n", name.c_str(), perShape[s]);
        for (const std::string& e : examples[s]) std::printf("      %s\n", e.c_str());
    }
    std::printf("  lines where the one pass and the plain scans disagree: %zu\n", disagreements);
}

std::vector<std::filesystem::path> copyrightFiles() {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // With the error code passed in, a directory that cannot be opened gives an empty list instead
    // of an exception.
    for (const auto& entry : std::filesystem::directory_iterator("/usr/share/doc", error)) {
        const auto path = entry.path() / "copyright";
        if (std::filesystem::is_regular_file(path, error)) files.push_back(path);
    }
    // Directory order is unspecified. Sorting fixes which lines come first and so which examples
    // are shown.
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::filesystem::path> headerFiles() {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    const auto options = std::filesystem::directory_options::skip_permission_denied;
    for (auto it = std::filesystem::recursive_directory_iterator("/usr/include", options, error);
         it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (error) break;
        // An entry whose type cannot be read counts as no regular file and is skipped.
        if (!it->is_regular_file(error)) continue;
        // The extension includes its dot. Files without one are accepted too, since C++ library
        // headers such as "vector" have none.
        const std::string extension = it->path().extension().string();
        if (extension == ".h" || extension == ".hpp" || extension == ".hh" || extension == ".hxx" || extension == ".inc" ||
            extension.empty())
            files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

int main(int argc, char** argv) {
    // Recognized only as the first argument. The program name moves into its slot and argv
    // advances by one, so the benchmark library, which parses the arguments next, does not see the
    // switch.
    if (argc > 1 && std::strcmp(argv[1], "--no-report") == 0) {
        argv[1] = argv[0];
        --argc;
        ++argv;
    } else {
        reportOrdinaryText("Copyright files under /usr/share/doc", copyrightFiles(), 10000, "goal <= 1 per 10000");
        reportOrdinaryText("Headers under /usr/include", headerFiles(), 1000, "goal <= 1 per 1000");
    }
    benchmark::Initialize(&argc, argv);
    // The name must match the registered floor benchmark, or printRatios finds no floor and prints
    // nothing; the same happens when a filter leaves the floor out. The factor 1e6 turns seconds
    // into the microseconds the format names.
    RatioReporter reporter("BM_MemchrFloor", "%-30s %8.1f us for 131,071 units   floor (memchr) %6.1f us   ratio %6.2f\n", 1e6);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Has to follow the run, because the reporter collects its times while the benchmarks report.
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
