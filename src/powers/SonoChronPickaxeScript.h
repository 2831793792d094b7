#pragma once
// The SonoChron power: at activation it takes an hour off the boss summon's wait and shows the
// HUD's progress panel; with no wait left it does nothing.
#include <memory>

#include "engine/Object.h"
#include "pickaxes/PickaxePowerState.h"

namespace engine {
class AudioClip;
}

class SonoChronPickaxeScript : public engine::Component {
public:
    static constexpr int32_t kSecondsTaken = 3600;

    std::shared_ptr<engine::AudioClip> reloadAudio;

    void CheckPickaxePower(PickaxePowerStates::PowerState state);

    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }
};
