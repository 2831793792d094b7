#pragma once
// A generator of its own for what only has to look random (shakes, wobbles): drawing from it never
// changes the draws of the game's shared random numbers, and a fresh one draws the same numbers on
// every run.
#include <cstdint>

class CosmeticRandom {
public:
    explicit CosmeticRandom(uint32_t seed = 0x9E3779B9u) : state_(seed ? seed : 1u) {}

    // Uniform in [from, to).
    float Range(float from, float to) {
        // xorshift32: enough for where a shaking object lands.
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return from + (to - from) * static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
    }

private:
    uint32_t state_;
};
