#pragma once
// The runic shower: runic crystals rain over the screen with a falling sound when the player
// receives a large amount of runic at once (a pack bought in the store, the store tutorial's
// gift, a seasonal treasure), and a chime sounds as they land, at most one every 0.1 s however
// many land. The template "Prefabs/RunicPurchased" holds it; a shower's object is destroyed 10 s
// after it is made.
#include <cstdint>
#include <memory>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class AudioClip;
class AudioSource;
class ParticleEmitter;
} // namespace engine

class RunicPurchasedParticleSystem : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/RunicPurchased";
    // However much runic arrives, no more crystals than this fall.
    static constexpr int32_t kMaxCrystals = 500;
    static constexpr float kLifetimeSeconds = 10.0f;

    // ---- given with the template ----
    engine::Handle<engine::ParticleEmitter> runicParticleSystem;
    engine::Handle<engine::AudioSource> audioSource;
    std::shared_ptr<engine::AudioClip> runicFallAudio;

    bool isPlaying = false;  // a landing chime is pending

    // One burst of min(count, 500) crystals, the falling sound now, the crystals 0.5 s later.
    void StartRunicFlow(int32_t count);
    // A crystal landed.
    void OnParticleCollision();

    // What the callers do after awarding the runic and playing the purchase sound: the shower of
    // `count` crystals, or at the lowest graphics quality a pulse of the runic pile instead.
    static void ShowerOrPulse(int32_t count);
    static void RegisterTemplate();

    void Awake() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Routine StartAfter(float seconds);
    engine::Routine ChimeAfter(float seconds);
};
