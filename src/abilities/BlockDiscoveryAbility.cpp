/*
 * Draws up to three different block kinds by weight and hands them to a popup. Activation
 * recalculates the weights, then rolls; the roll also stores how many blocks the choice will
 * bring, which StartEffectForBlock uses later. A roll must therefore come before
 * StartEffectForBlock, or the count is still 0.
 */
#include "abilities/BlockDiscoveryAbility.h"

#include "abilities/AbilityTables.h"
#include "abilities/ui/UIBlockDiscoveryPopup.h"
#include "engine/LegacyArithmetic.h"
#include "mining/BlockLevelManager.h"
#include "ui/UIScreenManager.h"

using namespace ability_tables;

BlockDiscoveryAbility::BlockDiscoveryAbility(int32_t baseCoolDownInSeconds) : Ability(baseCoolDownInSeconds) {
    Describe(AbilityType::BlockDiscovery, ::Rarity::Legendary, 15);
    // Twenty rows, matched by twenty card counts: 2 to 54 in steps of 4, then 60, then 64 to 80.
    FillLevelTable({{AbilityStatType::AdditionalBlock, Join<float>({Steps(14, 2, 4), {60}, Steps(5, 64, 4)})}},
                   Join({{1, 2, 4, 10, 20, 40, 60, 100, 200, 400, 800, 1500, 3000, 6000, 12000}, Repeat(12000, 5)}));
    BaseDuration = 0.25f;
}

bool BlockDiscoveryAbility::ActivateAbility() {
    if (!Ability::ActivateAbility()) return false;
    BlockLevelManager::CalculateAllBlockWeights();
    RollRandomBlockChoices();
    return true;
}

void BlockDiscoveryAbility::RollRandomBlockChoices() {
    additionalBlocks = 0;
    RandomChosenBlocks.clear();
    int32_t total = BlockRandomizerAbility::BuildPool(BlockCollection);
    // Each drawn kind leaves the pool, so the choices differ.
    for (int32_t i = 0; i < kChoices && !BlockCollection.empty(); ++i) {
        const BlockIndex kind = BlockRandomizerAbility::Draw(BlockCollection, total);
        RandomChosenBlocks.push_back(kind);
        if (auto it = BlockCollection.find(kind); it != BlockCollection.end()) {
            // The total must follow the pool, and the weight be read before the erase. With
            // weights 5, 3 and 2, drawing the 3 leaves a total of 7.
            total -= it->second.BlockCurrentWeight;
            BlockCollection.erase(kind);
        }
    }
    additionalBlocks = engine::legacy::TruncToInt32(GetAbilityStatTypeValue(AbilityStatType::AdditionalBlock));
    UIScreenManager* screens = UIScreenManager::Instance.get();
    // Without a screen manager the choices and the count stay stored, but nothing is shown.
    if (!screens) return;
    screens->Show(UIBlockDiscoveryPopup::kScreenName);
    if (auto* popup = screens->GetActiveScreenComponent<UIBlockDiscoveryPopup>()) {
        popup->SetupBlocks(RandomChosenBlocks);
        popup->parentAbility = this;
    }
}

void BlockDiscoveryAbility::StartEffectForBlock(BlockIndex blockIndex) {
    BlockRandomizerAbility::SwapIn(blockIndex, additionalBlocks);
}
