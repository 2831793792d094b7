#pragma once
// The camera's roll wobble while a pickaxe's power burns: on a moment after the power starts, off
// at any other state and when the behaviour goes. PickaxePowerCameraShakeHelper switches the same
// wobble from actions bound in the layout.
#include "engine/Object.h"
#include "engine/Routine.h"
#include "pickaxes/PickaxePowerState.h"

class PickaxePowerFireCamera : public engine::Component {
public:
    float delayStartSeconds = 0.0f;

    void Start() override;
    void OnDestroy() override;

    // The wobble of the scene's camera animation (ResourceManager::camAnimation).
    static void SetFireShake(bool on);

protected:
    bool WantsUpdate() const override { return false; }

private:
    void OnPowerState(PickaxePowerStates::PowerState state);
    engine::Routine StartAfterDelay();
    uint64_t starting_ = 0;
};

class PickaxePowerCameraShakeHelper : public engine::Component {
public:
    void SetShake(bool shouldEnable) { PickaxePowerFireCamera::SetFireShake(shouldEnable); }

protected:
    bool WantsUpdate() const override { return false; }
};
