/*
 * Applies the boost at activation, with sound and effects around it, and takes it back when the
 * state event reports that the in-use time is over. The HUD's big text is a static flag shared
 * with the pickaxe power, so ending the potion clears it only while that power is not active.
 */
#include "abilities/PPSBoostAbility.h"

#include "abilities/AbilityTables.h"
#include "abilities/AbilityEffects.h"
#include "core/AudioManager.h"
#include "engine/Audio.h"
#include "engine/Resources.h"
#include "pickaxes/PickaxePowerController.h"
#include "ui/UIPickCount.h"

using namespace ability_tables;

PPSBoostAbility::PPSBoostAbility(int32_t baseCoolDownInSeconds) : Ability(baseCoolDownInSeconds) {
    Describe(AbilityType::PPSBoostPotion, ::Rarity::Rare, 16);
    // Rows 17 to 21 serve the levels that artifacts and the Buffer add.
    FillLevelTable({{AbilityStatType::PPSBoostPercent, Steps(21, 5, 5)}}, Join({kCards15, {48000, 24000, 24000, 24000, 24000, 48000}}));
    bCanScaleWithArtifacts = true;
    MaxBoostedScalingTable = {{AbilityStatType::PPSBoostPercent, 135}};
    BaseDuration = 30;
    Duration = 30;
}

namespace {
// One list serves both applying and removing, which keeps the two in step.
constexpr ability_effects::StatBoost kPPSBoostAbilityBoosts[] = {{AbilityStatType::PPSBoostPercent, Stat::OverallPPSPercent}};
engine::Delegate<void(Ability::AbilityState, Ability::AbilityState)> EndHandler(PPSBoostAbility* p) {
    return {p, &PPSBoostAbility::RemoveBoostedStat};
}
} // namespace

PPSBoostAbility::~PPSBoostAbility() { OnAbilityStateChange.Remove(EndHandler(this)); }

bool PPSBoostAbility::ActivateAbility() {
    if (!Ability::ActivateAbility()) return false;
    ability_effects::ApplyBoosts(*this, kPPSBoostAbilityBoosts);
    // Remove before Add leaves exactly one registration after repeated uses.
    OnAbilityStateChange.Remove(EndHandler(this));
    OnAbilityStateChange.Add(EndHandler(this));
    ability_effects::Spawn("Abilities/PotionPPS/PotionPPS");
    ability_effects::Spawn("Abilities/PotionPPS/PPSBoostEffect", Duration);
    // Loaded on first use and kept for later ones; if the load yields nothing, the potion works
    // silently and the next use tries again.
    if (!m_powerUpEffect) m_powerUpEffect = engine::Resources::Load<engine::AudioClip>("Audio/PPSPotion/PotionBoost");
    if (m_powerUpEffect) AudioManager::Play(m_powerUpEffect, 2.0f);
    // The delayed call captures nothing, so it does not depend on this object still being there.
    ability_effects::Later(2.0f, [] { UIPickCount::PPSMulitplierEnabled = true; });
    return true;
}

void PPSBoostAbility::RemoveBoostedStat(AbilityState oldState, AbilityState newState) {
    // Changes that do not leave InUse, such as the start itself, pass through untouched.
    if (oldState != AbilityState::InUse || newState == AbilityState::InUse) return;
    ability_effects::RemoveBoosts(*this, kPPSBoostAbilityBoosts);
    OnAbilityStateChange.Remove(EndHandler(this));
    // The running pickaxe power keeps the big text on.
    if (PickaxePowerController::CurrentPowerState() != PickaxePowerController::PowerState::Active)
        UIPickCount::PPSMulitplierEnabled = false;
}
