#pragma once
// One artifact as a chest hands it over. Not built yet: an artifact is only the seed that its
// stats will be rolled from.
#include <cstdint>

struct ArtifactData {
    int32_t seed = 0;
    int32_t basePowerLevel = 0;
};
