#pragma once
// The Gingerbread power: small gingerbread figures come out onto the field; each takes one tap per
// power, flashes, shakes and fades. Once more taps are registered than the pickaxe's count, a
// gingerbread explosion breaks 40 blocks one after another, snow falls and the power ends at the
// meter's next tick. The figures report their taps through an event the template binds.
#include <cstdint>
#include <memory>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/SceneEvent.h"
#include "pickaxes/PickaxePowerState.h"

namespace engine {
class Animation;
class AudioClip;
class Template;
}
class PowerParticles;
class PowerShape;

class GingerbreadPickaxeScript : public engine::Component {
public:
    static constexpr int32_t kBlocksBroken = 40;
    static constexpr float kExplosionSeconds = 5.0f;

    engine::Handle<engine::Animation> GingerbreadAnimation;
    int32_t GingerbreadTotalCount = 6;
    int32_t CurrentGingerbreadCount = 0;
    std::shared_ptr<engine::Template> ExplosionPrefab;
    engine::Handle<PowerParticles> SnowFallEffect;
    std::shared_ptr<engine::AudioClip> ExplodeGingerbread;

    void CheckPickaxePower(PickaxePowerStates::PowerState state);
    void RegisterGingerbreadHit();

    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }
};

// One figure: a press on it while it stands counts once per power.
class GingerBreadPickaxeMiniMob : public engine::Component {
public:
    static constexpr float kFadeSeconds = 0.2f, kShakeSeconds = 0.2f, kShake = 0.03f, kFlashSeconds = 0.05f;

    engine::Handle<PowerShape> thisRenderer;
    std::shared_ptr<engine::AudioClip> gingerbreadDeath;
    engine::SceneEvent<> CallbackToPickaxeScript;
    int32_t clicks = 0;

    void CheckPowerState(PickaxePowerStates::PowerState state);
    // The press on the figure.
    void OnPressed();
    void ShakeTransform();
    void FadeOut();

    void Start() override;
    // Looks for a press on its own picture in this frame.
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine flashColor();
    engine::Routine shake();
};
