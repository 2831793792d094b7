#pragma once
// The mining field: the block in front of the player and everything that happens to it. It holds
// no block of its own; it hits the current block of the current biome, breaks it, pays the yield
// into the block inventory, puts the next block in place (from the block stack, else by weighted
// draw) and tells the game through its events.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Delegate.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/SingleInstance.h"
#include "mining/Biome.h"
#include "mining/Biomes.h"
#include "mining/Block.h"
#include "mining/BlockCatalog.h"
#include "mining/BlockIndex.h"
#include "state/OrderedMap.h"

class BlockExplosionSpriteScript;
namespace engine {
class Template;
}

class BlockLevelManager : public engine::Component {
public:
    static inline engine::SingleInstance<BlockLevelManager> Instance;

    // Last in, first out.
    std::vector<BlockRef> BlockStack;
    // Pending transformations: each break is credited as the top one instead of the broken block.
    std::vector<BlockRef> BlockTransformations;
    // The crack frame to show next (0 = whole block) and the frame the overlay shows (0 to 9).
    int32_t lastBreakIndex = 0;
    int32_t crackFrameShown = 0;
    bool nextLevelInProgress = false;
    // Blocks per kind, in the order the kinds first came (kill-feed lines are shown in it).
    using BlockCounts = OrderedMap<BlockIndex, int32_t>;
    // Kill-feed counts by tag; a tag's entry, once made, stays for the life of the field.
    std::map<std::string, BlockCounts> m_blocksBroken;

    // ---- Break effects ----
    // The low-quality effect's emitters: the free ones in order, every one made, and the template
    // copied for each (set with the scene).
    static constexpr int32_t BLOCK_SPRITE_POOL_COUNT = 40;
    static constexpr float blockExplosionSpriteDelay = 2.0f;
    std::deque<engine::Handle<BlockExplosionSpriteScript>> BlockSpriteExplosionParticleSystemPool;
    std::vector<engine::Handle<engine::GameObject>> spritePoolObjects;
    std::shared_ptr<engine::Template> spriteExplosionTemplate;

    engine::Event<> BlockInteractiveChange;
    engine::Event<> BlockChange;
    engine::Event<BlockIndex> OnBlockBreak;
    engine::Event<BlockIndex, const std::string&> OnBlockBreakWithTag;
    engine::Event<const BlockCounts&> OnMultiBlockBreak;

    // Every source of damage comes through here. A damage below 0 or not a number stands for the
    // block's whole remaining health.
    void BlockLevelHit(double damage, bool passiveHit, const std::string& blockTag);
    // The next block of b in place without a break: no effects, no events, no yield.
    void setActiveLevel(Biome& b);
    void resetCrack();

    // ---- Multi-breaks and the kill feed ----
    // Breaks `quantity` blocks on the field in play, from a routine on it; returns at once (a
    // grouped break, and the first break of a run one by one, happen inside the call).
    //   one by one (shouldOptimize false): quantity ordinary breaks, `delay` seconds apart;
    //   grouped: the pending transformations, then shares of the rest by the biome's current
    //   weights, paid into the inventory at once, then one ordinary break, in one frame.
    // With the kill feed on, the breaks under blockTag are counted and shown when it ends.
    static void BreakBlocks(int32_t quantity, float delay, bool shouldUseBlockKillFeed, const std::string& blockTag,
                            bool shouldOptimize);
    // From now on every break under a non-empty tag is counted under its tag.
    void StartBlockKillFeedTracking(const std::string& blockTag);
    // Stops the counting of every tag, shows the lines of this one and empties its counts.
    void StopBlockKillFeedTracking(const std::string& blockTag);
    // One kill-feed line per kind, in order.
    static void TriggerKillFeed(const BlockCounts& blocksBroken);
    // Counts stop at the 32-bit limit instead of wrapping, as inventory counts do.
    static int32_t AddCapped(int32_t a, int64_t b);

