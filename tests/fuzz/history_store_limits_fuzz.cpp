// Add / pin / remove / expire / clear sequences with payloads up to 8 MiB, so the 32 MiB limit,
// eviction for room and refusal when only pinned entries could make room are all reached. Slow
// per input, hence apart from history_fuzz.
#include "tests/fuzz/history_store_ops.h"

#include <fuzzer/FuzzedDataProvider.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    fuzz_store::runStoreOperations(in, true);
    return 0;
}
