/*
 * Waits for the meter to report the one state set on this component, then breaks blocks one at a
 * time from a coroutine. Start and OnDestroy pair the subscription, so the static event does not
 * keep a delegate to a destroyed object.
 */
#include "pickaxes/PickaxePowerBlockExplosionScript.h"

#include "engine/Delegate.h"
#include "mining/BlockLevelManager.h"
#include "pickaxes/PickaxePowerController.h"

using PPC = PickaxePowerController;

void PickaxePowerBlockExplosionScript::Start() {
    PPC::PickaxePowerEvent.Add(engine::Delegate<void(PPC::PowerState)>(this, &PickaxePowerBlockExplosionScript::OnPowerState));
}

void PickaxePowerBlockExplosionScript::OnDestroy() {
    PPC::PickaxePowerEvent.Remove(engine::Delegate<void(PPC::PowerState)>(this, &PickaxePowerBlockExplosionScript::OnPowerState));
}

void PickaxePowerBlockExplosionScript::OnPowerState(PPC::PowerState state) {
    if (state == PowerState) StartCoroutine(Explode());
}

engine::Routine PickaxePowerBlockExplosionScript::Explode() {
    co_await engine::WaitForSeconds{secondsToWaitBeforeExplosion};
    // Read once, so the start, the hits and the stop of the tracking share one tag.
    const std::string tag = Tag();
    // The field is looked up at every step: a scene change may take it away meanwhile.
    if (BlockLevelManager* field = BlockLevelManager::Instance.get()) field->StartBlockKillFeedTracking(tag);
    for (int32_t i = 0; i < BlocksToExplode; ++i) {
        if (BlockLevelManager* field = BlockLevelManager::Instance.get()) field->BlockLevelHit(-1.0, false, tag);
        // The last hit is followed by this wait too: 40 blocks take about 1 s before the tracking
        // stops.
        co_await engine::WaitForSeconds{kSecondsBetweenBlocks};
    }
    if (BlockLevelManager* field = BlockLevelManager::Instance.get()) field->StopBlockKillFeedTracking(tag);
}
