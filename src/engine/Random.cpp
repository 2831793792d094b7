#include "engine/Random.h"

#include <mutex>
#include <random>

namespace engine {
namespace {

struct RandomState {
    std::mutex mutex;
    std::mt19937 gen{std::random_device{}()};
};

RandomState& R() {
    static RandomState r;
    return r;
}

} // namespace

int32_t Random::Range(int32_t minInclusive, int32_t maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    auto& r = R();
    std::lock_guard lock(r.mutex);
    // 64-bit bounds: the width of the range may not fit in 32 bits.
    std::uniform_int_distribution<int64_t> d(minInclusive, static_cast<int64_t>(maxExclusive) - 1);
    return static_cast<int32_t>(d(r.gen));
}

float Random::value() {
    auto& r = R();
    std::lock_guard lock(r.mutex);
    // 24 random bits over 2^24 - 1: every float step of [0, 1], both ends included.
    return static_cast<float>(r.gen() >> 8) / 16777215.0f;
}

uint32_t Random::EntropyWord() {
    static std::mutex mutex;
    static std::random_device device;
    std::lock_guard lock(mutex);
    return device();
}

void Random::InitState(uint32_t seed) {
    auto& r = R();
    std::lock_guard lock(r.mutex);
    r.gen.seed(seed);
}

} // namespace engine
