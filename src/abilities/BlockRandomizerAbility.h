#pragma once
// The block randomizer: draws one block kind from the whole catalogue by the biomes' current
// weights (Runic and seasonal kinds never), spins it on the block roulette, then makes it the block
// in front and the next ones, each as sturdy as six hits of the best pickaxe. Also the pool, the
// draw and the swap that the block discovery shares.
#include <cstdint>

#include "abilities/Ability.h"
#include "mining/Block.h"
#include "mining/BlockIndex.h"
#include "state/OrderedMap.h"

class BlockRandomizerAbility : public Ability {
public:
    explicit BlockRandomizerAbility(int32_t baseCoolDownInSeconds);
    static constexpr const char* kSmokePath = "Prefabs/Abilities/TransmuteSmoke";
    // Kinds in the biome tables' order, each once with the first biome's block.
    using Pool = OrderedMap<BlockIndex, Block>;

    Pool BlockCollection;
    int32_t AdditionalBlocks = 0;
    BlockIndex m_randomizedIndex = BlockIndex::Dirt;

    ~BlockRandomizerAbility() override;
    bool ActivateAbility() override;
    void RollRandomBlock();
    void StartEffectForBlock(BlockIndex blockValueIndex);
    void BlockEffectFinish();

    // ---- shared with the block discovery ----
    // Every kind of the balance's biome tables but Runic and seasonal ones; returns the total weight.
    static int32_t BuildPool(Pool& pool);
    // One draw by weight; the drawn block's resources loaded and its health made whole.
    static BlockIndex Draw(Pool& pool, int32_t total);
    // The kind in front now and count - 1 more after it, each with 6 x the best pickaxe's damage.
    static void SwapIn(BlockIndex kind, int32_t count);
};
