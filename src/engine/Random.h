#pragma once
// The engine's own random numbers (separate from the game's shared generator): uniform integers in
// a half-open range and floats in [0, 1]. Safe from any thread. The game seeds it with the rest of
// its generators (core/RandomSources); until then it starts from fresh entropy.
//
// Ids (device ids, GUIDs) never come from a seeded generator: EntropyWord draws from the system,
// so two installs, or two runs with the same seed, never share an id.
#include <cstdint>
#include <string>

namespace engine {

namespace detail {
// The words of the engine's generator, the 32-bit Mersenne Twister word for word (a seed gives the
// same numbers as the standard library's mt19937). Here so that Random::Draws takes its numbers
// inline: a break's pieces draw by the hundred, and a call each cost as much as the number.
struct MtWords {
    static constexpr uint32_t kN = 624, kM = 397;
    uint32_t x[kN];
    uint32_t next = kN;
    void Seed(uint32_t seed);
    void Twist();  // makes the next kN words
    uint32_t operator()() {
        if (next >= kN) Twist();
        uint32_t z = x[next++];
        z ^= z >> 11;
        z ^= (z << 7) & 0x9D2C5680u;
        z ^= (z << 15) & 0xEFC60000u;
        return z ^ (z >> 18);
    }
    // 24 random bits over 2^24 - 1: every float step of [0, 1], both ends included.
    float Unit() { return static_cast<float>((*this)() >> 8) / 16777215.0f; }
};
} // namespace detail

class Random {
public:
    // minInclusive when maxExclusive <= minInclusive.
    static int32_t Range(int32_t minInclusive, int32_t maxExclusive);
    static float value();
    static void InitState(uint32_t seed);

    // Many draws under one lock, for code that takes dozens in a row (a break's pieces): the same
    // numbers in the same order as as many calls of value(). Only arithmetic may run while one is
    // alive: any other draw from this generator waits for it to end (on its own thread, for ever).
    class Draws {
    public:
        Draws();
        ~Draws();
        Draws(const Draws&) = delete;
        Draws& operator=(const Draws&) = delete;
        float value() { return words_->Unit(); }

    private:
        void* state_;
        detail::MtWords* words_;
    };

    // 32 bits from the system's entropy source, for ids.
    static uint32_t EntropyWord();
    // A new random GUID (version 4) in lower-case hexadecimal from EntropyWord: 32 digits, or with
    // `hyphens` its 36-character form in groups of 8-4-4-4-12.
    static std::string NewGuid(bool hyphens);
};

} // namespace engine
