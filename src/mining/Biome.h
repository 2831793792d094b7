#pragma once
// A biome in play: its live block list built from the balance's table for it, the total weight
// the weighted draw walks, the block in front and the mean block health. One per Biomes value,
// owned by BiomeController.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "mining/Biomes.h"
#include "mining/Block.h"
#include "state/OrderedMap.h"

namespace engine {
class AudioClip;
}

// A copy of a biome's weights for a worker thread: the kinds and weights in list order and the
// total stored at the last rebuild. The live list stays with the main thread.
struct BiomeDrawTable {
    std::vector<std::pair<BlockIndex, int32_t>> rows;
    int32_t total = 0;
    // The worker's own generator starts from this (ResourceManager::LockedRandom(seed)), never
    // from the shared one: the main thread's draws stay the same whenever the worker runs.
    uint32_t seed = 0;
    // The row whose range holds r, or -1 when the walk ends without one.
    int32_t IndexFor(int32_t r) const;
};

// Blocks collected by kind, in the order each kind was first counted.
using BlockCounts = OrderedMap<BlockIndex, int32_t>;

class Biome {
public:
    explicit Biome(Biomes location = Biomes::Plain) : biomeLocation(location) {}

    BlockRef currentBlock;
    std::vector<BlockRef> currentBlocks;  // the rows of this biome's table, in table order
    int32_t CurrentTotalBlockWeight = 0;
    int32_t CurrentBaseBlockWeight = 0;
    std::vector<std::shared_ptr<engine::AudioClip>> currentBlockPickUpAudio;
    Biomes biomeLocation;
    double AverageBlockHealth = 0.0;
    bool isDayNightEnabled = false;

    static constexpr const char* kPickUpAudioPaths[2] = {"Audio/Blocks/blockpickup1", "Audio/Blocks/blockpickup2"};

    // Rebuilds the live list from GameBalance::gameBalance->BiomeDef, each row weighted by the
    // luck of this moment and made whole.
    void InitBlockData();
    void RefreshBiome() { InitBlockData(); }
    // The weighted draw from ResourceManager::rand: the drawn block becomes the current block;
    // when none is drawn the current block stays.
    BlockRef getNextLevel();
    // The walk of the draw for a given r in [0, CurrentTotalBlockWeight): the index of the drawn
    // row, or -1.
    int32_t IndexForDraw(int32_t r) const;

    void hitCurrentBlockHealth(double hit, bool isPassiveHit, const std::string& blockTag);
    double getCurrentBlockHealth() const { return currentBlock ? currentBlock->BlockCurrentHealth : 0.0; }
    double getCurrentBlockBaseHealth() const { return currentBlock ? currentBlock->BlockBaseHealth : 0.0; }
    Biomes getBiomeType() const { return biomeLocation; }
    void SetNextBlock(BlockRef block) { currentBlock = std::move(block); }
    void CleanUpBlock();
    void ResetBlockTag();

    // A uniformly chosen clip name of the current block's lists; empty when there is none.
    std::string getBlockDigAudio() const;
    std::string getBlockBreakAudio() const;
    std::shared_ptr<engine::AudioClip> getBlockPickUpAudio();
    // The base chance of a kind in this biome without luck; 0 for a kind it lacks.
    float GetBlockBaseRarityForBiome(BlockIndex index);

    // The live record for a row of this biome's table (made on first use, then kept, so that a
    // record keeps its identity across rebuilds); its base values follow the row.
    BlockRef RecordFor(const Block& row);
    BiomeDrawTable CopyDrawTable() const;

    // The blocks the hopper collects over `seconds` away in this biome: counted on a worker from
    // a snapshot taken now, then handed to `actionReference` on the main thread in a later frame
    // (nothing when no block was collected). The block in front and the shared generator are left
    // as they are.
    void BackgroundBlocks(int32_t seconds, std::function<void(std::optional<BlockCounts>)> actionReference);

private:
    std::vector<BlockRef> records_;
};
