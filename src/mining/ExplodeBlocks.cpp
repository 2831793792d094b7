/*
 * Runs the explosion as a coroutine that hits the field's block, while the field's break event
 * feeds the tally shown at the end.
 */
#include "mining/ExplodeBlocks.h"

#include "mining/BlockLevelManager.h"

void ExplodeBlocks::Start() { StartCoroutine(Explode()); }

void ExplodeBlocks::OnDestroy() {
    // Destruction can come in mid-run, before the coroutine has removed the handler itself.
    if (field_) field_->OnBlockBreak.Remove({this, &ExplodeBlocks::CountBreak});
}

engine::Routine ExplodeBlocks::Explode() {
    co_await engine::WaitForSeconds{DelayExplodeSeconds};
    m_blocksBroken.clear();
    field_ = BlockLevelManager::Instance.get();
    if (field_) {
        field_->OnBlockBreak.Remove({this, &ExplodeBlocks::CountBreak});
        field_->OnBlockBreak.Add({this, &ExplodeBlocks::CountBreak});
    }
    for (int32_t i = 0; i < BlocksToBreak; ++i) {
        // The field may go away during a wait, so the handle is tested again each round.
        if (field_) field_->BlockLevelHit(-1.0, true, "");
        co_await engine::WaitForSeconds{delayBetweenBreaks};
    }
    BlockLevelManager::TriggerKillFeed(m_blocksBroken);
    if (field_) field_->OnBlockBreak.Remove({this, &ExplodeBlocks::CountBreak});
}

void ExplodeBlocks::CountBreak(BlockIndex block) {
    int32_t& count = m_blocksBroken[block];
    // Adds the yield rather than 1: two breaks of a kind at a yield of 3 count 6.
    count = BlockLevelManager::AddCapped(count, BlockLevelManager::CurrentYield());
}
