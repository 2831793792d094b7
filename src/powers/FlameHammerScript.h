#pragma once
// The Flame Hammer: intro and outro animations around the power and a rain of fire sounds while it
// runs (none in its last two seconds); the model stops swinging meanwhile.
#include <memory>
#include <string>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "pickaxes/PickaxePowerState.h"

namespace engine {
class Animation;
class AudioClip;
}

class FlameHammerScript : public engine::Component {
public:
    static constexpr float kQuietLastSeconds = 2.0f, kShortestGap = 0.25f, kLongestGap = 0.75f;

    engine::Handle<engine::Animation> HammerAnimation;
    std::string HammerIntroAnimation, HammerOutroAnimation;
    std::shared_ptr<engine::AudioClip> FireRainEffect;
    int32_t fireRainsPlayed = 0;  // what the debug view and tests read

    void CheckPickaxePowerState(PickaxePowerStates::PowerState state);

    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine audioCycleFire();
};
