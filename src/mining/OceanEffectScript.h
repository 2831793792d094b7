#pragma once
// The ocean water: the ambient effect of the Ocean and the water the trident's power brings into
// other biomes. The underwater status (OceanEffectStatus, last value in IsEnabled) switches the
// pooled sound sources' filters. Water outside the Ocean goes 0.3 s after a switch or the end of
// the power, unless the Trident's power still runs.
#include <cstdint>

#include "engine/Delegate.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "pickaxes/PickaxePowerState.h"

namespace engine {
class AudioClip;
}

class OceanEffectScript : public engine::Component {
public:
    static inline bool IsEnabled = false;
    static inline engine::Event<bool> OceanEffectStatus{};
    // The water the older switch effect keeps; forgotten when the water leaves.
    static inline engine::Handle<engine::GameObject> SharedOceanEffect{};

    engine::Handle<engine::GameObject> OceanBiomeEffect, OceanTransitionEffect, OceanCameras, WaterLayer, CausticEffect,
        SkyReflection, LowQualityWaterGameObject;
    float TimeOfOceanFadingIn = 2.0f;
    float TimeOfOceanFadingOut = 0.5f;
    std::shared_ptr<engine::AudioClip> WaterFallSfx, WaterFallSfxIntro;
    engine::Vector3 InitialSkyReflectionPosition{-18.77f, -2.0f, -18.5f};
    engine::Vector3 EndSkyReflectionPosition{-18.77f, -2.0f, 12.79f};
    bool isABiomeChange = false;
    float originalGravity = 0;
    // The main camera's layers before the water came, put back when it goes.
    int32_t originalCullingMask = -1;
    // Underwater the main camera draws only the water's layer; the ocean's cameras draw the rest.
    static constexpr int32_t kWaterCullingMask = 16;
    static constexpr int32_t kAllLayers = -1;

    static constexpr float kLeaveDelaySeconds = 0.3f;

    void Start() override;
    void OnDestroy() override;
    // Sets IsEnabled and raises the status, only when someone listens.
    static void SendStatus(bool on);

    static void ResetForTests() {
        IsEnabled = false;
        OceanEffectStatus.Clear();
        SharedOceanEffect = {};
    }

protected:
    bool WantsUpdate() const override { return false; }

private:
    void OnBiomeChange();
    void OnPowerEvent(PickaxePowerStates::PowerState state);
    void ApplyQualitySettings();
    void CheckStillWanted();
    engine::Routine FadeIn();
    engine::Routine Leave();
    bool leaving_ = false;
};
