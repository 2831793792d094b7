#include "powers/BreakTally.h"

#include "engine/Delegate.h"

void BreakTally::Listen(bool on) {
    const engine::Delegate<void(BlockIndex)> handler(this, &BreakTally::Track);
    if (BlockLevelManager* old = listened_.get()) old->OnBlockBreak.Remove(handler);
    listened_ = {};
    if (!on) return;
    if (BlockLevelManager* field = BlockLevelManager::Instance.get()) {
        field->OnBlockBreak.Add(handler);
        listened_ = engine::Handle<BlockLevelManager>(field);
    }
}

void BreakTally::Track(BlockIndex block) {
    int32_t& count = counts[block];
    count = BlockLevelManager::AddCapped(count, BlockLevelManager::CurrentYield());
}

void BreakTally::ShowAndClear() {
    BlockLevelManager::TriggerKillFeed(counts);
    counts.clear();
}
