#include "items/SeededRandom.h"

#include <limits>
#include <stdexcept>
#include <string>

namespace {
constexpr int32_t kM = std::numeric_limits<int32_t>::max();
constexpr uint32_t kSeedBase = 161803398u;
// The double nearest to 1 / M: the factor every stored artifact was rolled with.
constexpr double kScale = 1.0 / 2147483647.0;

// The state words are 32-bit integers whose differences wrap.
int32_t Minus(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }
// A negative word plus M never leaves the 32-bit range.
int32_t Lift(int32_t v) { return v < 0 ? v + kM : v; }
} // namespace

SeededRandom::SeededRandom(int32_t seed) {
    // |seed| as an unsigned value: the smallest integer gives 2^31 and the subtraction wraps.
    const uint32_t a = seed < 0 ? 0u - static_cast<uint32_t>(seed) : static_cast<uint32_t>(seed);
    int32_t x = static_cast<int32_t>(kSeedBase - a);
    table_[55] = x;
    int32_t y = 1;
    for (int32_t i = 1; i < 55; ++i) {
        const int32_t k = (21 * i) % 55;
        table_[static_cast<size_t>(k)] = y;
        y = Lift(Minus(x, y));
        x = table_[static_cast<size_t>(k)];
    }
    for (int pass = 0; pass < 4; ++pass)
        for (size_t i = 1; i < 56; ++i) table_[i] = Lift(Minus(table_[i], table_[1 + (i + 30) % 55]));
}

int32_t SeededRandom::Sample() {
    if (++p_ >= 56) p_ = 1;
    if (++q_ >= 56) q_ = 1;
    const int32_t r = Lift(Minus(table_[static_cast<size_t>(p_)], table_[static_cast<size_t>(q_)]));
    table_[static_cast<size_t>(p_)] = r;
    return r;
}

double SeededRandom::NextDouble() { return Sample() * kScale; }

int32_t SeededRandom::Next(int32_t minValue, int32_t maxValue) {
    if (maxValue < minValue)
        throw std::out_of_range("SeededRandom::Next: maxValue " + std::to_string(maxValue) + " is below minValue " +
                                std::to_string(minValue));
    const uint32_t d = static_cast<uint32_t>(maxValue) - static_cast<uint32_t>(minValue);
    if (d <= 1) return minValue;
    // The product lies in [0, d), so the truncation fits an unsigned word; the sum wraps back
    // into the range.
    const auto offset = static_cast<uint32_t>(NextDouble() * static_cast<double>(d));
    return static_cast<int32_t>(static_cast<uint32_t>(minValue) + offset);
}
