// Add / pin / remove / expire / clear sequences with payloads up to 8 MiB, so the 32 MiB limit,
// eviction for room and refusal when only pinned entries could make room are all reached. Slow
// per input, hence apart from history_fuzz.
#include "tests/fuzz/history_store_ops.h"

#include <fuzzer/FuzzedDataProvider.h>
#include <sanitizer/asan_interface.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Reused large blocks. Nearly all of this target's time went into fresh multi-megabyte payloads:
// under the address sanitizer each is a new mapping whose pages and shadow fault in one at a time,
// and most die within the input (cleared, expired, removed, evicted). The link wraps the plain
// operator new and delete (cmake/fuzz.cmake). A block of at least 1 MiB that came from that new is
// kept when deleted, poisoned so that any use of it before it is handed out again is reported, and
// handed out again for the same size; a second delete of a kept block is reported too. All other
// blocks go straight to the sanitizer's own new and delete, which keep all their checks.
namespace {

constexpr size_t kReusedFrom = size_t(1) << 20;
constexpr size_t kMaxBlocks = 128;
constexpr size_t kMaxKeptBytes = size_t(256) << 20;

// A block in use is recorded by its address's complement, which the leak checker does not take
// for a pointer, so a payload the store loses is still reported as a leak; a kept block holds its
// address plainly, so it is not.
struct Block {
    uintptr_t hidden;
    void* kept;
    size_t size;
};
// A plain array: this sits under operator new, so it allocates nothing itself.
Block gBlocks[kMaxBlocks];
size_t gBlockCount = 0;
size_t gKeptBytes = 0;

uintptr_t hide(void* at) { return ~reinterpret_cast<uintptr_t>(at); }

Block* findBlock(void* at) {
    for (size_t i = 0; i < gBlockCount; ++i) {
        if (gBlocks[i].hidden == hide(at)) return &gBlocks[i];
    }
    return nullptr;
}

void* takeKeptBlock(size_t size) {
    for (size_t i = 0; i < gBlockCount; ++i) {
        Block& b = gBlocks[i];
        if (b.kept && b.size == size) {
            void* at = b.kept;
            b.kept = nullptr;
            gKeptBytes -= size;
            ASAN_UNPOISON_MEMORY_REGION(at, size);
            return at;
        }
    }
    return nullptr;
}

// True when the block is kept for reuse; false when the caller should really delete it.
bool keepBlock(void* at) {
    Block* b = at ? findBlock(at) : nullptr;
    if (!b) return false;
    if (b->kept) {
        std::fprintf(stderr, "large block %p deleted twice\n", at);
        std::abort();
    }
    if (gKeptBytes + b->size > kMaxKeptBytes) {
        *b = gBlocks[--gBlockCount];
        return false;
    }
    ASAN_POISON_MEMORY_REGION(at, b->size);
    b->kept = at;
    gKeptBytes += b->size;
    return true;
}

}  // namespace

extern "C" {
void* __real__Znwm(size_t size);
void __real__ZdlPv(void* at);
void __real__ZdlPvm(void* at, size_t size);

void* __wrap__Znwm(size_t size) {
    if (size < kReusedFrom) return __real__Znwm(size);
    if (void* at = takeKeptBlock(size)) return at;
    void* at = __real__Znwm(size);
    if (Block* stale = findBlock(at)) {
        *stale = {hide(at), nullptr, size};  // its last delete did not come through here
    } else if (gBlockCount < kMaxBlocks) {
        gBlocks[gBlockCount++] = {hide(at), nullptr, size};
    }
    return at;
}

void __wrap__ZdlPv(void* at) {
    if (!keepBlock(at)) __real__ZdlPv(at);
}

void __wrap__ZdlPvm(void* at, size_t size) {
    if (!keepBlock(at)) __real__ZdlPvm(at, size);
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    fuzz_store::runStoreOperations(in, true);
    return 0;
}
