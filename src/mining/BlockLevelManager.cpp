/*
 * Turns damage to the block in front into cracks, breaks, inventory and events, and edits the
 * tables that blocks come from. BlockLevelHit is the centre: a hit that leaves health only
 * advances the crack, while one that empties it credits the yield and calls ChangeLevel, which
 * brings up the next block and tells subscribers. BreakBlocks repeats such hits in a routine, or
 * pays them in bulk through GroupedBreak. The claimed Instance holds the stacked blocks and
 * pending transformations, which decide what appears next and what a break is credited as.
 */
#include "mining/BlockLevelManager.h"

#include <algorithm>
#include <cmath>

#include "core/AudioManager.h"
#include "core/ResourceManager.h"
#include "engine/Audio.h"
#include "engine/Input.h"
#include "engine/LegacyArithmetic.h"
#include "engine/Resources.h"
#include "mining/ActiveQuadManager.h"
#include "mining/BiomeController.h"
#include "mining/BlockCatalog.h"
#include "mining/BlockBreakEffect.h"
#include "mining/BlockExplosionSpriteScript.h"
#include "mining/InventoryPop.h"
#include "state/GameBalance.h"
#include "state/GameDataInventory.h"
#include "state/GameDataSettings.h"
#include "state/StatController.h"
#include "ui/InputController.h"

namespace {

// The resources cache every answer, so a clip is made once per path (and again after a reset).
std::shared_ptr<engine::AudioClip> BlockClip(const std::string& name) {
    if (name.empty()) return nullptr;
    // The path is put together in a buffer kept for the next (main thread only): every hit asks.
    static std::string path;
    path.assign(Block::kAudioPathPrefix).append(name);
    return engine::Resources::Load<engine::AudioClip>(path);
}

GameBalance::BlockTable* TableOf(Biomes biome) {
    auto& tables = GameBalance::gameBalance->BiomeDef;
    auto it = tables.find(biome);
    return it == tables.end() ? nullptr : &it->second;
}

void RebuildCurrentBiome() { BiomeController::CurrentBiome().InitBlockData(); }

} // namespace

// A float's whole part held to int32's range (not a number: 0), for products that stop at the
// 32-bit limit rather than wrap.
int64_t WholeCapped(float value) {
    if (!(value == value)) return 0;
    // The upper bound is 2 to the 31st because a float cannot hold 2147483647. The result can thus
    // be one above INT32_MAX, which fits the 64-bit return type and is cut down by the clamps that
    // follow in GroupedBreak.
    return static_cast<int64_t>(std::clamp(value, -2147483648.0f, 2147483648.0f));
}

// The sum is made in 64 bits and only then clamped, so a count stops at the limit: 2147483000 plus
// 1000 gives 2147483647 and not a negative number.
int32_t BlockLevelManager::AddCapped(int32_t a, int64_t b) {
    return static_cast<int32_t>(std::clamp<int64_t>(static_cast<int64_t>(a) + b, INT32_MIN, INT32_MAX));
}

int32_t BlockLevelManager::CurrentYield() {
    return BreakYield(StatController::CalculatedStats[Stat::BlockAdder], StatController::CalculatedStats[Stat::BlockMultiplier]);
}

// The adder is truncated before the 1 is added, and the multiplier before it is applied: 2.7 and
// 3.5 give (2 + 1) x 3 = 9. A multiplier of zero or less is left out.
int32_t BlockLevelManager::BreakYield(float blockAdder, float blockMultiplier) {
    // Truncating casts and wrap-around, so a yield is what older builds paid for the same stats.
    int32_t n = engine::legacy::WrappingAdd(engine::legacy::TruncToInt32(blockAdder), 1);
    if (blockMultiplier > 0) n = engine::legacy::WrappingMul(n, engine::legacy::TruncToInt32(blockMultiplier));
    return n;
}

