// The abilities' members of the save record, both ways side by side, and their share of the time
// away.
#include "abilities/AbilitiesSave.h"

#include <vector>

#include "abilities/Ability.h"
#include "abilities/AbilityController.h"
#include "abilities/BoostController.h"
#include "abilities/BucketAbility.h"
#include "abilities/SkillController.h"
#include "abilities/StatusEffectController.h"
#include "abilities/TeleportAbility.h"
#include "engine/Log.h"
#include "mining/BiomeController.h"
#include "save/EncryptPrefs.h"
#include "save/SavedValues.h"

void AbilitiesSave::Capture(EncryptPrefs& r) {
    // Each slot's ability and cooldown (None and 0 when empty); the last ability used only when
    // there is one. A save before the main scene applies a load writes what was loaded.
    if (const AbilityController::PendingLoad* waiting = AbilityController::WaitingLoad()) {
        r.AbilityContainers = waiting->containers;
        r.AbilitiesEquipped = waiting->equipped;
        r.AbilityCooldowns = waiting->cooldowns;
        r.LastAbilityUsed = waiting->lastAbilityUsed;
        r.AbilityAdditionalSlots = waiting->slots;
        r.BucketState = waiting->bucketState;
        r.AnvilStackCount = waiting->anvilStack;
    } else {
        r.AbilityContainers = AbilityController::SerializeAbilityContainers();
        std::vector<AbilityType> equipped;
        std::vector<int32_t> cooldowns;
        for (const Ability* a : AbilityController::AbilitiesEquipped) {
            equipped.push_back(a ? a->CurrentAbility : AbilityType::None);
            cooldowns.push_back(a ? a->CoolDown : 0);
        }
        r.AbilitiesEquipped = std::move(equipped);
        r.AbilityCooldowns = std::move(cooldowns);
        if (const Ability* last = AbilityController::LastAbilityUsed) r.LastAbilityUsed = last->CurrentAbility;
        r.AbilityAdditionalSlots = AbilityController::SerializeAbilitySlots();
        if (const auto* bucket = AbilityController::GetAbility<BucketAbility>(AbilityType::Bucket))
            r.BucketState = bucket->CurrentBucketState();
        if (const Ability* anvil = AbilityController::GetAbility(AbilityType::LightningStrike))
            r.AnvilStackCount = anvil->StackableUsageLevel();
    }
    r.StatusEffects = StatusEffectsForSaving(StatusEffectController::Serialize());
    r.teleportReturnBiome = TeleportAbility::ReturnBiome ? engine::EnumToInt(*TeleportAbility::ReturnBiome) : -1;
}

void AbilitiesSave::Restore(const EncryptPrefs& r, HookPhase phase) {
    if (phase != HookPhase::After) return;
    AbilityController::PrepDeserialize(saved::ListOr(r.AbilityContainers), saved::ListOr(r.AbilitiesEquipped),
                                       saved::ListOr(r.AbilityCooldowns), r.LastAbilityUsed, saved::ListOr(r.AbilityAdditionalSlots),
                                       r.BucketState, r.AnvilStackCount);
    AbilityController::UpdateUsageStatsForAbility(AbilityType::EnchantSpell, r.spellUsageCounter);
    AbilityController::UpdateUsageStatsForAbility(AbilityType::CritChancePotion, r.potionUsageCounter);
    AbilityController::UpdateUsageStatsForAbility(AbilityType::TNT, r.tntUsageCounter);
    AbilityController::UpdateUsageStatsForAbility(AbilityType::Drill, r.drillUsageCounter);
    StatusEffectController::Deserialize(StatusEffectsFromSave(saved::ListOr(r.StatusEffects)));
    TeleportAbility::ReturnBiome.reset();
    if (r.teleportReturnBiome == -1) return;
    // A teleport was under way: the player goes back when play starts (ResumeTimers).
    const std::optional<Biomes> back = engine::EnumFromInt<Biomes>(r.teleportReturnBiome);
    if (back && !BiomeController::IsBiomeSpecialNonCannon(*back)) TeleportAbility::ReturnBiome = back;
    else engine::Debug::LogWarning("The saved teleport returns to no biome " + std::to_string(r.teleportReturnBiome) + "; it is left out");
}

void AbilitiesSave::ResumeTimers(const engine::DateTime& lastSave) {
    AbilityController::UpdateCoolDownTimers(lastSave);
    StatusEffectController::UpdateStatusEffectDurations(lastSave);
    BoostController::UpdateTimerFromResume(lastSave);
    // A game that stopped mid-teleport does not leave the player in the special biome.
    if (const std::optional<Biomes> back = TeleportAbility::ReturnBiome) {
        TeleportAbility::ReturnBiome.reset();
        BiomeController::SetBiome(*back, false, false, false);
    }
}

void AbilitiesSave::ResetNewGame(HookPhase phase) {
    if (phase == HookPhase::Before) {
        for (Ability* a : AbilityController::AbilitiesEquipped) {
            if (!a) continue;
            a->SetLevel(0);
            a->SetCoolDown(0);
        }
        return;
    }
    AbilityController::ResetAll();
    StatusEffectController::ResetData();
    TeleportAbility::ReturnBiome.reset();
    // From the blank skill levels and points of the new game.
    SkillController::RefreshSkillPointCost();
}
