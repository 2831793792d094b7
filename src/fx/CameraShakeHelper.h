#pragma once
// Fires one shake of the camera shaker with the values set on it: by itself once it starts (after
// its delay), and again whenever StartShake is called, optionally lasting as long as the pickaxe
// power still runs.
#include "engine/CameraShaker.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class CameraShakeHelper : public engine::Component {
public:
    float Magnitude = 0;
    float Roughness = 0;
    float FadeInTime = 0;
    float FadeOutTime = 0;
    float DelaySeconds = 0;
    engine::Vector3 PositionInfluence;
    engine::Vector3 RotationInfluence;
    bool ShouldStartImmediately = true;
    // StartShake grows and dies away over the power's remaining seconds (the start by itself does not).
    bool ShouldUsePickaxePowerDuration = false;
    // Unset: the shared shaker.
    engine::Handle<engine::CameraShaker> CameraShakerReference;

    void Start() override;
    void StartShake();

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine ShakeAfterDelay();
    void Fire();
};