// Gives the tenths of health lost, from 0 for a whole block to 10 for a broken one: 25 of 100 left
// makes 10 - 2.5 = 7.5, so 7. Health above the base gives a negative figure, which counts as 0.
int32_t BlockLevelManager::CrackTarget(double currentHealth, double baseHealth) {
    const double h = std::max(0.0, currentHealth);
    const double frame = 10.0 - h / baseHealth * 10.0;
    // A block without base health has no tenths to show.
    if (!(frame >= 0.0)) return 0;
    return engine::legacy::TruncToInt32(std::min(frame, 10.0));
}

void BlockLevelManager::Awake() {
    // The first manager to wake keeps the Instance; a later one destroys its own object. Start and
    // OnDestroy check the Instance again, because the BiomeChange handlers are static functions
    // and a duplicate removing them would take them from the manager in charge.
    if (!Instance.ClaimFirst(this)) {
        engine::Object::Destroy(gameObject());
        return;
    }
    BlockCatalog::LoadBlockDataTable();
}

void BlockLevelManager::Start() {
    if (Instance != this) return;
    if (BiomeController::CurrentBiome().biomeLocation == Biomes::Plain)
        BiomeController::SetBiome(Biomes::Plain, false, false, false);
    GameData::QualityChange.Add({this, &BlockLevelManager::CheckForQualityChange});
    // A player who left the game at quality 0 has the pool from the start, not only after a change.
    CheckForQualityChange();
    BiomeController::BiomeChange.Add(&BlockLevelManager::ClearBlockStackOnBiomeChange);
    BiomeController::BiomeChange.Add(&BlockLevelManager::ClearBlockTransformations);
}

void BlockLevelManager::OnDestroy() {
    if (Instance != this) return;
    GameData::QualityChange.Remove({this, &BlockLevelManager::CheckForQualityChange});
    BiomeController::BiomeChange.Remove(&BlockLevelManager::ClearBlockStackOnBiomeChange);
    BiomeController::BiomeChange.Remove(&BlockLevelManager::ClearBlockTransformations);
    Instance.Reset();
}

// ---- Break effects ----

void BlockLevelManager::CheckForQualityChange() {
    if (GameData::gfxQualitySetting == 0) GenerateSpriteExplosionPool();
    else RemoveSpriteExplosionPool();
}

// spritePoolObjects keeps the emitters made, busy or not, and
// BlockSpriteExplosionParticleSystemPool those free to play. The size check uses the first list,
// so a repeated quality change adds no second set while some emitters are busy.
void BlockLevelManager::GenerateSpriteExplosionPool() {
    if (static_cast<int32_t>(spritePoolObjects.size()) >= BLOCK_SPRITE_POOL_COUNT || !spriteExplosionTemplate) return;
    for (int32_t i = 0; i < BLOCK_SPRITE_POOL_COUNT; ++i) {
        engine::GameObject* copy = engine::Object::Instantiate(*spriteExplosionTemplate, transform());
        if (!copy) return;
        spritePoolObjects.emplace_back(copy);
        if (auto* script = copy->GetComponent<BlockExplosionSpriteScript>()) BlockSpriteExplosionParticleSystemPool.emplace_back(script);
    }
}

void BlockLevelManager::RemoveSpriteExplosionPool() {
    BlockSpriteExplosionParticleSystemPool.clear();
    for (const auto& go : spritePoolObjects)
        if (go) engine::Object::Destroy(go.get());
    spritePoolObjects.clear();
}

// Takes from the front while AddBackToPool appends, so the emitter that has rested longest plays
// next. Null means that none is free, and the caller then shows no burst.
BlockExplosionSpriteScript* BlockLevelManager::GetFreeParticleSystemScriptFromBlockExplosionSpritePool() {
    while (!BlockSpriteExplosionParticleSystemPool.empty()) {
        BlockExplosionSpriteScript* script = BlockSpriteExplosionParticleSystemPool.front().get();
        BlockSpriteExplosionParticleSystemPool.pop_front();
        if (script) return script;
    }
    return nullptr;
}

