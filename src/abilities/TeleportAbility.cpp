/*
 * Moves the player to a drawn biome and back, driven by callbacks. ActivateAbility spawns the
 * flash, whose callback StartEffect notes the current biome and schedules delayStart, which makes
 * the switch. Two subscriptions then wait for the end: EndEffect, on the change from InUse to
 * OnCoolDown, flashes again and schedules the return, while EndTeleportAbility, on a biome change
 * to anywhere but the three special biomes, ends the trip without a return. InterruptedAbility
 * tells EndEffect which of the two it was.
 */
#include "abilities/TeleportAbility.h"

#include <string>

#include "abilities/AbilityTables.h"
#include "abilities/TeleportEffect.h"
#include "core/GameLogic.h"
#include "core/ResourceManager.h"
#include "engine/LegacyArithmetic.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "mining/BiomeController.h"
#include "state/StatController.h"

using namespace ability_tables;

namespace {
// Remove has to find a handler equal to the one added, so both calls build it here from the same
// object and method.
engine::Action BiomeHandler(TeleportAbility* t) { return {t, &TeleportAbility::EndTeleportAbility}; }
engine::Delegate<void(Ability::AbilityState, Ability::AbilityState)> StateHandler(TeleportAbility* t) {
    return {t, &TeleportAbility::EndEffect};
}
// Runs after a delay on the root object, or at once without one (a bare test world).
void Later(float seconds, std::function<void()> action) {
    if (GameLogic* root = GameLogic::Instance())
        root->StartCoroutineWithDelay(std::move(action), seconds);
    else
        action();
}
} // namespace

TeleportAbility::TeleportAbility(int32_t baseCoolDownInSeconds) : Ability(baseCoolDownInSeconds) {
    Describe(AbilityType::Teleport, ::Rarity::Legendary, 15);
    FillLevelTable({{AbilityStatType::Duration, Steps(15, 10, 3)}}, kCards15);
    bCanScaleWithArtifacts = true;
    MaxBoostedScalingTable = {{AbilityStatType::Duration, 80}};
    // Keep these in step with the test in EndTeleportAbility: a biome listed here but not there
    // would count as leaving as soon as the player arrives.
    for (Biomes b : {Biomes::Wasteland, Biomes::Sky, Biomes::RudaviduvOrav}) TeleportBiomes.push_back({.BiomeEnum = b});
}

TeleportAbility::~TeleportAbility() {
    // Both delegates hold a bare pointer to this ability, so they must be gone before it is.
    BiomeController::BiomeChange.Remove(BiomeHandler(this));
    OnAbilityStateChange.Remove(StateHandler(this));
}

void TeleportAbility::CreateEffect(bool withCallback, TeleportAbility* ability) {
    auto tmpl = engine::Resources::Load<engine::Template>(kEffectPath);
    engine::GameObject* go = tmpl ? engine::GameObject::Instantiate(*tmpl) : nullptr;
    auto* effect = go ? go->GetComponent<TeleportEffect>() : nullptr;
    if (!effect) {
        engine::Debug::LogError(std::string("Teleport: no template ") + kEffectPath);
        if (withCallback) ability->StartEffect();  // the trip does not hang on its looks
        return;
    }
    // TeleportEffect runs CallBack from its Start, so it has to be set before that.
    if (withCallback) effect->CallBack = engine::Action(ability, &TeleportAbility::StartEffect);
    engine::Object::Destroy(go, kEffectLifetime);
}

bool TeleportAbility::ActivateAbility() {
    if (!Ability::ActivateAbility()) return false;
    InterruptedAbility = false;
    CreateEffect(true, this);
    OnAbilityStateChange.Remove(StateHandler(this));
    OnAbilityStateChange.Add(StateHandler(this));
    return true;
}

void TeleportAbility::StartEffect() {
    const Biomes current = BiomeController::CurrentBiome().getBiomeType();
    LastBiomeLocation = BiomeController::IsBiomeSpecialNonCannon(current) ? Biomes::Plain : current;
    Later(kSwitchDelay, [this] { delayStart(); });  // the table's ability outlives the root object
}

void TeleportAbility::delayStart() {
    BiomeController::BiomeChange.Remove(BiomeHandler(this));
    BiomeController::BiomeChange.Add(BiomeHandler(this));
    ReturnBiome = LastBiomeLocation;
    BiomeController::SetBiome(GetRandomBiomeFromList(), false, true, false);
}

// Draws by cumulative weight. With the default weights 10, 10 and 10 the total is 30; a draw of 17
// is not below 10 and drops to 7, which is below the second 10, so Sky comes out. BiomeLuckWeight
// is 0 by default, so luck changes nothing until an entry sets it.
Biomes TeleportAbility::GetRandomBiomeFromList() {
    const float luck = StatController::CalculatedStats[Stat::Luck];
    int32_t total = 0;
    for (TeleportBiome& b : TeleportBiomes) {
        b.BiomeCurrentWeight = engine::legacy::TruncToInt32(b.BiomeBaseWeight + b.BiomeLuckWeight * luck);
        total += b.BiomeCurrentWeight;
    }
    int32_t r = ResourceManager::rand.Next(0, total);
    for (const TeleportBiome& b : TeleportBiomes) {
        if (r < b.BiomeCurrentWeight) return b.BiomeEnum;
        r -= b.BiomeCurrentWeight;
    }
    return Biomes::Wasteland;
}

void TeleportAbility::EndTeleportAbility() {
    const Biomes current = BiomeController::CurrentBiome().getBiomeType();
    if (current == Biomes::RudaviduvOrav || current == Biomes::Sky || current == Biomes::Wasteland) return;
    // Set before EndAbilityDuration, because the state change can call EndEffect, which would
    // otherwise schedule a return.
    InterruptedAbility = true;
    ReturnBiome.reset();  // the player has left by other means
    EndAbilityDuration();
    BiomeController::BiomeChange.Remove(BiomeHandler(this));
}

void TeleportAbility::EndEffect(AbilityState oldState, AbilityState newState) {
    if (oldState != AbilityState::InUse || newState != AbilityState::OnCoolDown) return;
    if (!InterruptedAbility) {
        CreateEffect(false, this);
        // Copied so that the delayed action neither touches this ability nor sees a later
        // LastBiomeLocation.
        const Biomes back = LastBiomeLocation;
        Later(kSwitchDelay, [back] {
            ReturnBiome.reset();
            BiomeController::SetBiome(back, false, false, false);
        });
    }
    OnAbilityStateChange.Remove(StateHandler(this));
}
