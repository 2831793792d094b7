#pragma once
// The tally of the blocks broken while it listens to the mining field, each counted at the yield of
// its break's moment, and shown as kill-feed lines. It stops listening when its owner goes.
#include "mining/BlockLevelManager.h"
#include "powers/FieldListener.h"

class BreakTally {
public:
    // Listens to the field in play from now on (or no more); listening again is not counting twice.
    void Listen(bool on);
    void Track(BlockIndex block);
    // One kill-feed line per kind tallied, then an empty tally.
    void ShowAndClear();

    BlockLevelManager::BlockCounts counts;

private:
    FieldListener<BlockIndex> breaks_{&BlockLevelManager::OnBlockBreak};
};