    // One break effect of a block at the player's graphics quality: an icon burst from the sprite
    // pool at 0, the flower's own effect for the two flowers, else flying pieces from the resource
    // hub's pool; none when its pool is empty.
    void BlockExplosionEffect(const Block& block);
    // Builds the sprite pool at quality 0, removes it at any other.
    void CheckForQualityChange();
    void GenerateSpriteExplosionPool();
    void RemoveSpriteExplosionPool();
    BlockExplosionSpriteScript* GetFreeParticleSystemScriptFromBlockExplosionSpritePool();
    void AddBackToPool(BlockExplosionSpriteScript* script);

    static void AddBlocksToStack(const BlockRef& block, int32_t quantity);
    // The first record of that kind in the balance's biome tables (biomes and rows in table order).
    static void AddBlocksToStack(BlockIndex blockToAdd, int32_t quantity);
    static void ClearBlockStack(bool shouldUpdateCurrentBlock);
    // Dresses the given record, then the next block comes up without a break; callers push the
    // record first.
    static void ChangeCurrentBlock(const BlockRef& blockToChangeTo);
    static void ChangeCurrentBlock(BlockIndex blockToChangeTo);
    static void AddBlockTransformation(const BlockRef& blockToAdd);
    static void ClearBlockTransformations();

    // Edits of the balance's biome tables; each rebuilds the current biome's list.
    static void AddBlockToBiome(Biomes biomeToUse, const Block& newBlock);
    static void AddBlockToBiome(Biomes biomeToUse, BlockIndex blockToAdd, float percentOfTotalWeight);
    static void AddBlockToAllBiomes(BlockIndex blockToAdd, float percentOfTotal);
    static void RemoveBlockFromBiome(Biomes biomeToUse, BlockIndex blockToRemove);
    // Every row's current weight with the luck of this moment; no list is rebuilt.
    static void CalculateAllBlockWeights();
    static std::vector<BlockIndex> GetValidBlocksThatCanAppearInABiome();

    // The design and resource records of the block kinds, kept by the block catalogue.
    static const std::map<BlockIndex, std::shared_ptr<BlockData>>& BlockDataDict() { return BlockCatalog::BlockDataDict(); }
    static std::shared_ptr<BlockScriptableObject> GetBlockResource(BlockIndex block) {
        return BlockCatalog::GetBlockResource(block);
    }
    static bool IsBlockRare(BlockIndex block) { return BlockCatalog::IsBlockRare(block); }
    // The player's count of every seasonal block of the event back to 0 (the seasonal progress
    // screen calls it when the event's reward is claimed).
    static void ResetBlockQuantitiesInSpecialEvent(SpecialEvent specialEvent) {
        BlockCatalog::ResetBlockQuantitiesInSpecialEvent(specialEvent);
    }
    // The authoring check over every design record: the kinds that fail it. Nothing in the game
    // acts on the answer.
    static std::vector<BlockIndex> DataValidation() { return BlockCatalog::DataValidation(); }

    // Blocks per break: (whole part of the adder + 1), times the whole part of the multiplier when
    // that is above 0. A multiplier in (0, 1) yields 0.
    static int32_t BreakYield(float blockAdder, float blockMultiplier);
    // The yield of one break by the stats of this moment.
    static int32_t CurrentYield();
    // The crack frame a block at that health aims for: 0 whole, 5 half broken, 10 at 0.
    static int32_t CrackTarget(double currentHealth, double baseHealth);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    void ChangeLevel(Biome& b, const BlockRef& blockBroken, bool explode, int32_t iteration,
                     bool playerHasInteractedWithBlock);
    void animateToCrack(Biome& curBiome, bool Broken);
    engine::Routine CrackRoutine(Biome* curBiome, int32_t target);
    engine::Routine ReturnAfterDelay(engine::Handle<BlockExplosionSpriteScript> script);
    engine::Routine MultiBreak(int32_t quantity, float delay, bool shouldUseBlockKillFeed, std::string blockTag,
                               bool shouldOptimize);
    void GroupedBreak(int32_t quantity, const std::string& blockTag, BlockCounts& groups, BlockCounts& rawGroups);
    void CountTaggedBreak(BlockIndex block, const std::string& tag);
    static void ClearBlockStackOnBiomeChange() { ClearBlockStack(false); }
};
