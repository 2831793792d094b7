#pragma once
// The seeded generator behind every draw that must come out the same from a stored seed: the
// artifact rolls (rebuilt from their saved seeds on every load), the chest discovery order and
// the game's shared generator. A subtractive generator with 55 words of state; its sequence is
// part of the save format, so its arithmetic is kept bit for bit, 32-bit wrap-around included.
// Not thread-safe: ResourceManager::rand puts a lock around its own.
#include <array>
#include <cstdint>

class SeededRandom {
public:
    explicit SeededRandom(int32_t seed);
    // [minValue, maxValue); minValue without a draw when the range holds one value or none.
    // Throws std::out_of_range when maxValue < minValue.
    int32_t Next(int32_t minValue, int32_t maxValue);
    // [0, maxValue).
    int32_t Next(int32_t maxValue) { return Next(0, maxValue); }
    // [0, 1).
    double NextDouble();

private:
    int32_t Sample();
    std::array<int32_t, 56> table_{};  // word 0 is never read
    int32_t p_ = 0;
    int32_t q_ = 31;
};