void BlockLevelManager::AddBackToPool(BlockExplosionSpriteScript* script) {
    if (!script) return;
    script->Rest();
    BlockSpriteExplosionParticleSystemPool.emplace_back(script);
}

engine::Routine BlockLevelManager::ReturnAfterDelay(engine::Handle<BlockExplosionSpriteScript> script) {
    co_await engine::WaitForSeconds{blockExplosionSpriteDelay};
    // An emitter of a pool removed meanwhile is gone.
    AddBackToPool(script.get());
}

// There are three routes: a pooled sprite emitter at quality 0, a prefab of their own for Orchid
// and Dandelion, and a shared explosion for the rest. Each gives up quietly when its object is not
// there, and the break goes on without it.
void BlockLevelManager::BlockExplosionEffect(const Block& block) {
    if (GameData::gfxQualitySetting == 0) {
        BlockExplosionSpriteScript* script = GetFreeParticleSystemScriptFromBlockExplosionSpritePool();
        if (!script) return;
        const BlockData* design = BlockCatalog::GetBlockData(block.BlockType);
        if (design && design->IconMaterial) script->EmitBlock(*design->IconMaterial);
        // Also started when the design has no icon material and nothing was emitted; otherwise the
        // emitter just taken would be lost to the free list.
        StartCoroutine(ReturnAfterDelay(script));
        return;
    }
    if (block.BlockType == BlockIndex::Orchid || block.BlockType == BlockIndex::Dandelion) {
        const char* path = block.BlockType == BlockIndex::Orchid ? "Prefabs/Biomes/OrchidEffect" : "Prefabs/Biomes/DandelionEffect";
        if (auto tmpl = engine::Resources::Load<engine::Template>(path))
            if (engine::GameObject* copy = engine::Object::Instantiate(*tmpl)) engine::Object::Destroy(copy, 5.0f);
        return;
    }
    const engine::Handle<engine::GameObject> explosion = ResourceManager::blockExplosionFromPool();
    if (!explosion) return;
    explosion->SetActive(true);
    BlockBreakEffect* effect = explosion->GetComponent<BlockBreakEffect>();
    if (!effect) return;
    effect->changeMat(block);
    if (!GameData::isBlockBreakDisabled) effect->startAnimation();
}

// ---- Hits and breaks ----

void BlockLevelManager::BlockLevelHit(double damage, bool passiveHit, const std::string& blockTag) {
    Biome& biome = BiomeController::CurrentBiome();
    if (!biome.currentBlock) biome.InitBlockData();
    // This copy of the shared pointer keeps the struck block alive and readable after ChangeLevel
    // has put another in currentBlock.
    const BlockRef block = biome.currentBlock;
    if (!block) return;
    // Negative or NaN damage stands for all the health left. The multi-breaks pass -1 to break the
    // block in one hit, whatever its health.
    const double hit = (std::isnan(damage) || damage < 0) ? block->BlockCurrentHealth : damage;
    biome.hitCurrentBlockHealth(hit, passiveHit, blockTag);

    // Not a number counts as whole; a hit during a break only damages the block that replaced it.
    if (!(block->BlockCurrentHealth <= 0) || nextLevelInProgress) {
        animateToCrack(biome, false);
        if (!passiveHit) AudioManager::Play(BlockClip(biome.getBlockDigAudio()), 0.0f);
        return;
    }

    const int32_t n = CurrentYield();
    BlockRef credited = block;
    // A pending transformation changes what the break pays: the latest one added is used up, and
    // its kind goes to the inventory, the effect and the break events. Whether the player took
    // part is still read from the block that was hit.
    if (!BlockTransformations.empty()) {
        credited = BlockTransformations.back();
        BlockTransformations.pop_back();
    }
    // Raised here and lowered at the end of ChangeLevel, after its events, so a subscriber that
    // hits again cannot start a second break inside this one.
    nextLevelInProgress = true;
    if (!GameData::audioBlockBreakDisabled) {
        AudioManager::PlayRepeated(BlockClip(biome.getBlockBreakAudio()), n);
        AudioManager::PlayRepeated(biome.getBlockPickUpAudio(), n);
    }
    GameData::AddBlockToInventory(credited->BlockType, n, true, 1);
    if (GameData::vibrateEnabled) InputController::Vibrate();
    animateToCrack(biome, true);
    ChangeLevel(biome, credited, true, n, block->hasPlayerInteracted);
}

