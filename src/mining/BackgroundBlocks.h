#pragma once
// The count of the blocks a player with the hopper collects while the game is closed: the passive
// hit's damage over the time away, spent on blocks drawn by the biome's weights. It runs on a
// worker thread from a job the main thread fills (Biome::BackgroundBlocks), so it reads nothing
// live: not the biome's list, not its block in front, not the shared generator.
#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

#include "mining/Biome.h"

// Everything one count needs, copied on the main thread.
struct BackgroundBlockJob {
    BiomeDrawTable table;             // kinds, weights, stored total and the worker's seed
    std::vector<double> baseHealth;   // the cost of each row of the table
    double budget = 0.0;              // damage to spend: effective seconds x the passive hit
};

class BackgroundBlocks {
public:
    // The walk draws block by block up to this many draws; what is left of the budget then is paid
    // at once by the weights and the mean cost of a draw, so a very long absence costs no more
    // than this (the expected counts are the same).
    static constexpr int64_t kExactDraws = 100'000;
    // A collection still running this long after it started hands over what it counted.
    static constexpr float kWatchdogSeconds = 5.0f;

    // Counts by kind in the order each kind was first counted; nothing when no block was
    // collected. `expired` (set by the main thread's watchdog) ends the walk at the next draw.
    static std::optional<BlockCounts> Count(const BackgroundBlockJob& job, const std::atomic<bool>& expired,
                                            int64_t exactDraws = kExactDraws);
};
