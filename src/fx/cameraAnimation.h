#pragma once
// The main camera's sideways place for the screen's shape and its roll wobble ("quake") for TNT,
// spells and the pickaxe power's fire phase. A timed quake wobbles, then eases the roll back to
// level; the continuous one of the power stays until switched off. The main camera's instance is
// the one other features reach (Current()); a later main camera takes the place and hands it back
// when it goes. Nothing runs per frame while the camera is level.
#include <cstdint>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "fx/CosmeticRandom.h"
#include "pickaxes/PickaxePowerState.h"

class cameraAnimation : public engine::Component {
public:
    // The ease-back of an ended quake, and the wait before it after EndQuake.
    static constexpr float kEaseBackSeconds = 0.2f;
    // Degrees a second per unit of the wobble's random push.
    static constexpr float kWobbleDegreesPerSecond = 50.0f;

    bool isMainCamera = true;
    // The wobble runs while true; set through the operations below.
    bool quakeOn = false;
    engine::Handle<engine::Transform> camTransform;
    engine::Handle<cameraAnimation> originalReference;

    // The camera animation that other features call (ResourceManager::camAnimation), or null.
    static cameraAnimation* Current();

    // Unless a quake runs: wobble for `duration` s, then ease the roll back over `aTime` s.
    void TNTQuake(float duration, float aTime);
    void earthQuake(float duration) { TNTQuake(duration, kEaseBackSeconds); }
    // Stops the wobble; the roll eases back a moment later.
    void EndQuake();
    // The continuous wobble on or off; off leaves the roll where it is.
    void pickaxePowerFireShake(bool turnOn);
    void UpdateCameraOffset();
    void UpdateMainCamera();

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    void CheckPickaxePower(PickaxePowerStates::PowerState state);
    void SetQuake(bool on);
    void HandBack();
    engine::Routine Wobble();
    engine::Routine QuakeEnd(float secTillEnd, float aTime);
    // The camera's roll in degrees, in [0, 360).
    float Roll() const;
    void SetRoll(float degrees);

    uint64_t wobble_ = 0;
    bool subscribed_ = false;
    CosmeticRandom random_;
};
