#pragma once
// Which particle effects and which variant of a model show, by the player's graphics quality
// (0 low, 1 medium, 2 high; a low-end graphics chip forces 0) and by the device's chip, and the
// one manager of the main scene that spawns the two shared effects and puts the biome's gravity
// back to normal where a biome has none of its own.
#include <memory>

#include "engine/Object.h"
#include "engine/SingleInstance.h"

namespace engine {
class ParticleEmitter;
class Template;
}

// Plays its system when it starts, at the levels it is set for; later level changes are not followed.
class ParticleQualityGate : public engine::Component {
public:
    bool LowQuality = false;
    bool MediumQuality = false;
    bool HighQuality = false;
    engine::Handle<engine::ParticleEmitter> particleSystemTarget;

    void Start() override;

protected:
    bool WantsUpdate() const override { return false; }
};

// For animation events and buttons: emit or play its system (its own object's when not set).
class ParticleSystemHelper : public engine::Component {
public:
    engine::Handle<engine::ParticleEmitter> targetParticleSystem;

    void Awake() override;
    void Emit(int count);
    void Play();

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::ParticleEmitter* Target();
};

// Shows one of two objects by the device's graphics chip when it starts; it hides nothing.
class ParticleSystemSpecialDeviceChange : public engine::Component {
public:
    engine::Handle<engine::GameObject> SpecialDeviceParticleSystemEnable;
    engine::Handle<engine::GameObject> RegularDeviceParticleSystemEnable;

    void Start() override;

protected:
    bool WantsUpdate() const override { return false; }
};

// The low-quality variant of a model below level 2, the high-quality one at 2, following the
// setting; the equipped pickaxe then takes its look onto the variant shown.
class DualRendererQualityScript : public engine::Component {
public:
    engine::Handle<engine::GameObject> LowQualityVariant;
    engine::Handle<engine::GameObject> HighQualityVariant;

    void Start() override;
    void OnDestroy() override;
    void ApplyQuality();

protected:
    bool WantsUpdate() const override { return false; }
};

class ParticleSystemManager : public engine::Component {
public:
    static constexpr const char* kCreepParticlesPath = "Prefabs/CreepExplosionParticles";
    static constexpr const char* kPickUnlockStarsPath = "Prefabs/PickUnlockStars";
    static constexpr float kEffectSeconds = 3;  // a spawned effect removes itself after this

    static inline engine::SingleInstance<ParticleSystemManager> _instance;
    static ParticleSystemManager* Instance() { return _instance.get(); }

    std::shared_ptr<engine::Template> CreepParticleSystem;
    std::shared_ptr<engine::Template> PickUnlockStars;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnCreepExplosion();
    void OnPickaxeUnlock();
    void OnBiomeChange() { UpdateGravity(); }
    static void UpdateGravity();

    // The manager of the main scene with its two effect templates.
    static ParticleSystemManager* Create();
    static void RegisterTemplates();

protected:
    bool WantsUpdate() const override { return false; }
};