// Swaps the block in front and, with explode set, also shows and announces the break. The next
// block and its wall material are in place before the events fire, so subscribers find the new
// block in currentBlock while the arguments tell of the broken one.
void BlockLevelManager::ChangeLevel(Biome& b, const BlockRef& blockBroken, bool explode, int32_t iteration,
                                    bool playerHasInteractedWithBlock) {
    if (explode && !GameData::isBlockBreakDisabled && blockBroken)
        for (int32_t i = 0; i < std::min(iteration, 3); ++i) BlockExplosionEffect(*blockBroken);
    b.CleanUpBlock();
    // Stacked blocks come before anything getNextLevel would pick, the last pushed first.
    if (!BlockStack.empty()) {
        b.SetNextBlock(BlockStack.back());
        BlockStack.pop_back();
    } else {
        b.getNextLevel();
    }
    ActiveQuadManager::ChangeBlockWallMaterial(b.currentBlock.get());
    if (explode && blockBroken) {
        if (playerHasInteractedWithBlock) BlockInteractiveChange.Invoke();
        BlockChange.Invoke();
        OnBlockBreak.Invoke(blockBroken->BlockType);
        if (OnBlockBreakWithTag.HasSubscribers()) {
            // The tag is copied: a subscriber may change the record it came from.
            const std::string tag = blockBroken->blockTag;
            OnBlockBreakWithTag.Invoke(blockBroken->BlockType, tag);
            b.ResetBlockTag();
        }
    }
    nextLevelInProgress = false;
}

// Without a broken block and with explode off, ChangeLevel brings in the next block with no burst
// and no break events.
void BlockLevelManager::setActiveLevel(Biome& b) { ChangeLevel(b, nullptr, false, 0, false); }

// ---- Multi-breaks and the kill feed ----

void BlockLevelManager::BreakBlocks(int32_t quantity, float delay, bool shouldUseBlockKillFeed, const std::string& blockTag,
                                    bool shouldOptimize) {
    if (BlockLevelManager* field = Instance.get())
        field->StartCoroutine(field->MultiBreak(quantity, delay, shouldUseBlockKillFeed, blockTag, shouldOptimize));
}

// The tag is taken by value because the routine outlives the call that started it; a reference
// could dangle after the first wait.
engine::Routine BlockLevelManager::MultiBreak(int32_t quantity, float delay, bool shouldUseBlockKillFeed,
                                              std::string blockTag, bool shouldOptimize) {
    if (shouldUseBlockKillFeed) StartBlockKillFeedTracking(blockTag);
    BlockCounts groups, rawGroups;
    if (shouldOptimize) {
        GroupedBreak(quantity, blockTag, groups, rawGroups);
    } else {
        for (int32_t i = 0; i < quantity; ++i) {
            // Taps and other multi-breaks run during the waits, so the block is read anew each time.
            Biome& biome = BiomeController::CurrentBiome();
            if (!biome.currentBlock) biome.InitBlockData();
            if (biome.currentBlock) {
                const BlockIndex kind = biome.currentBlock->BlockType;
                groups[kind] = AddCapped(groups[kind], CurrentYield());
                rawGroups[kind] = AddCapped(rawGroups[kind], 1);
            }
            BlockLevelHit(-1.0, false, blockTag);
            co_await engine::WaitForSeconds{delay};
        }
    }
    if (OnMultiBlockBreak.HasSubscribers() && quantity >= 10) OnMultiBlockBreak.Invoke(groups);
    if (shouldUseBlockKillFeed) StopBlockKillFeedTracking(blockTag);
    co_await engine::NextFrame{};
}

