#pragma once
// Every random generator of the game, seeded and reset in one place: the shared generator
// (ResourceManager::rand), the engine's cosmetic one (engine::Random) and the shuffle generator of
// Brelvox::Common. Each draws its own stream from the run's seed, so a run started with the same
// seed (the program's --seed option) draws the same numbers. A worker never draws from these: it
// makes its own generator from a WorkerSeed taken on the main thread with its snapshot. Ids come
// from the system's entropy (engine::Random::EntropyWord), never from here.
#include <cstdint>

class RandomSources {
public:
    // Fixes the run's seed and restarts every generator from it.
    static void Seed(uint64_t seed);
    // Restarts every generator from the run's seed (drawn from entropy once, when none was set):
    // part of putting the whole game state back to its start.
    static void Reset();
    static uint64_t RunSeed();
    // The seed of the next worker's own generator; main thread only (an order of workers that is
    // the same from run to run gives the same seeds).
    static uint32_t WorkerSeed();
};
