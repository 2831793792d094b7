#include "engine/Random.h"

#include <array>
#include <atomic>
#include <mutex>
#include <random>
#include <thread>

namespace engine {
namespace {

// Held for one draw, a few nanoseconds; a break's pieces draw by the hundred on the main thread,
// where a mutex's lock and unlock cost more than the draw itself.
class SpinLock {
public:
    void lock() {
        while (flag_.test_and_set(std::memory_order_acquire))
            while (flag_.test(std::memory_order_relaxed)) std::this_thread::yield();
    }
    void unlock() { flag_.clear(std::memory_order_release); }

private:
    std::atomic_flag flag_;
};

struct RandomState {
    SpinLock mutex;
    std::mt19937 gen{std::random_device{}()};
};

RandomState& R() {
    static RandomState r;
    return r;
}

// 24 random bits over 2^24 - 1: every float step of [0, 1], both ends included.
float UnitFloat(std::mt19937& gen) { return static_cast<float>(gen() >> 8) / 16777215.0f; }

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
    return UnitFloat(r.gen);
}

Random::Draws::Draws() : state_(&R()) { static_cast<RandomState*>(state_)->mutex.lock(); }
Random::Draws::~Draws() { static_cast<RandomState*>(state_)->mutex.unlock(); }
float Random::Draws::value() { return UnitFloat(static_cast<RandomState*>(state_)->gen); }

uint32_t Random::EntropyWord() {
    static std::mutex mutex;
    static std::random_device device;
    std::lock_guard lock(mutex);
    return device();
}

std::string Random::NewGuid(bool hyphens) {
    std::array<uint8_t, 16> bytes{};
    for (size_t i = 0; i < bytes.size(); i += 4) {
        const uint32_t word = EntropyWord();
        for (size_t k = 0; k < 4; ++k) bytes[i + k] = static_cast<uint8_t>(word >> (8 * k));
    }
    // The version (4, random) and variant nibbles where a GUID's readers look for them.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (hyphens && (i == 4 || i == 6 || i == 8 || i == 10)) text += '-';
        text += kHex[bytes[i] >> 4];
        text += kHex[bytes[i] & 0x0F];
    }
    return text;
}

void Random::InitState(uint32_t seed) {
    auto& r = R();
    std::lock_guard lock(r.mutex);
    r.gen.seed(seed);
}

} // namespace engine
