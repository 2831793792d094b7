#pragma once
// The Magic Wand power: a gem spins up and one of several weighted powers is rolled: an
// enchantment (two more blocks a break, the power cut to a quarter), an instant break with extra
// luck, or a power whose object does its own work. Every end undoes all of them and spins the gem
// down.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "pickaxes/PickaxePowerState.h"

namespace engine {
class AudioClip;
class AudioSource;
}
class RotateOverTime;

class MagicWandScript : public engine::Component {
public:
    struct MagicWandPowerWeights {
        engine::Handle<engine::GameObject> PowerObject;  // hidden until rolled
        int32_t Weight = 0;
    };
    static constexpr const char* kEnchantPower = "Power1";
    static constexpr const char* kInstantBreakPower = "Power3";
    static constexpr float kSlowSpin = 20.0f, kFastSpin = 2000.0f;  // degrees per second
    static constexpr float kSpinUpSeconds = 1.0f, kSpinDownSeconds = 2.0f, kEnchantDelay = 2.0f;
    static constexpr float kEnchantBlocks = 2.0f, kEnchantDurationShare = 0.25f, kInstantLuck = 100.0f;

    std::vector<MagicWandPowerWeights> PowerWeights;
    engine::Handle<RotateOverTime> GemRotationScript;
    std::shared_ptr<engine::AudioClip> EnchantLoopClip, SpinUp, SpinDown;
    // Shared by every wand; only one wand model exists at a time.
    static inline engine::AudioSource* InterruptableAudioSourceEnchant = nullptr;
    static inline engine::AudioSource* InterruptableAudioSourceSpinUp = nullptr;

    void CheckPickaxePowerState(PickaxePowerStates::PowerState state);
    // The first entry whose weight exceeds one draw over the summed weights; none without weight.
    engine::GameObject* RollRandomPower();
    void CleanUpPowerEvent();
    void DestroyOnBlockBreak();

    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine ActivatePowerEvent();
    void SpinGem(float from, float to, float seconds);
    bool enchanted_ = false;  // this wand set the enchant flag
};
