// One fuzzer program per target: the build names the target's function (TW_FUZZ_FUNCTION) and
// libFuzzer drives it. Naming only that one keeps the other readers, and what they reach, out.
#include "fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return fuzz::TW_FUZZ_FUNCTION(data, size); }
