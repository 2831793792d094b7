/*
 * Keeps a stack that grows with ability use and spends it when the anvil lands. CheckSlots, run on
 * equip and slot changes, decides whether uses are counted at all by adding or removing the use
 * handler. Activation only creates the anvil and hands it BreakBlocks as its callback; the stack
 * is read at the landing, so uses counted while the anvil falls still add to the strike.
 */
#include "abilities/LightningStrikeAbility.h"

#include <string>

#include "abilities/AbilityController.h"
#include "abilities/AbilityTables.h"
#include "abilities/MagicalAnvilEffect.h"
#include "engine/LegacyArithmetic.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "progression/Achievements.h"

using namespace ability_tables;

namespace {
engine::Delegate<void(Ability*, Ability*)> EquipHandler(LightningStrikeAbility* a) {
    return {a, &LightningStrikeAbility::CheckIfEquipped};
}
engine::Delegate<void(int32_t)> UseHandler(LightningStrikeAbility* a) {
    return {a, &LightningStrikeAbility::IncrementStackableUsageLevel};
}
engine::Delegate<void(const BlockLevelManager::BlockCounts&)> FeedHandler(LightningStrikeAbility* a) {
    return {a, &LightningStrikeAbility::ShowKillfeed};
}
} // namespace

LightningStrikeAbility::LightningStrikeAbility(int32_t baseCoolDownInSeconds) : Ability(baseCoolDownInSeconds) {
    Describe(AbilityType::LightningStrike, ::Rarity::Epic, 15, std::string(AbilityIconPathPrefix) + "Anvil");
    FillLevelTable({{AbilityStatType::StackAdder, Steps(20, 1, 1)}}, Join({kCards15, Repeat(24000, 5)}));
    IsStackableAbility = true;
    // Matches the value CheckSlots puts back while the anvil is not equipped.
    set_StackableUsageLevel(1);
    BaseDuration = 0.25f;
    AbilityController::OnAbilityChange.Add(EquipHandler(this));
    // A slot lost to a skill reset raises no equip change, but can take the anvil out of play too.
    AbilityController::OnAbilitySlotChange.Add(engine::Action(this, &LightningStrikeAbility::CheckSlots));
}

// The controller's events are static and outlive this object, and their delegates carry its raw
// pointer. The field may already be gone, hence the test.
LightningStrikeAbility::~LightningStrikeAbility() {
    AbilityController::OnAbilityChange.Remove(EquipHandler(this));
    AbilityController::OnAbilitySlotChange.Remove(engine::Action(this, &LightningStrikeAbility::CheckSlots));
    AbilityController::OnAbilityActivated.Remove(UseHandler(this));
    if (BlockLevelManager* field = BlockLevelManager::Instance.get()) field->OnMultiBlockBreak.Remove(FeedHandler(this));
}

bool LightningStrikeAbility::ActivateAbility() {
    if (!Ability::ActivateAbility()) return false;
    auto tmpl = engine::Resources::Load<engine::Template>(kTemplatePath);
    engine::GameObject* anvil = tmpl ? engine::GameObject::Instantiate(*tmpl) : nullptr;
    auto* effect = anvil ? anvil->GetComponent<MagicalAnvilEffect>() : nullptr;
    if (!effect) {
        engine::Debug::LogError(std::string("Anvil strike: no template ") + kTemplatePath);
        // The base class has already started the use, so this still reports success; with no anvil
        // to land, BreakBlocks is not called and the stack is kept.
        return true;
    }
    effect->AnimationEndCallback = engine::Action(this, &LightningStrikeAbility::BreakBlocks);
    return true;
}

void LightningStrikeAbility::CheckIfEquipped(Ability*, Ability*) { CheckSlots(); }

void LightningStrikeAbility::CheckSlots() {
    // Taken off before the search: a handler added again at each slot change would count one use
    // several times.
    AbilityController::OnAbilityActivated.Remove(UseHandler(this));
    bool equipped = false;
    // Bounded by the unlocked count as well as the array size, so an anvil left in a locked slot
    // does not count as equipped.
    for (int32_t i = 0; i < AbilityController::CurrentAbilitySlotsUnlocked && i < AbilityController::MAX_ABILITY_SLOTS; ++i)
        if (AbilityController::AbilitiesEquipped[static_cast<size_t>(i)] == this) equipped = true;
    if (equipped)
        AbilityController::OnAbilityActivated.Add(UseHandler(this));
    else
        set_StackableUsageLevel(1);
}

void LightningStrikeAbility::IncrementStackableUsageLevel(int32_t) {
    const int32_t adder = engine::legacy::TruncToInt32(GetAbilityStatTypeValue(AbilityStatType::StackAdder));
    // Added in 64 bits and then limited: a stack of 7 with an adder of 3 gives 10, while a sum
    // beyond the 32-bit range stops at its end instead of wrapping to a negative count.
    set_StackableUsageLevel(engine::legacy::SaturateToInt32(static_cast<int64_t>(StackableUsageLevel()) + adder));
}

void LightningStrikeAbility::BreakBlocks() {
    BlockLevelManager* field = BlockLevelManager::Instance.get();
    const int32_t stack = StackableUsageLevel();
    // Must come before the break: the handler is on the event only for the length of that call.
    if (field) field->OnMultiBlockBreak.Add(FeedHandler(this));
    BlockLevelManager::BreakBlocks(stack, kBreakDelay, false, "", true);
    // Goes by the stack asked for, from 1000 up, not by a count of blocks actually broken.
    if (stack > 999) Achievements::GetAchievement(Achievements::AcIds::Anvil1000Blocks, true);
    set_StackableUsageLevel(0);
    // The field raises its multi-break event only for more than nine blocks: a smaller strike
    // must not leave the handler to catch someone else's.
    if (field) field->OnMultiBlockBreak.Remove(FeedHandler(this));
}

void LightningStrikeAbility::ShowKillfeed(const BlockLevelManager::BlockCounts& blocksBroken) {
    // Comes off at the first event, so one strike shows at most one feed; the removal at the end
    // of BreakBlocks then finds nothing to do.
    if (BlockLevelManager* field = BlockLevelManager::Instance.get()) field->OnMultiBlockBreak.Remove(FeedHandler(this));
    BlockLevelManager::TriggerKillFeed(blocksBroken);
}
