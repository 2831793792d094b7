/*
 * Spawns shards on a repeating timer while the pickaxe power is active, and each shard's callback
 * lengthens that power. The state event starts and stops the timer, and shardCount limits the
 * shards of one activation.
 */
#include "mining/MachineOfFrostSpawner.h"

#include "bosses/BossControllerNew.h"
#include "core/TimerController.h"
#include "mining/MythicalBlockController.h"
#include "mining/MythicalMachineTemplates.h"
#include "pickaxes/PickaxePowerController.h"

using namespace engine;
using PowerState = PickaxePowerController::PowerState;

namespace {
// Add and Remove both build the delegate here, so that the removal matches what was added.
auto StateHandler(MachineOfFrostSpawner* s) {
    return Delegate<void(PowerState)>(s, &MachineOfFrostSpawner::checkPowerState);
}
} // namespace

void MachineOfFrostSpawner::Start() {
    PickaxePowerController::PickaxePowerEvent.Remove(StateHandler(this));
    PickaxePowerController::PickaxePowerEvent.Add(StateHandler(this));
}

void MachineOfFrostSpawner::OnDestroy() {
    PickaxePowerController::PickaxePowerEvent.Remove(StateHandler(this));
    // The timer holds a callback into this object and must stop before the object goes.
    TimerController::StopAndUnsubscribe(kTimer, Action(this, &MachineOfFrostSpawner::SpawnChildShard));
}

void MachineOfFrostSpawner::checkPowerState(PowerState pState) {
    const Action spawn(this, &MachineOfFrostSpawner::SpawnChildShard);
    if (pState == PowerState::Active) {
        TimerController::AddStartTimer(kTimer, 1.0f, 8.0f, true, spawn);
    } else if (pState == PowerState::End) {
        // The count restarts only when the power ends, so ticks skipped during a boss keep it.
        shardCount = 0;
        TimerController::StopAndUnsubscribe(kTimer, spawn);
    }
}

int32_t MachineOfFrostSpawner::getMaxShards() const {
    return MinShardToSummon + MythicalBlockController::GetLevel(MythicalPPSItemType::MythicalMachineOfFrost);
}

void MachineOfFrostSpawner::SpawnChildShard() {
    // Strictly greater: one activation spawns up to 6 + level shards.
    if (shardCount > getMaxShards() || PickaxePowerController::CurrentPowerState() != PowerState::Active ||
        BossControllerNew::BossActive)
        return;
    // A shard that could not be placed does not use up the allowance.
    if (MythicalMachineTemplates::PlaceShard(shardChildObject, Action(this, &MachineOfFrostSpawner::onDestroyChildCallback)))
        ++shardCount;
}

void MachineOfFrostSpawner::onDestroyChildCallback() { PickaxePowerController::BoostActiveDuration(DurationIncreasePerShard); }
