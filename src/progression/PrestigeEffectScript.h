#pragma once
// The portal that covers the moment of a prestige's reset: its own animation plays, then the portal
// opens with its sounds and a full-screen fade; the callback (the reset) runs while the screen is
// covered, and the effect destroys itself. Template "Prefabs/Biomes/PrestigeEffect".
#include <functional>
#include <memory>
#include <string>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Animator;
class AudioClip;
} // namespace engine

class PrestigeEffectScript : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Biomes/PrestigeEffect";
    // The animator state whose entry marks the end of the effect's own animation.
    static constexpr const char* kPearlDoneState = "PearlDone";

    engine::Handle<engine::Animator> Ani;
    std::shared_ptr<engine::AudioClip> passThroughPortal, portalBuzz, portalJolt;
    engine::Handle<engine::GameObject> portalEffect;
    std::function<void()> callback;

    void PearlAnimationComplete();

    void Start() override;
    void OnDestroy() override;
    static void RegisterTemplate();

protected:
    bool WantsUpdate() const override { return false; }

private:
    void OnAniState(const std::string& state);
    engine::Routine Portal();
    engine::Routine LowQualityPortal();
    void RunCallbackAndEnd();
    bool started_ = false;
};
