#pragma once
// The Glitch power: behind the glitch filter the mine jumps to a random biome (locked ones too)
// at once and every three seconds, with a looped sound and the light dimmed; the end returns to the
// biome it started from (Plain when that was a special biome).
#include <memory>
#include <string>
#include <vector>

#include "engine/Animation.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "mining/Biomes.h"
#include "pickaxes/PickaxePowerState.h"

namespace engine {
class AudioClip;
class AudioSource;
}

class GlitchPickaxeScript : public engine::Component {
public:
    static constexpr float kBiomeSeconds = 3.0f, kDarkPercent = 0.3f;

    std::shared_ptr<engine::AudioClip> GlitchIntro;
    engine::Handle<engine::Animation> AnimationPickaxePower;
    std::string GlitchIntroAnimation;
    std::string GlitchLoopAnimation;
    std::string GlitchOutroAnimation;
    Biomes previousBiome = Biomes::Plain;
    // Every biome but Lucky, in this order.
    std::vector<Biomes> BiomeList{Biomes::Plain,   Biomes::Desert, Biomes::Snow,           Biomes::Cave,   Biomes::Nether, Biomes::Mesa,
                                  Biomes::Jungle,  Biomes::Ocean,  Biomes::Moon,           Biomes::Mars,   Biomes::Volcano,
                                  Biomes::TwilightForest, Biomes::TheEnd, Biomes::Wasteland, Biomes::RudaviduvOrav, Biomes::Sky};
    engine::AudioSource* InterruptableAudioSource = nullptr;

    void CheckPickaxePower(PickaxePowerStates::PowerState state);
    // Bound to the glitch animations' events.
    void PlayLoopAnimation();
    void LoopAnimationCheckIn();

    void Start() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine cycleBiomes();
    void ReturnSource();
    // Back to the biome the power started from, and no longer away.
    void ComeHome();
    // The power has taken the player away from previousBiome and paused the swinging.
    bool away_ = false;
};
