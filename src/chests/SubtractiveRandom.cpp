/*
 * Produces a repeatable number sequence from a seed using a lagged subtractive generator. The
 * constructor spreads the seed over slots 1 to 55 and then mixes them; each draw subtracts one
 * slot from another and writes the result back, so the order and number of draws decide all later
 * values.
 */
#include "chests/SubtractiveRandom.h"

#include <limits>

#include "engine/LegacyArithmetic.h"

namespace {
constexpr int32_t kMBig = std::numeric_limits<int32_t>::max();
constexpr int32_t kMSeed = 161803398;

using engine::legacy::WrappingAdd;
// Differences of the state words wrap like the 32-bit integers they were stored in.
int32_t Minus(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }
} // namespace

SubtractiveRandom::SubtractiveRandom(int32_t seed) {
    // The absolute value of the smallest integer does not fit; it is taken as the largest.
    const int32_t subtraction = seed == std::numeric_limits<int32_t>::min() ? kMBig : (seed < 0 ? -seed : seed);
    int32_t mj = Minus(kMSeed, subtraction);
    seedArray_[55] = mj;
    int32_t mk = 1;
    for (int32_t i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so the 54 steps hit slots 1 to 54 once each: 21, 42, 8, 29
        // and so on.
        const int32_t ii = (21 * i) % 55;
        seedArray_[ii] = mk;
        mk = Minus(mj, mk);
        if (mk < 0) mk = WrappingAdd(mk, kMBig);
        mj = seedArray_[ii];
    }
    for (int32_t k = 1; k < 5; ++k) {
        for (int32_t i = 1; i < 56; ++i) {
            seedArray_[i] = Minus(seedArray_[i], seedArray_[1 + (i + 30) % 55]);
            if (seedArray_[i] < 0) seedArray_[i] = WrappingAdd(seedArray_[i], kMBig);
        }
    }
}

int32_t SubtractiveRandom::Sample() {
    if (++inext_ >= 56) inext_ = 1;
    if (++inextp_ >= 56) inextp_ = 1;
    int32_t r = Minus(seedArray_[inext_], seedArray_[inextp_]);
    if (r < 0) r = WrappingAdd(r, kMBig);
    seedArray_[inext_] = r;
    return r;
}

double SubtractiveRandom::NextDouble() { return Sample() * (1.0 / kMBig); }

int32_t SubtractiveRandom::Next(int32_t minValue, int32_t maxValue) {
    if (maxValue <= minValue) return minValue;
    // Taken in 64 bits, since -2000000000 to 2000000000 spans 4000000000, too much for 32.
    const int64_t range = static_cast<int64_t>(maxValue) - minValue;
    // The fraction is cut before minValue is added: a draw of 0.37 over -10 to 0 gives 3 - 10 =
    // -7.
    return static_cast<int32_t>(static_cast<int64_t>(NextDouble() * static_cast<double>(range)) + minValue);
}