// Pays a whole quantity at once: pending transformations first, then the rest shared among the
// biome's kinds by weight. One real BlockLevelHit follows, to replace the block in front and fire
// the break events a single time.
void BlockLevelManager::GroupedBreak(int32_t quantity, const std::string& blockTag, BlockCounts& groups,
                                     BlockCounts& rawGroups) {
    Biome& biome = BiomeController::CurrentBiome();
    if (!biome.currentBlock) biome.InitBlockData();
    const int32_t yield = CurrentYield();
    // The weights are summed and shared in single precision, quotient first: the shares of a
    // large quantity are what older builds paid for it.
    float sum = 0.0f;
    for (const BlockRef& b : biome.currentBlocks) sum += static_cast<float>(b->BlockCurrentWeight);
    int32_t remaining = quantity;
    // Pending transformations are used up first, one block each.
    while (remaining >= 1 && !BlockTransformations.empty()) {
        const BlockIndex kind = BlockTransformations.back()->BlockType;
        BlockTransformations.pop_back();
        groups[kind] = AddCapped(groups[kind], yield);
        rawGroups[kind] = AddCapped(rawGroups[kind], 1);
        --remaining;
    }
    const float adder = StatController::CalculatedStats[Stat::BlockAdder];
    const float multiplier = StatController::CalculatedStats[Stat::BlockMultiplier];
    for (const BlockRef& b : biome.currentBlocks) {
        // With weights 30 and 10 and 100 blocks remaining, the parts are 0.75 and 0.25 and the
        // shares 75 and 25. An adder of 2 makes them 150 and 50, and a multiplier of 3 then makes
        // them 450 and 150.
        const float part = static_cast<float>(b->BlockCurrentWeight) / sum;
        // Grouped shares multiply by the adder itself, not by the adder + 1 of a single break.
        int64_t share = WholeCapped(static_cast<float>(remaining) * part);
        // Neither factor exceeds 2 to the 31st in size, so the product stays within 2 to the 62nd
        // and fits int64 before the clamp brings it back to 32 bits.
        if (adder > 0) share = std::clamp<int64_t>(share * WholeCapped(adder), INT32_MIN, INT32_MAX);
        if (multiplier > 0) share = std::clamp<int64_t>(share * WholeCapped(multiplier), INT32_MIN, INT32_MAX);
        // Fractions are dropped and not passed to another kind, so a kind whose share is below one
        // whole block gets nothing.
        if (share < 1) continue;
        groups[b->BlockType] = AddCapped(groups[b->BlockType], share);
        rawGroups[b->BlockType] = AddCapped(rawGroups[b->BlockType], 1);
    }
    for (const auto& [kind, count] : groups) GameData::AddBlockToInventory(kind, count, true, rawGroups[kind]);
    BlockLevelHit(-1.0, false, blockTag);
    TriggerKillFeed(groups);
    if (!GameData::audioBlockBreakDisabled) {
        AudioManager::PlayRepeated(BlockClip(biome.getBlockBreakAudio()), quantity);
        AudioManager::PlayRepeated(biome.getBlockPickUpAudio(), quantity);
    }
    if (GameData::vibrateEnabled) InputController::Vibrate();
}

void BlockLevelManager::StartBlockKillFeedTracking(const std::string& blockTag) {
    // One subscription counts for every tag.
    OnBlockBreakWithTag.Remove({this, &BlockLevelManager::CountTaggedBreak});
    OnBlockBreakWithTag.Add({this, &BlockLevelManager::CountTaggedBreak});
    m_blocksBroken.try_emplace(blockTag);
}

void BlockLevelManager::StopBlockKillFeedTracking(const std::string& blockTag) {
    OnBlockBreakWithTag.Remove({this, &BlockLevelManager::CountTaggedBreak});
    auto it = m_blocksBroken.find(blockTag);
    if (it == m_blocksBroken.end()) return;
    TriggerKillFeed(it->second);
    // The feed has shown these counts, so the next run under the same tag starts from zero.
    it->second.clear();
}

