#pragma once
// The Solar and Lunar twins: each power adds a charge and ends at once; the power after the last
// charge spends them on a 45-minute buff with a flash of light, a rumble and a shake. When both
// buffs run, the power that grants the second also summons a sun dial and runs its full time. The
// charges are class-wide and saved, so a new model shows them through its spin.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "pickaxes/PickaxePowerState.h"

namespace engine {
class AudioClip;
class Template;
}
class RotateOverTime;

// What the twins share: the charge, the restarted effects, the shake and the dial.
class ChargedStatusPickaxeScript : public engine::Component {
public:
    static constexpr float kStatusSeconds = 2700.0f, kLightBackAfter = 5.0f;

    int32_t ChargesNeededToActivateStatusEffect = 3;
    engine::Handle<RotateOverTime> rotationOverTime;
    engine::Handle<engine::GameObject> BuildUpPowerEffect, PickaxePowerEffect;
    std::shared_ptr<engine::AudioClip> Rumble;
    std::shared_ptr<engine::Template> DialTemplate;

    void CheckPickaxePower(PickaxePowerStates::PowerState state);
    // The spin of the current charge count; a count beyond the table changes nothing.
    virtual void CheckChargesEffects() = 0;

    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }
    virtual int32_t& Charges() = 0;
    virtual void Spend() = 0;

    static void Restart(const engine::Handle<engine::GameObject>& effect);
    static void FadeLight(float from, float to);
    static void Shake();
    engine::Routine LightBack(float from);
    // Without the game's root object (a bare scene) the delayed call runs on the behaviour.
    static engine::Routine After(float seconds, std::function<void()> call);
    // With both buffs running a dial comes and the power runs on; otherwise it ends.
    void SummonDialOrEnd();
};

class SolarPickaxeScript : public ChargedStatusPickaxeScript {
public:
    static inline int32_t CurrentCharges = 0;
    static constexpr float kBright = 4.0f, kSpinBackAfter = 3.0f;

    std::vector<float> SpeedZLevels;  // degrees per second about z, by charge

    void CheckChargesEffects() override;
    // Both the Solar and the Lunar buffs run (with at least a second left).
    static bool IsDialReady();

protected:
    int32_t& Charges() override { return CurrentCharges; }
    void Spend() override;
};

class LunarPickaxeScript : public ChargedStatusPickaxeScript {
public:
    static inline int32_t CurrentCharges = 0;
    static constexpr float kDark = 0.25f;

    std::vector<engine::Vector3> SpeedLevels;  // the whole spin, by charge

    void CheckChargesEffects() override;

protected:
    int32_t& Charges() override { return CurrentCharges; }
    void Spend() override;
};
