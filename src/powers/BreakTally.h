#pragma once
// The tally of the blocks broken while it listens to the mining field, each counted at the yield of
// its break's moment, and shown as kill-feed lines. Its owner stops it listening when destroyed.
#include "engine/Object.h"
#include "mining/BlockLevelManager.h"

class BreakTally {
public:
    BreakTally() = default;
    BreakTally(const BreakTally&) = delete;
    BreakTally& operator=(const BreakTally&) = delete;
    ~BreakTally() { Listen(false); }

    // Listens to the field in play from now on (or no more); listening again is not counting twice.
    void Listen(bool on);
    void Track(BlockIndex block);
    // One kill-feed line per kind tallied, then an empty tally.
    void ShowAndClear();

    BlockLevelManager::BlockCounts counts;

private:
    engine::Handle<BlockLevelManager> listened_;
};
