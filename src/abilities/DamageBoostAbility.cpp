/*
 * Ties a stat boost to the ability's state changes. ActivateAbility lets the base class decide
 * whether the activation goes ahead, applies the boost table and then subscribes
 * RemoveBoostedStat, which takes the same table off, unsubscribes itself and resets the HUD
 * colour. The destructor unsubscribes too, so the event keeps no delegate to a destroyed potion.
 */
#include "abilities/DamageBoostAbility.h"

#include "abilities/AbilityTables.h"
#include "abilities/AbilityEffects.h"
#include "core/AudioManager.h"
#include "engine/Audio.h"
#include "engine/Resources.h"
#include "state/GameDataSettings.h"
#include "ui/GUI_pointsHUD.h"

using namespace ability_tables;

DamageBoostAbility::DamageBoostAbility(int32_t baseCoolDownInSeconds) : Ability(baseCoolDownInSeconds) {
    Describe(AbilityType::PotionOfStrength, ::Rarity::Rare, 16);
    // Rows 17 to 21 serve the levels that artifacts and the Buffer add.
    FillLevelTable({{AbilityStatType::DamagePercent, Steps(21, 5, 5)}}, Join({kCards15, {48000, 24000, 24000, 24000, 24000, 48000}}));
    bCanScaleWithArtifacts = true;
    MaxBoostedScalingTable = {{AbilityStatType::DamagePercent, 135}};
    BaseDuration = 30;
    Duration = 30;
}

namespace {
constexpr ability_effects::StatBoost kDamageBoostAbilityBoosts[] = {{AbilityStatType::DamagePercent, Stat::ActiveDamage}};
engine::Delegate<void(Ability::AbilityState, Ability::AbilityState)> EndHandler(DamageBoostAbility* p) {
    return {p, &DamageBoostAbility::RemoveBoostedStat};
}
} // namespace

DamageBoostAbility::~DamageBoostAbility() { OnAbilityStateChange.Remove(EndHandler(this)); }

bool DamageBoostAbility::ActivateAbility() {
    if (!Ability::ActivateAbility()) return false;
    ability_effects::ApplyBoosts(*this, kDamageBoostAbilityBoosts);
    // Remove before Add leaves one subscription even if the potion is activated again before its
    // handler has run.
    OnAbilityStateChange.Remove(EndHandler(this));
    OnAbilityStateChange.Add(EndHandler(this));
    ability_effects::Spawn("Abilities/PotionStrength/PotionStrength");
    if (GameData::gfxQualitySetting > 0) ability_effects::Spawn("Abilities/PotionStrength/StrengthEffect", Duration);
    // The clip is kept after the first successful load. If the load fails, this activation goes on
    // without the sound and the next one tries again.
    if (!m_powerUpEffect) m_powerUpEffect = engine::Resources::Load<engine::AudioClip>("Audio/PotionOfStrength/PotionOfStrengthEffect");
    if (m_powerUpEffect) AudioManager::Play(m_powerUpEffect, 2.0f);
    GUI_pointsHUD::SetColor({1, 0.15f, 0.15f, 1});
    return true;
}

void DamageBoostAbility::RemoveBoostedStat(AbilityState oldState, AbilityState newState) {
    // Leaving InUse for whatever other state passes, while a change that starts elsewhere or stays
    // in InUse leaves the boost alone.
    if (oldState != AbilityState::InUse || newState == AbilityState::InUse) return;
    ability_effects::RemoveBoosts(*this, kDamageBoostAbilityBoosts);
    OnAbilityStateChange.Remove(EndHandler(this));
    GUI_pointsHUD::ResetColor();
}
