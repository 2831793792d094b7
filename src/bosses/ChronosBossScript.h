#pragma once
// The Chronos boss: the shared fight, plus its slow-down of time, a spin one second into the
// fight, and its answers to the time pickaxes. Leaving the scene puts time back to normal.
#include <memory>

#include "bosses/BossScript.h"

namespace engine {
class AudioClip;
}

class ChronosBossScript : public BossScript {
public:
    static constexpr float kSlowTimeScale = 0.1f;
    static constexpr float kSlowSeconds = 3.0f;
    static constexpr float kSlowTransition = 0.3f;

    engine::SceneEvent<> OnSpinAction, OnSlowDownTime, OnChronosPickaxeEquipped, OnAntiChronosPickaxePower,
        OnFirstTimeSeeingBoss;
    std::shared_ptr<engine::AudioClip> IntroMusic;

    void OnClockSlowdown();
    void StartBossSpinRoutine();
    void CheckForFirstTimePlaying();
    void CheckPickaxeEquipped();
    void CheckIntroMusic();

    void OnDestroy() override;

private:
    engine::Routine SpinAfterASecond();
};
