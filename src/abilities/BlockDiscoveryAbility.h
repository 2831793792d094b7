#pragma once
// The block discovery: draws three different block kinds from the whole catalogue (as the
// randomizer draws) and offers them in its popup; the chosen one becomes the block in front and
// the next ones. Closing the popup without a choice spends the use and changes no block.
#include <cstdint>
#include <vector>

#include "abilities/Ability.h"
#include "abilities/BlockRandomizerAbility.h"

class BlockDiscoveryAbility : public Ability {
public:
    explicit BlockDiscoveryAbility(int32_t baseCoolDownInSeconds);
    static constexpr int32_t kChoices = 3;

    BlockRandomizerAbility::Pool BlockCollection;
    std::vector<BlockIndex> RandomChosenBlocks;
    int32_t additionalBlocks = 0;

    bool ActivateAbility() override;
    void RollRandomBlockChoices();
    void StartEffectForBlock(BlockIndex blockIndex);
};
