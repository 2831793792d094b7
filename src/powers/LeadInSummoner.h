#pragma once
// The summoners' shared steps. SummonEach: one mob of a kind per summon, a number of times, with a
// wait after each (a routine for its behaviour, so it stops with the model). LeadInSummoner: the
// Coral and Asteroid powers, which play their summoning sound at activation and a second later
// bring their mobs, forced; the end of the power does not stop them.
#include <cstdint>
#include <memory>

#include "bosses/MobType.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "pickaxes/PickaxePowerState.h"

namespace engine {
class AudioClip;
}

engine::Routine SummonEach(MobType type, int32_t count, float secondsAfterEach, bool force);

class LeadInSummoner : public engine::Component {
public:
    static constexpr float kLeadIn = 1.0f;

    void CheckPowerEvent(PickaxePowerStates::PowerState state);

    void Start() override;
    void OnDestroy() override;

protected:
    explicit LeadInSummoner(MobType mob) : mob_(mob) {}
    bool WantsUpdate() const override { return false; }

    int32_t toSpawn_ = 0;
    float secondsBetween_ = 0.0f;
    std::shared_ptr<engine::AudioClip> summonSound_;
    float midSummonDelay_ = 0.0f;  // the spacing, taken when the behaviour starts

private:
    engine::Routine Summon();
    MobType mob_;
};
