/*
 * Runs the aura in two steps: activation only flashes the screen and books StartAura for a second
 * later, and StartAura puts the boosts and effects in place. ApplyBoost also registers
 * RemoveBoostedStat on the state event, so leaving the in-use state takes back the damage modifier
 * and the number colour. The seconds taken off other cooldowns are not given back.
 */
#include "abilities/FrostAuraAbility.h"

#include <limits>

#include "abilities/AbilityTables.h"
#include "abilities/AbilityController.h"
#include "abilities/AbilityEffects.h"
#include "engine/LegacyArithmetic.h"
#include "fx/FadeGUI.h"
#include "state/StatController.h"
#include "ui/GUI_pointsHUD.h"

using namespace ability_tables;

FrostAuraAbility::FrostAuraAbility(int32_t baseCoolDownInSeconds) : Ability(baseCoolDownInSeconds) {
    Describe(AbilityType::FrostAura, ::Rarity::Legendary, 15);
    FillLevelTable({{AbilityStatType::Duration, Join<float>({{10, 13}, Steps(19, 15, 2)})},
                    {AbilityStatType::DamagePercent, std::vector<float>(21, std::numeric_limits<float>::infinity())},
                    {AbilityStatType::ReloadCoolDownSeconds, Steps(21, 30, 5)}},
                   Join({kCards15, Repeat(48000, 6)}));
}

namespace {
// Builds the same object-and-method pair on each call, which is how Remove finds what Add
// registered.
engine::Delegate<void(Ability::AbilityState, Ability::AbilityState)> EndHandler(FrostAuraAbility* f) {
    return {f, &FrostAuraAbility::RemoveBoostedStat};
}
void WhiteFlash() { FadeGUI::FadeInWithHold(0.25f, 0.75f, engine::Color::White()); }
} // namespace

FrostAuraAbility::~FrostAuraAbility() { OnAbilityStateChange.Remove(EndHandler(this)); }

bool FrostAuraAbility::ActivateAbility() {
    if (!Ability::ActivateAbility()) return false;
    WhiteFlash();
    // The flash's 0.25 and 0.75 add up to this one second, so the aura starts as the flash
    // finishes.
    ability_effects::Later(1.0f, [this] { StartAura(); });
    return true;
}

void FrostAuraAbility::StartAura() {
    // The in-use time may have ended within that second (a new game's reset): no aura then.
    if (CurrentAbilityState() != AbilityState::InUse) return;
    ApplyBoost();
    const float left = Duration;
    ability_effects::Spawn(kAuraPath, left);
    ability_effects::Spawn(kFrostLayerPath, left);
    // The closing flash starts a second before the effects run out: with 10 s left, at 9 s.
    ability_effects::Later(left - 1.0f, WhiteFlash);
}

void FrostAuraAbility::ApplyBoost() {
    const AbilityLevelStruct row = GetAbilityStatsForCurrentLevel();
    if (auto it = row.AbilityStat.find(AbilityStatType::DamagePercent); it != row.AbilityStat.end())
        StatController::UpdatePlayerStat(Stat::ActiveDamage, AbilityType::FrostAura, it->second);
    if (auto it = row.AbilityStat.find(AbilityStatType::ReloadCoolDownSeconds); it != row.AbilityStat.end()) {
        const int32_t seconds = engine::legacy::TruncToInt32(it->second);
        for (int32_t i = 0; i < AbilityController::MAX_ABILITY_SLOTS; ++i) {
            Ability* inSlot = AbilityController::AbilitiesEquipped[static_cast<size_t>(i)];
            // Called from StartAura, the aura itself is in use at this point, so it never shortens
            // its own cooldown.
            if (!inSlot || inSlot->CurrentAbilityState() != AbilityState::OnCoolDown) continue;
            inSlot->ReduceCoolDownBySeconds(seconds);
            ability_effects::FlashReloadParticles(i);
        }
    }
    // Removing first keeps one registration however often the boost is applied.
    OnAbilityStateChange.Remove(EndHandler(this));
    OnAbilityStateChange.Add(EndHandler(this));
    GUI_pointsHUD::SetColor({0.35f, 0.65f, 1, 1});
}

void FrostAuraAbility::RemoveBoostedStat(AbilityState oldState, AbilityState newState) {
    // The event reports other state changes too; only the step out of InUse may undo the boost.
    if (oldState != AbilityState::InUse || newState == AbilityState::InUse) return;
    StatController::RemoveStatModifier(Stat::ActiveDamage, AbilityType::FrostAura);
    OnAbilityStateChange.Remove(EndHandler(this));
    GUI_pointsHUD::ResetColor();
}
