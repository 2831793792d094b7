#pragma once
// The Radioactive pickaxe: its power breaks a block every tenth of a second until it has met ten
// rare blocks (or, past 300 changes, any ten), then ends the power early with the found sound.
#include <cstdint>
#include <memory>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "pickaxes/PickaxePowerState.h"
#include "powers/FieldListener.h"

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine

class RadioactivePickaxeScript : public engine::Component {
public:
    static constexpr float kSecondsBetweenBreaks = 0.1f;

    int32_t MinimumRareCount = 10;
    int32_t maxCap = 300;
    int32_t currentCounter = 0;
    int32_t rareCounter = 0;
    bool ShouldStopBreakingBlocks = false;
    std::shared_ptr<engine::AudioClip> RadioactiveSoundEffect, FoundARareBlockEffect;
    engine::AudioSource* InterruptableAudioSource = nullptr;

    void CheckPowerEvent(PickaxePowerStates::PowerState state);
    void CheckRareBlock();

    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine Hunt();
    FieldListener<> blockChange_{&BlockLevelManager::BlockChange};
};
