// The libFuzzer driver of one target: SCOPEFORGE_FUZZ_ENTRY names its entry function.
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SCOPEFORGE_FUZZ_ENTRY(data, size);
    return 0;
}
