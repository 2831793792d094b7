/*
 * ActivateAbility finds the last used ability, spends this one, shortens the other's cooldown and
 * then plays the sound and the slot flash. The target is checked before the base activation, so a
 * refusal raises its message without using up the Reload.
 */
#include "abilities/ReloadAbility.h"

#include "abilities/AbilityTables.h"
#include "abilities/AbilityController.h"
#include "abilities/AbilityEffects.h"
#include "core/AudioManager.h"
#include "engine/Audio.h"
#include "engine/LegacyArithmetic.h"
#include "engine/Resources.h"

using namespace ability_tables;

ReloadAbility::ReloadAbility(int32_t baseCoolDownInSeconds) : Ability(baseCoolDownInSeconds) {
    Describe(AbilityType::Reload, ::Rarity::Rare, 15);
    FillLevelTable({{AbilityStatType::ReloadCoolDownSeconds, Steps(15, 40, 20)}},
                   {1, 2, 4, 10, 20, 40, 100, 200, 400, 800, 1600, 3000, 6000, 12000, 24000});
    bCanScaleWithArtifacts = true;
    MaxBoostedScalingTable = {{AbilityStatType::ReloadCoolDownSeconds, 400}};
    BaseDuration = 0.25f;
    Duration = 0.25f;
}

bool ReloadAbility::ActivateAbility() {
    Ability* target = AbilityController::LastAbilityUsed;
    if (!target || target->CurrentAbilityState() != AbilityState::OnCoolDown) {
        RaiseFailureEvent("ABILITY/ABILITY_RELOAD_NO_TARGET");
        return false;
    }
    if (!Ability::ActivateAbility()) return false;
    // A row without this stat cuts nothing, yet the ability still counts as used and the effect
    // plays.
    const AbilityLevelStruct row = GetAbilityStatsForCurrentLevel();
    if (auto it = row.AbilityStat.find(AbilityStatType::ReloadCoolDownSeconds); it != row.AbilityStat.end())
        target->ReduceCoolDownBySeconds(engine::legacy::TruncToInt32(it->second));
    SetReloadParticleEffect(*target);
    return true;
}

void ReloadAbility::SetReloadParticleEffect(const Ability& target) {
    // Loaded on first use and kept; after a failed load the sound is skipped and the next use
    // tries again.
    if (!m_ReloadAudioEffect) m_ReloadAudioEffect = engine::Resources::Load<engine::AudioClip>("Audio/ReloadAbility/ReloadAudioEffect");
    if (m_ReloadAudioEffect) AudioManager::Play(m_ReloadAudioEffect, 0.0f);
    for (int32_t i = 0; i < AbilityController::MAX_ABILITY_SLOTS; ++i) {
        const Ability* inSlot = AbilityController::AbilitiesEquipped[static_cast<size_t>(i)];
        // Slots are matched by ability type, so a target that is no longer equipped flashes
        // nothing.
        if (inSlot && inSlot->CurrentAbility == target.CurrentAbility) ability_effects::FlashReloadParticles(i);
    }
}
