// One libFuzzer program per reader; FUZZ_TARGET names the reader (see FuzzTargets.h).
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzz::Target target = fuzz::Find(FUZZ_TARGET);
    target(data, size);
    return 0;
}
