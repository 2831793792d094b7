/*
 * Forwards calls from scene components to BlockLevelManager, with one component using a named
 * timer and another a stat modifier. Both of those pair enabling with disabling, so the names and
 * keys they use must stay unchanged in between.
 */
#include "mining/BlockBreakHelper.h"

#include <limits>

#include "core/AudioManager.h"
#include "core/TimerController.h"
#include "mining/BlockLevelManager.h"
#include "state/StatController.h"

void BlockBreakHelper::BreakBlocks(int32_t quantity) {
    BlockLevelManager::BreakBlocks(quantity, 0.0f, ShouldUseKillFeed, "", ShouldOptimize);
}

// Renaming the scene object changes the name these breaks are reported under.
void BlockExplosionHelper::ExplodeBlocks(int32_t quantity) {
    BlockLevelManager::BreakBlocks(quantity, 0.0f, true, gameObject()->name(), false);
}

// ---- timed breaking ----

void AutoBlockBreakHelper::StartBreaking() {
    // Game seconds: the breaks slow down and stop with the time scale.
    TimerController::AddStartTimer(TimerName, DelayInSecondsBeforeStarting, IntervalInSeconds, false,
                                   {this, &AutoBlockBreakHelper::Tick});
}

void AutoBlockBreakHelper::StopBreaking() { TimerController::Stop(TimerName); }

// Stopping leaves the callback on the timer, so it must be taken off before this object is gone.
void AutoBlockBreakHelper::OnDestroy() { TimerController::UnsubscribeToTimer(TimerName, {this, &AutoBlockBreakHelper::Tick}); }

void AutoBlockBreakHelper::Tick() {
    AudioManager::Play(AudioClipToPlayForBreaking, 0.0f);
    BlockLevelManager::BreakBlocks(1, 0.0f, false, "", false);
}

// ---- instant breaking ----

void InstantBlockBreakHelper::OnEnable() {
    // Infinite damage outweighs any finite block health.
    StatController::UpdatePlayerStat(Stat::ActiveDamage, pickaxeEnumToUse, std::numeric_limits<float>::infinity());
}

void InstantBlockBreakHelper::OnDisable() { StatController::RemoveStatModifier(Stat::ActiveDamage, pickaxeEnumToUse); }
