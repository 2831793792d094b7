/*
 * Draws one block kind by weight and puts it in front of the player. Activation refreshes the
 * weights, then RollRandomBlock builds the pool, draws from it and hands the kind to
 * StartEffectForBlock. That opens the roulette, whose completion event calls BlockEffectFinish to
 * do the swap. Between the draw and that event the result waits in m_randomizedIndex and
 * AdditionalBlocks, so both must be set before the popup is shown.
 */
#include "abilities/BlockRandomizerAbility.h"

#include "abilities/AbilityTables.h"
#include "abilities/AbilityEffects.h"
#include "core/ResourceManager.h"
#include "engine/LegacyArithmetic.h"
#include "mining/BlockCatalog.h"
#include "mining/BlockLevelManager.h"
#include "mining/UIBlockRoullettePopup.h"
#include "pickaxes/PickaxeController.h"
#include "progression/Achievements.h"
#include "state/GameBalance.h"
#include "ui/UIScreenManager.h"

using namespace ability_tables;

BlockRandomizerAbility::BlockRandomizerAbility(int32_t baseCoolDownInSeconds) : Ability(baseCoolDownInSeconds) {
    Describe(AbilityType::BlockRandomizer, ::Rarity::Common, 15);
    FillLevelTable({{AbilityStatType::AdditionalBlock, Join({Steps(15, 1, 2), Steps(5, 32, 3)})}},
                   Join({kCards15, Repeat(24000, 5)}));
    BaseDuration = 0.25f;
}

namespace {
engine::Action FinishHandler(BlockRandomizerAbility* a) { return {a, &BlockRandomizerAbility::BlockEffectFinish}; }
} // namespace

BlockRandomizerAbility::~BlockRandomizerAbility() {
    // The handler carries a pointer to this ability, so it has to leave the popup's event before
    // the ability is gone.
    if (UIScreenManager* screens = UIScreenManager::Instance.get())
        if (auto* roulette = screens->GetActiveScreenComponent<UIBlockRoullettePopup>()) roulette->OnPopupComplete.Remove(FinishHandler(this));
}

bool BlockRandomizerAbility::ActivateAbility() {
    if (!Ability::ActivateAbility()) return false;
    // Comes before the roll because BuildPool adds up BlockCurrentWeight as it finds it.
    BlockLevelManager::CalculateAllBlockWeights();
    RollRandomBlock();
    return true;
}

int32_t BlockRandomizerAbility::BuildPool(Pool& pool) {
    pool.clear();
    int32_t total = 0;
    for (const auto& [biome, table] : GameBalance::gameBalance->BiomeDef) {
        for (const auto& [kind, block] : table) {
            // A kind listed by several biomes counts once. Its later weights are left out of the
            // total too, so the total stays equal to the sum over the pool, which Draw relies on.
            if (kind == BlockIndex::Runic || pool.find(kind) != pool.end()) continue;
            const BlockData* data = BlockCatalog::GetBlockData(kind);
            // A kind without catalogue data stays in the pool; only one known to be seasonal is
            // dropped.
            if (data && data->IsSeasonal) continue;
            pool.insert_or_assign(kind, block);
            total += block.BlockCurrentWeight;
        }
    }
    return total;
}

BlockIndex BlockRandomizerAbility::Draw(Pool& pool, int32_t total) {
    // Walks the pool, taking each weight off r until r falls inside one. With weights 5, 3 and 2
    // (total 10), r = 6 misses the first, becomes 1 and lands on the second.
    int32_t r = ResourceManager::rand.Next(0, total);
    for (auto& [kind, block] : pool) {
        if (r < block.BlockCurrentWeight) {
            // Changes the pool's own entry through the reference. SwapIn builds a separate block
            // with its own health, so this health does not reach it.
            block.LoadBlockResource();
            block.BlockCurrentHealth = block.BlockBaseHealth;
            return kind;
        }
        r -= block.BlockCurrentWeight;
    }
    // Only an empty pool (or one of weight 0) comes here: the first kind stands in.
    return pool.empty() ? BlockIndex::Dirt : pool.begin()->first;
}

void BlockRandomizerAbility::RollRandomBlock() {
    AdditionalBlocks = engine::legacy::TruncToInt32(GetAbilityStatTypeValue(AbilityStatType::AdditionalBlock));
    const int32_t total = BuildPool(BlockCollection);
    StartEffectForBlock(Draw(BlockCollection, total));
}

void BlockRandomizerAbility::StartEffectForBlock(BlockIndex blockValueIndex) {
    m_randomizedIndex = blockValueIndex;
    UIScreenManager* screens = UIScreenManager::Instance.get();
    if (screens) screens->Show(UIBlockRoullettePopup::PrefabScreenName);
    auto* roulette = screens ? screens->GetActiveScreenComponent<UIBlockRoullettePopup>() : nullptr;
    if (!roulette) {
        BlockEffectFinish();  // no roulette to watch: the block comes at once
        return;
    }
    roulette->SetBlock(blockValueIndex);
    // The popup may still hold the handler from an earlier roll; adding it twice would swap the
    // block in twice.
    roulette->OnPopupComplete.Remove(FinishHandler(this));
    roulette->OnPopupComplete.Add(FinishHandler(this));
}

void BlockRandomizerAbility::BlockEffectFinish() { SwapIn(m_randomizedIndex, AdditionalBlocks); }

void BlockRandomizerAbility::SwapIn(BlockIndex kind, int32_t count) {
    ability_effects::Spawn(kSmokePath, 3.0f);
    auto block = std::make_shared<Block>();
    block->BlockType = kind;
    block->BlockBaseHealth = PickaxeController::GetMaxDamage() * 6;
    block->BlockCurrentHealth = block->BlockBaseHealth;
    if (BlockCatalog::IsBlockRare(kind)) Achievements::GetAchievement(Achievements::AcIds::FindRareBlockWithAbility, true);
    // The lambda owns a share of the block and does not touch the ability, so the delayed swap
    // still works if the ability is destroyed within the 0.3 seconds.
    ability_effects::Later(0.3f, [block, count] {
        BlockLevelManager::AddBlocksToStack(block, count);
        BlockLevelManager::ChangeCurrentBlock(block);
    });
}
