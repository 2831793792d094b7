#pragma once
// The firework show of a pickaxe power: rockets line up as the power fills, the light goes down
// when it runs, each tap or swing shoots a burst with its sounds (at most one shot per 101 ms),
// and at its end the light comes back. A rocket flies off and bursts when the power runs, and
// goes away on the cooldown or a pickaxe switch.
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "pickaxes/PickaxePowerState.h"

namespace engine {
class AudioClip;
class Template;
}

class FireworkEffectScript : public engine::Component {
public:
    static constexpr double kShotGapSeconds = 0.101;
    static constexpr float kExplosionSoundDelay = 0.75f;
    static constexpr float kBurstSeconds = 5;
    static constexpr float kCameraLingerSeconds = 5;

    std::shared_ptr<engine::Template> FireworkEffect;
    std::shared_ptr<engine::Template> FireworkModel;
    std::vector<std::shared_ptr<engine::AudioClip>> FireworkExplosionClips;
    std::vector<std::shared_ptr<engine::AudioClip>> FireworkShootUpClips;
    std::vector<float> FireworkModelXPositions;
    std::shared_ptr<engine::Template> FireworkCamera;
    double lastHitTime = -1e9;
    bool hasChildrenFireworkSpawned = false;
    engine::Handle<engine::GameObject> FireworkCameraInstance;

    void Start() override;
    void OnDestroy() override;

    void CheckPowerState(PickaxePowerStates::PowerState state);
    void CheckPowerTransition(PickaxePowerStates::PowerStateTransition transition);
    // A tap or a full swing while the power runs.
    void OnHit(double picks, const std::string& text, bool critical, double damage);

protected:
    bool WantsUpdate() const override { return false; }

private:
    void ListenToHits(bool on);
};

class FireworkObjectScript : public engine::Component {
public:
    static constexpr float kMoveSeconds = 1;
    static constexpr float kMaxLaunchWait = 0.5f;

    float launchYHeight = 5;
    float initPositionY = -3;
    std::shared_ptr<engine::AudioClip> LaunchClip;
    std::shared_ptr<engine::AudioClip> FuseClip;
    std::shared_ptr<engine::AudioClip> ExplosionClip;
    float startYPosition = 0;

    // Stands at x and moves to its waiting height (local to its parent), the fuse heard on arrival.
    void PlaceAt(float x);
    void Start() override;
    void OnDestroy() override;
    void CheckPowerState(PickaxePowerStates::PowerState state);
    void OnPickaxeSwitched() { Destroy(gameObject()); }

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine Launch();
};
