#pragma once
// The engine's own random numbers (separate from the game's shared generator): uniform integers in
// a half-open range and floats in [0, 1], seeded afresh at every start. Safe from any thread.
#include <cstdint>

namespace engine {

class Random {
public:
    // minInclusive when maxExclusive <= minInclusive.
    static int32_t Range(int32_t minInclusive, int32_t maxExclusive);
    static float value();
    static void InitState(uint32_t seed);
};

} // namespace engine
