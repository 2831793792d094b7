#pragma once
// The Cursed power: the more cursed books the player holds, the faster the book on the model spins
// and the faster the template's breaker may go. The power darkens the scene, laughs, raises the
// skull for a moment and leaves the breaking to the breaker.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "fx/OverTimeMovers.h"
#include "mining/BlockIndex.h"
#include "pickaxes/PickaxePowerState.h"
#include "powers/ExponentialBlockBreakEffect.h"

namespace engine {
class AudioClip;
class Template;
}

class CursedPickaxeScript : public engine::Component {
public:
    static constexpr float kIdleBookSpin = 5.0f;  // degrees per second below the first level
    static constexpr float kDarkPercent = 0.3f;
    static constexpr float kSkullScale = 10.0f, kSkullTurn = 5.0f, kSkullRiseSeconds = 3.0f;
    static constexpr float kSkullShownSeconds = 2.5f, kSkullFadeSeconds = 1.0f;

    engine::Handle<RotateOverTime> CursedBookRotationSpeed;
    engine::Handle<ExponentialBlockBreakEffect> ExpontentialBreakEffect;
    engine::Handle<engine::GameObject> CursedSkull;
    std::shared_ptr<engine::Template> CursedEffectToInstantiate;
    std::shared_ptr<engine::AudioClip> CursedLaughter;
    std::shared_ptr<engine::AudioClip> CursedAmbiance;
    // Parallel lists, one entry per curse level: books needed (more than this many), the book's
    // spin in degrees per second and the breaker's top speed.
    std::vector<int32_t> BlockRequirementLevel;
    std::vector<float> SpeedLevel;
    std::vector<int32_t> BreakLimitLevel;

    void CheckPickaxePowerEvent(PickaxePowerStates::PowerState state);
    // Its arguments are not needed: any change of the inventory may change the book count.
    void CheckBlockInventoryCount(BlockIndex block, int32_t count);
    void UpdateCurseLevel();

    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine ShowSkull();

    // The skull's look as the template made it: every power raises it from there again.
    engine::Vector3 skullStartScale_{1, 1, 1};
    float skullStartAlpha_ = 1.0f;
};
