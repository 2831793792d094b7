/*
 * Adds each break's current yield to its block kind's count through a capped sum, and empties the
 * counts once the kill feed has them.
 */
#include "powers/BreakTally.h"

void BreakTally::Listen(bool on) {
    if (on) breaks_.Start(engine::Delegate<void(BlockIndex)>(this, &BreakTally::Track));
    else breaks_.Stop();
}

void BreakTally::Track(BlockIndex block) {
    int32_t& count = counts[block];
    count = BlockLevelManager::AddCapped(count, BlockLevelManager::CurrentYield());
}

void BreakTally::ShowAndClear() {
    BlockLevelManager::TriggerKillFeed(counts);
    counts.clear();
}
