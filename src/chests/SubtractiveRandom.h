#pragma once
// The seeded generator behind anything that must come out the same from a stored seed (the chest
// discovery order): Knuth's subtractive generator with 55 words of state. Its sequence is part of
// what players see after every load, so its arithmetic is kept bit for bit, 32-bit wrap-around
// included.
#include <array>
#include <cstdint>

class SubtractiveRandom {
public:
    explicit SubtractiveRandom(int32_t seed);
    // [0, 1).
    double NextDouble();
    // [minValue, maxValue); minValue when the range is empty.
    int32_t Next(int32_t minValue, int32_t maxValue);

private:
    int32_t Sample();
    std::array<int32_t, 56> seedArray_{};
    int32_t inext_ = 0;
    int32_t inextp_ = 31;
};