void BlockLevelManager::CountTaggedBreak(BlockIndex block, const std::string& tag) {
    if (tag.empty()) return;
    int32_t& count = m_blocksBroken[tag][block];
    count = AddCapped(count, CurrentYield());
}

void BlockLevelManager::TriggerKillFeed(const BlockCounts& blocksBroken) {
    if (blocksBroken.empty()) return;
    ResourceManager::Init();
    InventoryPop* pop = ResourceManager::inventoryPop.get();
    if (!pop) return;
    for (const auto& [kind, count] : blocksBroken) pop->TweenKillFeedPopCanvas(kind, count);
}

// ---- The crack overlay ----

void BlockLevelManager::resetCrack() {
    lastBreakIndex = 0;
    crackFrameShown = 0;
}

void BlockLevelManager::animateToCrack(Biome& curBiome, bool Broken) {
    if (Broken || !curBiome.currentBlock) {
        resetCrack();
        return;
    }
    const int32_t target = CrackTarget(curBiome.currentBlock->BlockCurrentHealth, curBiome.currentBlock->BlockBaseHealth);
    // A routine that would not move the overlay is not started.
    if (lastBreakIndex < target) StartCoroutine(CrackRoutine(&curBiome, target));
}

// Moves the overlay one frame per 0.01 s, ending one short of the target: from 0 to a target of 3
// it shows frames 0, 1 and 2 and leaves lastBreakIndex at 3. A target of 10 therefore ends on
// frame 9.
engine::Routine BlockLevelManager::CrackRoutine(Biome* curBiome, int32_t target) {
    // Several of these may run at once; they share lastBreakIndex, so the crack never moves back.
    while (lastBreakIndex < target) {
        crackFrameShown = std::min(lastBreakIndex, 9);
        ++lastBreakIndex;
        if (curBiome->currentBlock && curBiome->currentBlock->BlockCurrentHealth > 0) {
            co_await engine::WaitForSeconds{0.01f};
        } else {
            resetCrack();
            co_return;
        }
    }
}

// ---- Block stack and transformations ----

void BlockLevelManager::AddBlocksToStack(const BlockRef& block, int32_t quantity) {
    if (!Instance || !block) return;
    block->UpdateStats();
    // The same reference is pushed each time, so these entries share one record; a quantity of
    // zero or less adds none.
    for (int32_t i = 0; i < quantity; ++i) Instance->BlockStack.push_back(block);
}

// The first biome in BiomeDef that lists the kind decides. The search ends there even if that
// biome has no live data, and then nothing is stacked.
void BlockLevelManager::AddBlocksToStack(BlockIndex blockToAdd, int32_t quantity) {
    for (auto& [biome, table] : GameBalance::gameBalance->BiomeDef) {
        auto row = table.find(blockToAdd);
        if (row == table.end()) continue;
        Biome* live = BiomeController::GetBiomeData(biome);
        if (live) AddBlocksToStack(live->RecordFor(row->second), quantity);
        return;
    }
}

// The stack is emptied first, so the block change that may follow takes its block from
// getNextLevel and not from an old entry.
void BlockLevelManager::ClearBlockStack(bool shouldUpdateCurrentBlock) {
    if (!Instance) return;
    Instance->BlockStack.clear();
    if (shouldUpdateCurrentBlock) Instance->setActiveLevel(BiomeController::CurrentBiome());
}

void BlockLevelManager::ChangeCurrentBlock(const BlockRef& blockToChangeTo) {
    if (!Instance || !blockToChangeTo) return;
    blockToChangeTo->UpdateStats();
    Instance->setActiveLevel(BiomeController::CurrentBiome());
}

