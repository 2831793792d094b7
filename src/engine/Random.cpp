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

// The generator's words live in detail::MtWords, inlined into the draws: the library's engine
// works in 64-bit words behind a call, which cost a break's pieces more than the numbers themselves.
class Mt19937 {
public:
    using result_type = uint32_t;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return 0xFFFFFFFFu; }

    explicit Mt19937(uint32_t seed) { words.Seed(seed); }
    void Seed(uint32_t seed) { words.Seed(seed); }
    result_type operator()() { return words(); }
    detail::MtWords words;
};

struct RandomState {
    SpinLock mutex;
    Mt19937 gen{std::random_device{}()};
};

RandomState& TheRandom() {
    static RandomState r;
    return r;
}

float UnitFloat(Mt19937& gen) { return gen.words.Unit(); }

} // namespace

namespace detail {

void MtWords::Seed(uint32_t seed) {
    x[0] = seed;
    for (uint32_t i = 1; i < kN; ++i) x[i] = 1812433253u * (x[i - 1] ^ (x[i - 1] >> 30)) + i;
    next = kN;
}

namespace {
uint32_t Mix(uint32_t upper, uint32_t lower, uint32_t far) {
    const uint32_t y = (upper & 0x80000000u) | (lower & 0x7FFFFFFFu);
    return far ^ (y >> 1) ^ ((y & 1u) ? 0x9908B0DFu : 0u);
}
} // namespace

void MtWords::Twist() {
    uint32_t k = 0;
    for (; k < kN - kM; ++k) x[k] = Mix(x[k], x[k + 1], x[k + kM]);
    for (; k < kN - 1; ++k) x[k] = Mix(x[k], x[k + 1], x[k + kM - kN]);
    x[kN - 1] = Mix(x[kN - 1], x[0], x[kM - 1]);
    next = 0;
}

} // namespace detail

int32_t Random::Range(int32_t minInclusive, int32_t maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    auto& r = TheRandom();
    std::lock_guard lock(r.mutex);
    // 64-bit bounds: the width of the range may not fit in 32 bits.
    std::uniform_int_distribution<int64_t> d(minInclusive, static_cast<int64_t>(maxExclusive) - 1);
    return static_cast<int32_t>(d(r.gen));
}

float Random::value() {
    auto& r = TheRandom();
    std::lock_guard lock(r.mutex);
    return UnitFloat(r.gen);
}

Random::Draws::Draws() : state_(&TheRandom()), words_(&TheRandom().gen.words) { static_cast<RandomState*>(state_)->mutex.lock(); }
Random::Draws::~Draws() { static_cast<RandomState*>(state_)->mutex.unlock(); }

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
    auto& r = TheRandom();
    std::lock_guard lock(r.mutex);
    r.gen.Seed(seed);
}

} // namespace engine
