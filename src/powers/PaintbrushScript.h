#pragma once
// The Paintbrush: every swing splats paint in the colour of the brush's level; during the power,
// every tap and swing also splats where the player points. The splats go with the model.
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "pickaxes/PickaxePowerState.h"
#include "powers/PaintSplatter.h"

namespace engine {
class AudioClip;
class Template;
}
class PowerParticles;

class PaintbrushScript : public engine::Component {
public:
    static constexpr float kIntroDelay = 1.5f, kRayLength = 100.0f;
    static constexpr int kIntroSplats = 5;

    std::shared_ptr<engine::Template> SplatterTemplate;
    engine::Handle<PaintSplatter> splatter;
    std::vector<std::shared_ptr<engine::AudioClip>> splatEffects, magicPaintHits;
    std::shared_ptr<engine::AudioClip> introSplatClip;
    std::vector<engine::Color> colorLevels;
    std::vector<engine::Handle<PowerParticles>> paintParticleSystem;
    PaintSplatter::Settings swingSplatSettings;
    engine::Vector3 swingEndPositionLocationSplat{-1.01f, -1.82f, -0.01f};
    engine::Vector3 aimPoint{0, 0, 0};

    void CheckPowerState(PickaxePowerStates::PowerState state);
    void BurstPaint(double picks, const std::string& text, bool critical, double blockDamage);
    void SpawnSplatEffect(double picks, const std::string& text, bool critical, double blockDamage);
    void UpdatePaintParticleColors();
    // By the glow tier of the brush's level; a random entry at tier 9, transparent past the table.
    engine::Color GetColorForCurrentLevel() const;

    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine introSplats();
    void ListenToTaps(bool on);
};
