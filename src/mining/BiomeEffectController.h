#pragma once
// The biome scenery: the ambient effect of the biome in play, replaced on every switch, and the
// full-screen transition behind which a switch with effect happens. One scene instance; both
// kinds are templates loaded by path ("Biomes/<name>/BiomeEffect", "Biomes/<name>/TransitionEffect").
// Without a scene instance (before the main scene) a switch with effect still happens, on the
// next frame, so no switch is lost.
#include <functional>
#include <memory>
#include <string>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/SingleInstance.h"
#include "mining/Biomes.h"

namespace engine {
class Template;
}

class BiomeEffectController : public engine::Component {
public:
    static constexpr const char* kNoTransitionError = "Biome needs a transition!!!";
    static engine::SingleInstance<BiomeEffectController> Instance;

    engine::Handle<engine::GameObject> CurrentBiomeEffect;
    // The transition template being shown; empty when none runs.
    std::shared_ptr<engine::Template> BiomeTransitionEffect;

    static std::string EffectPath(Biomes biome);
    static std::string TransitionPath(Biomes biome);

    // A second request while a transition runs is dropped (its callback never runs), unless it
    // is an unlock, which always gets its own.
    static void TransitionEffect(Biomes biomeToChange, std::function<void()> callBack, bool isUnlock);
    bool HasCurrentTransition() const { return BiomeTransitionEffect != nullptr; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    void OnBiomeChange();
    engine::Routine Transition(Biomes biomeToChange, std::function<void()> callBack, bool isUnlock);
};
