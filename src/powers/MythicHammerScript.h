#pragma once
// The Mythic hammer's power: a mirrored second hammer slides in beside the first, and every tap
// and swing strikes twice (the block hit again with the same damage, the same picks again) until
// the power ends and the second hammer leaves.
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "pickaxes/PickaxePowerState.h"

class PickaxeScript;
namespace engine {
class AudioClip;
class Template;
}

class MythicHammerScript : public engine::Component {
public:
    static constexpr float kLightPercent = 0.6f;
    static constexpr float kEffectSeconds = 2.0f;

    engine::Handle<PickaxeScript> PickaxeParentScript;
    float pickaxePowerPosition = 1.2f;
    float dummyPickaxePosition = -1.2f;
    float timePickaxePowerPosition = 0.5f;
    std::shared_ptr<engine::Template> dummyPickaxePrefab;
    engine::Handle<engine::GameObject> dummyPickaxe;
    float initialPickaxePositionX = 0.0f;
    float initialDummyPickaxePositionX = -6.0f;
    std::vector<std::shared_ptr<engine::AudioClip>> HitEffects;
    std::shared_ptr<engine::Template> MythicHitEffect;

    void CheckPickaxePowerEvent(PickaxePowerStates::PowerState state);
    void DoubleTouchPick(double pickGain, const std::string& pickGainStr, bool critical, double blockDamage);
    void CallBackForEffect();

    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine SetupPickaxePower(bool shouldEnable);
    void ListenToHits(bool on);
    void MoveDummy(float x);
    // The power has dimmed the light and not yet brought it back.
    bool dimmed_ = false;
};

// The mirrored second hammer: the look of the model in the scene, turned about y, following the
// model's swing.
class DummyMythicPickaxeScript : public engine::Component {
public:
    void Start() override;
    void Update() override;
};
