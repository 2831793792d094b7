#pragma once
// The hologram around the pickaxe while an upgrade spins it: placed for the equipped pickaxe,
// its ring gathers in, bursts out, lingers and spreads away, then the effect removes itself
// (about 7.7 s). Its placeholder look is a ring of the power colour around the model.
#include <memory>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class AudioClip;
}
class HologramControlScript;
class HoloRotator;

class PickaxeUpgradeParticleEffect : public engine::Component {
public:
    static constexpr int kLayerOrder = 112;  // over the model

    engine::Handle<HologramControlScript> hControlScript;
    engine::Handle<HoloRotator> hRotatorScript;
    std::shared_ptr<engine::AudioClip> upgradeInitAudioEffect, fadeOutAudioEffect, upgradeWoosh;  // layout

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // The effect's template, "Prefabs/PickaxeUpgradeEffect".
    static void RegisterTemplate();

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine StartEffectExpand();
    void PlaceForActivePickaxe();
    int layer_ = -1;
};
