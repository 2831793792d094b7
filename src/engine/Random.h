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
        float value();

    private:
        void* state_;
    };

    // 32 bits from the system's entropy source, for ids.
    static uint32_t EntropyWord();
    // A new random GUID (version 4) in lower-case hexadecimal from EntropyWord: 32 digits, or with
    // `hyphens` its 36-character form in groups of 8-4-4-4-12.
    static std::string NewGuid(bool hyphens);
};

} // namespace engine
