#pragma once
// The Pot of Gold power: a long luck buff and a rainbow over the model every time; during the
// Lucky event every block broken while the power lasts is credited as a clover.
#include <memory>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "mining/Block.h"
#include "pickaxes/PickaxePowerState.h"
#include "powers/FieldListener.h"

namespace engine {
class AudioClip;
class Template;
}

class PotOfGoldPickaxeScript : public engine::Component {
public:
    static constexpr float kLuckSeconds = 600.0f;
    static constexpr float kRainbowTurn = -10.0f, kRainbowTurnSeconds = 2.0f;

    // The one record every transformation pushes.
    BlockRef CloverBlock = MakeBlock(BlockIndex::Clover);
    std::shared_ptr<engine::AudioClip> rainbowSoundEffect;
    std::shared_ptr<engine::Template> rainbowObjectToSpawnInToRotate;
    engine::Handle<engine::GameObject> rainbowCurrentInstance;

    void CheckPickaxePowerState(PickaxePowerStates::PowerState state);
    void TransformBlock();
    void endEffect();

    void Start() override;
    void OnDestroy() override;

    static BlockRef MakeBlock(BlockIndex kind);

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine startEffect();

    FieldListener<> blockChange_{&BlockLevelManager::BlockChange};
};