void BlockLevelManager::ChangeCurrentBlock(BlockIndex blockToChangeTo) {
    auto record = std::make_shared<Block>();
    record->BlockType = blockToChangeTo;
    ChangeCurrentBlock(record);
}

void BlockLevelManager::AddBlockTransformation(const BlockRef& blockToAdd) {
    if (Instance && blockToAdd) Instance->BlockTransformations.push_back(blockToAdd);
}

void BlockLevelManager::ClearBlockTransformations() {
    if (Instance) Instance->BlockTransformations.clear();
}

// ---- Biome table edits ----

void BlockLevelManager::AddBlockToBiome(Biomes biomeToUse, const Block& newBlock) {
    GameBalance::BlockTable* table = TableOf(biomeToUse);
    // A kind already in the table keeps its row, and nothing is rebuilt.
    if (!table || table->contains(newBlock.BlockType)) return;
    table->insert_or_assign(newBlock.BlockType, newBlock);
    RebuildCurrentBiome();
}

// The share is taken of the sum before the kind joins: base weights totalling 200 at 0.25 give it
// 50, which is then 50 of 250, or a fifth. The luck weight is worked out alike but keeps its
// fraction.
void BlockLevelManager::AddBlockToBiome(Biomes biomeToUse, BlockIndex blockToAdd, float percentOfTotalWeight) {
    GameBalance::BlockTable* table = TableOf(biomeToUse);
    if (!table || table->contains(blockToAdd)) return;
    int32_t baseSum = 0;
    float luckSum = 0.0f;
    for (const auto& [kind, row] : *table) {
        baseSum = engine::legacy::WrappingAdd(baseSum, row.BlockBaseWeight);
        luckSum += row.BlockBaseLuckWeight;
    }
    Block block;
    block.BlockType = blockToAdd;
    // int x float is computed in single precision, then truncated.
    block.BlockBaseWeight = engine::legacy::TruncToInt32(static_cast<float>(baseSum) * percentOfTotalWeight);
    block.BlockBaseLuckWeight = luckSum * percentOfTotalWeight;
    block.BlockBaseHealth = 100.0;
    table->insert_or_assign(blockToAdd, block);
    RebuildCurrentBiome();
}

void BlockLevelManager::AddBlockToAllBiomes(BlockIndex blockToAdd, float percentOfTotal) {
    for (Biomes b : engine::EnumValues<Biomes>()) AddBlockToBiome(b, blockToAdd, percentOfTotal);
}

void BlockLevelManager::RemoveBlockFromBiome(Biomes biomeToUse, BlockIndex blockToRemove) {
    if (GameBalance::BlockTable* table = TableOf(biomeToUse)) table->erase(blockToRemove);
    // The current biome is rebuilt whichever biome was edited, and even when nothing was erased.
    RebuildCurrentBiome();
}

// Each weight goes to the balance row and, where the biome has live data, to its record too, so
// that both agree. Luck is read once, so a later change of the stat needs another call.
void BlockLevelManager::CalculateAllBlockWeights() {
    const float luck = StatController::CalculatedStats[Stat::Luck];
    for (auto& [biome, table] : GameBalance::gameBalance->BiomeDef) {
        Biome* live = BiomeController::GetBiomeData(biome);
        for (auto& [kind, row] : table) {
            row.BlockCurrentWeight = row.WeightForLuck(luck);
            if (live) live->RecordFor(row)->BlockCurrentWeight = row.BlockCurrentWeight;
        }
    }
}

// Lists each kind once, in the order the tables are walked, however many biomes hold it. Runic is
// left out.
std::vector<BlockIndex> BlockLevelManager::GetValidBlocksThatCanAppearInABiome() {
    std::vector<BlockIndex> kinds;
    for (const auto& [biome, table] : GameBalance::gameBalance->BiomeDef)
        for (const auto& [kind, row] : table)
            if (kind != BlockIndex::Runic && std::find(kinds.begin(), kinds.end(), kind) == kinds.end())
                kinds.push_back(kind);
    return kinds;
}
