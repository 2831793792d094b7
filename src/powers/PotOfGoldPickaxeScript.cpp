#include "powers/PotOfGoldPickaxeScript.h"

#include "abilities/StatusEffectController.h"
#include "core/AudioManager.h"
#include "engine/Resources.h"
#include "engine/Tween.h"
#include "events/EventController.h"
#include "pickaxes/PickaxePowerController.h"

using PPC = PickaxePowerController;

BlockRef PotOfGoldPickaxeScript::MakeBlock(BlockIndex kind) {
    auto block = std::make_shared<Block>();
    block->BlockType = kind;
    return block;
}

void PotOfGoldPickaxeScript::Start() {
    PPC::PickaxePowerEvent.Add(engine::Delegate<void(PPC::PowerState)>(this, &PotOfGoldPickaxeScript::CheckPickaxePowerState));
}

void PotOfGoldPickaxeScript::OnDestroy() {
    PPC::PickaxePowerEvent.Remove(engine::Delegate<void(PPC::PowerState)>(this, &PotOfGoldPickaxeScript::CheckPickaxePowerState));
    // Swapped away mid-power, the clover waiting for the next block goes with it.
    if (blockChange_.listening()) BlockLevelManager::ClearBlockTransformations();
    blockChange_.Stop();
}

void PotOfGoldPickaxeScript::CheckPickaxePowerState(PPC::PowerState state) {
    if (state == PPC::PowerState::Active) {
        // The event is looked at only here: one that starts or ends meanwhile waits for the next power.
        if (EventController::ACTIVE_SEASON == SpecialEvent::Lucky) {
            CloverBlock->UpdateStats();
            TransformBlock();
            blockChange_.Start(engine::Action(this, &PotOfGoldPickaxeScript::TransformBlock));
        }
        StatusEffectController::SetStatusEffect(StatusSource::PotOfGoldLuck, kLuckSeconds, true);
        StartCoroutine(startEffect());
    } else if (state == PPC::PowerState::End) {
        endEffect();
        blockChange_.Stop();
    }
}

// One transformation pending at a time: each break takes it and the replacement brings the next.
void PotOfGoldPickaxeScript::TransformBlock() { BlockLevelManager::AddBlockTransformation(CloverBlock); }

engine::Routine PotOfGoldPickaxeScript::startEffect() {
    AudioManager::Play(rainbowSoundEffect);
    if (rainbowObjectToSpawnInToRotate) {
        engine::GameObject* rainbow = engine::Object::Instantiate(*rainbowObjectToSpawnInToRotate, transform());
        rainbowCurrentInstance = rainbow;
        engine::Tween::RotateZ(rainbow, kRainbowTurn, kRainbowTurnSeconds);
    }
    co_await engine::WaitForSeconds{1.0f};
}

void PotOfGoldPickaxeScript::endEffect() {
    if (engine::GameObject* rainbow = rainbowCurrentInstance.get()) engine::Object::Destroy(rainbow);
    rainbowCurrentInstance = {};
    BlockLevelManager::ClearBlockTransformations();
}
