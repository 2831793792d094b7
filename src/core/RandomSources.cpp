#include "core/RandomSources.h"

#include <optional>
#include <string_view>

#include "core/Common.h"
#include "core/ResourceManager.h"
#include "engine/Random.h"

namespace {

struct SeedState {
    std::optional<uint64_t> runSeed;
    uint64_t workers = 0;
};

SeedState& State() {
    static SeedState s;
    return s;
}

// SplitMix64: spreads nearby seeds (1, 2, 3...) into unrelated streams.
uint64_t Mix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// FNV-1a of the stream's name: each generator keeps its stream when others are added.
uint64_t StreamSeed(std::string_view stream, uint64_t index = 0) {
    uint64_t h = 0xCBF29CE484222325ull;
    for (char c : stream) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
    return Mix(RandomSources::RunSeed() ^ Mix(h + index));
}

uint32_t Low32(uint64_t x) { return static_cast<uint32_t>(x & 0xFFFFFFFFu); }

} // namespace

void RandomSources::Seed(uint64_t seed) {
    State().runSeed = seed;
    Reset();
}

void RandomSources::Reset() {
    State().workers = 0;
    ResourceManager::rand.Seed(Low32(StreamSeed("ResourceManager.rand")));
    engine::Random::InitState(Low32(StreamSeed("engine.Random")));
    Brelvox::Common::SeedGenerator(StreamSeed("Brelvox.Common"));
}

uint64_t RandomSources::RunSeed() {
    auto& s = State();
    if (!s.runSeed)
        s.runSeed = (static_cast<uint64_t>(engine::Random::EntropyWord()) << 32) | engine::Random::EntropyWord();
    return *s.runSeed;
}

uint32_t RandomSources::WorkerSeed() { return Low32(StreamSeed("worker", ++State().workers)); }
