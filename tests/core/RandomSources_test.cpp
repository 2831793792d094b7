/*
 * Checks that one seed governs several independent random generators. RandomSources::Seed restarts
 * each of them, Reset goes back to the start of the last seed, and WorkerSeed hands out seeds for
 * private generators. The generators are static and shared by the whole process, so each test
 * seeds them before it draws, and compares sequences drawn after equal seeds.
 */
#include "core/RandomSources.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/Common.h"
#include "core/ResourceManager.h"
#include "engine/Random.h"

namespace {

struct Source {
    const char* name;
    std::function<double()> draw;
};

// One table for both the generator under test and the others, so an entry can be recognised by its
// address in the loop below.
const Source kSources[] = {
    {"ResourceManager.rand", [] { return ResourceManager::rand.NextDouble(); }},
    {"engine.Random", [] { return static_cast<double>(engine::Random::value()); }},
    {"Brelvox.Common", [] { return Brelvox::Common::NextDouble(); }},
};

// Several draws are compared, not one, so that two streams agreeing by chance is very unlikely.
std::vector<double> Draws(const Source& s, int n = 8) {
    std::vector<double> out;
    for (int i = 0; i < n; ++i) out.push_back(s.draw());
    return out;
}

} // namespace

TEST(RandomSources, OneSeedRestartsEveryGeneratorOnItsOwnStream) {
    for (const Source& s : kSources) {
        SCOPED_TRACE(s.name);
        RandomSources::Seed(42);
        const std::vector<double> first = Draws(s);
        RandomSources::Seed(42);
        EXPECT_EQ(Draws(s), first);
        // Reset goes back to the start of the same seed, whatever was drawn since.
        for (const Source& other : kSources) Draws(other, 3);
        RandomSources::Reset();
        EXPECT_EQ(Draws(s), first);
        // The other generators' draws do not move this one.
        RandomSources::Seed(42);
        for (const Source& other : kSources)
            if (&other != &s) Draws(other, 5);
        EXPECT_EQ(Draws(s), first);
        RandomSources::Seed(43);
        EXPECT_NE(Draws(s), first);
    }
    // The last seed set by the loop is the one reported.
    EXPECT_EQ(RandomSources::RunSeed(), 43u);
}

TEST(RandomSources, AWorkerDrawsFromItsOwnGeneratorWithoutMovingTheShared) {
    RandomSources::Seed(7);
    // The first pass records the reference: the shared generator's first number and the first two
    // worker seeds that follow seed 7.
    const int32_t shared = ResourceManager::rand.Next(1000000);
    const uint32_t firstWorker = RandomSources::WorkerSeed();
    const uint32_t secondWorker = RandomSources::WorkerSeed();
    EXPECT_NE(firstWorker, secondWorker);

    RandomSources::Seed(7);
    // In the second pass the worker is made and drawn from before the shared generator is touched,
    // so any leak between them would change the number compared below.
    ResourceManager::LockedRandom worker(RandomSources::WorkerSeed());
    for (int i = 0; i < 100; ++i) worker.Next(1000);
    EXPECT_EQ(ResourceManager::rand.Next(1000000), shared) << "the worker's draws left the shared stream alone";
    // One worker seed was taken in this pass, so the next must equal the second of the first pass.
    EXPECT_EQ(RandomSources::WorkerSeed(), secondWorker) << "worker seeds follow the seed too";
}
