/*
 * Turns one activation into a timed run of TNT throws. ActivateAbility reads the throw count from
 * the level's stat, fills the pool up to it and hands a copy of the pool to EnableTNTBlocks. That
 * coroutine runs on the game's root object and wakes one block after another; without a root
 * nothing is thrown.
 */
#include "abilities/TNTAbility.h"

#include <memory>

#include "abilities/AbilityTables.h"
#include "core/GameLogic.h"
#include "engine/LegacyArithmetic.h"
#include "engine/Log.h"
#include "engine/Resources.h"

using namespace ability_tables;

TNTAbility::TNTAbility(int32_t baseCoolDownInSeconds) : Ability(baseCoolDownInSeconds) {
    Describe(AbilityType::TNT, ::Rarity::Common, 16);
    FillLevelTable({{AbilityStatType::TNTThrow, Steps(21, 1, 2)}}, Join({kCards15, Repeat(48000, 6)}));
    BaseDuration = THROW_TIME;
}

bool TNTAbility::ActivateAbility() {
    if (!Ability::ActivateAbility()) return false;
    TotalTNTToThrow = engine::legacy::TruncToInt32(GetAbilityStatTypeValue(AbilityStatType::TNTThrow));
    auto tmpl = engine::Resources::Load<engine::Template>(kTemplatePath);
    if (!tmpl) {
        engine::Debug::LogError(std::string("TNT: no template ") + kTemplatePath);
        // The base activation has already gone through by now, so a missing template costs only
        // the throws.
        return true;
    }
    for (auto& entry : TNTBlocks)
        if (!entry) entry = engine::GameObject::Instantiate(*tmpl);
    while (static_cast<int32_t>(TNTBlocks.size()) < TotalTNTToThrow)
        TNTBlocks.emplace_back(engine::GameObject::Instantiate(*tmpl));
    if (GameLogic* root = GameLogic::Instance()) root->StartCoroutine(EnableTNTBlocks(TNTBlocks, TotalTNTToThrow));
    return true;
}

void TNTAbility::SetLevel(int32_t level) {
    Ability::SetLevel(level);
    BaseDuration = THROW_TIME;
}

// Both parameters live in the coroutine, so later growth of TNTBlocks does not disturb a running
// throw. A count of 3 wakes entries 0, 1 and 2 about 0, 0.25 and 0.5 s after the end of the frame.
engine::Routine TNTAbility::EnableTNTBlocks(std::vector<engine::Handle<engine::GameObject>> pool, int32_t count) {
    co_await engine::WaitForEndOfFrame{};
    for (int32_t i = 0; i < count && i < static_cast<int32_t>(pool.size()); ++i) {
        if (engine::GameObject* tnt = pool[static_cast<size_t>(i)].get()) tnt->SetActive(true);
        co_await engine::WaitForSeconds{THROW_TIME};
    }
}
