#pragma once
// The Yogg power: after a second's build-up (portal, summon and quake sounds, a white flash and a
// shake) every coming block is a kind drawn evenly from all ordinary kinds of all biomes; the end
// empties the block stack and draws the block in front anew.
#include <map>
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "mining/Block.h"
#include "pickaxes/PickaxePowerState.h"
#include "powers/FieldListener.h"

namespace engine {
class AudioClip;
}

class YoggPickaxeScript : public engine::Component {
public:
    static constexpr int32_t kBulkBlocks = 5000;
    static constexpr float kDimPercent = 0.75f;

    std::shared_ptr<engine::AudioClip> startSummonEffect;
    std::shared_ptr<engine::AudioClip> startPortalEffect;
    std::shared_ptr<engine::AudioClip> startEarthQuakeEffect;
    // The candidates of the running power: each kind once, with the record a stack push takes.
    std::map<BlockIndex, BlockRef> ListOfAllBlocks;
    std::vector<BlockIndex> ListOfAllBlockIndex;  // in the order first found

    void CheckPickaxePowerState(PickaxePowerStates::PowerState state);
    void AddBulkBlocksToStack();
    void AddRandomBlockToStack();
    void ResetPower();
    // Every kind of every biome's table once, leaving out runic and seasonal kinds.
    void RebuildCandidates();

    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine StartYoggEffect();

    FieldListener<> blockChange_{&BlockLevelManager::BlockChange};
    // Set while the stack holds this power's draws: only then does taking the model away clear it.
    bool filledStack_ = false;
};
