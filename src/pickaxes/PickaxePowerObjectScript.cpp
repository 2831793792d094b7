#include "pickaxes/PickaxePowerObjectScript.h"

#include <limits>

#include "pickaxes/PickaxePowerController.h"
#include "pickaxes/PickaxePowers.h"
#include "state/StatController.h"

using PS = PickaxePowerController::PowerState;

void PickaxePowerObjectScript::Start() {
    PickaxePowerController::PickaxePowerDurationChangeEvent.Add(engine::Action(this, &PickaxePowerObjectScript::UpdateBaseDuration));
    PickaxePowerController::PickaxePowerEvent.Add(
        engine::Delegate<void(PS)>(this, &PickaxePowerObjectScript::SetInstantBlockBreak));
    PickaxePowerController::ResetProgressionAndPower();
    UpdateBaseDuration();
    PickaxePowerController::SetInstantBlockBreakSetting(instantBlockBreak);
}

void PickaxePowerObjectScript::OnDestroy() {
    PickaxePowerController::PickaxePowerDurationChangeEvent.Remove(engine::Action(this, &PickaxePowerObjectScript::UpdateBaseDuration));
    PickaxePowerController::PickaxePowerEvent.Remove(
        engine::Delegate<void(PS)>(this, &PickaxePowerObjectScript::SetInstantBlockBreak));
    // A model swapped away mid-power takes its one-hit breaks and its boost with it: the next
    // model's power may not break instantly, and would never take them off.
    if (PickaxePowerController::IsActive) SetInstantBlockBreak(PS::End);
}

void PickaxePowerObjectScript::UpdateBaseDuration() { PickaxePowerController::SetBaseDuration(DurationInSeconds); }

void PickaxePowerObjectScript::SetInstantBlockBreak(PS state) {
    if (!instantBlockBreak) return;
    if (state == PS::Active) {
        // Infinite percent of active damage: every tap breaks the block.
        StatController::UpdatePlayerStat(Stat::ActiveDamage, PickaxePowers::OnFire, std::numeric_limits<float>::infinity());
        StatController::UpdatePlayerStat(Stat::TempPPSBoostPercent, PickaxePowers::PPSMultiplier, 400.0f);
    } else if (state == PS::End) {
        StatController::RemoveStatModifier(Stat::ActiveDamage, PickaxePowers::OnFire);
        StatController::RemoveStatModifier(Stat::TempPPSBoostPercent, PickaxePowers::PPSMultiplier);
    }
}
