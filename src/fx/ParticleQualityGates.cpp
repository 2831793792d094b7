/*
 * Chooses and spawns effects according to the graphics quality, the device and the biome. The gate
 * and the device switch decide once in Start, while DualRendererQualityScript and
 * ParticleSystemManager subscribe to change events in Start and unsubscribe in OnDestroy.
 * RegisterTemplates supplies the burst builders under the paths that Create loads, and the
 * manager's event methods instantiate those templates.
 */
#include "fx/ParticleQualityGates.h"

#include <string>
#include <vector>

#include "core/PlatformController.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "fx/LifetimeHelpers.h"
#include "mining/Biome.h"
#include "mining/BiomeController.h"
#include "mining/TapClickArea.h"
#include "pickaxes/PickaxeScript.h"
#include "state/GameDataSettings.h"

namespace {

// What starting a system means for the stand-in emitter: it emits, and its scheduled burst (when
// it has one) falls.
void StartSystem(engine::ParticleEmitter* system) {
    if (!system) return;
    system->emit = true;
    if (system->BurstCount() > 0) system->Play();
}

// A one-off burst over the block that removes itself.
engine::GameObject* BuildBurst(const char* name, std::vector<engine::Color> colours, int32_t count, engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    auto* emitter = go->AddComponent<engine::ParticleEmitter>();
    go->AddComponent<engine::ParticleAnimator>()->colorAnimation = std::move(colours);
    go->AddComponent<engine::ParticleRenderer>()->area = TapClickArea::BlockRect();
    // The burst has no other owner here, so this component ends its life after kEffectSeconds.
    go->AddComponent<AutoDestroyObject>()->SecondsBeforeDestroying = ParticleSystemManager::kEffectSeconds;
    emitter->Emit(count);
    return go;
}

} // namespace

void ParticleQualityGate::Start() {
    const int level = GameData::gfxQualitySetting;
    // Each level needs its own flag; a gate with only HighQuality set stays still at level 1.
    if ((level == 0 && LowQuality) || (level == 1 && MediumQuality) || (level == 2 && HighQuality))
        StartSystem(particleSystemTarget.get());
}

engine::ParticleEmitter* ParticleSystemHelper::Target() {
    // Looked up on first use and kept. Awake calls this early, but Emit and Play repeat it, so
    // they also work if the target has been lost or was not found then.
    if (!targetParticleSystem) targetParticleSystem = GetComponent<engine::ParticleEmitter>();
    return targetParticleSystem.get();
}

void ParticleSystemHelper::Awake() { Target(); }

void ParticleSystemHelper::Emit(int count) {
    if (engine::ParticleEmitter* system = Target()) system->Emit(count);
}

void ParticleSystemHelper::Play() { StartSystem(Target()); }

void ParticleSystemSpecialDeviceChange::Start() {
    engine::GameObject* shown = PlatformController::IsLowEndGraphicsDevice() ? SpecialDeviceParticleSystemEnable.get()
                                                                             : RegularDeviceParticleSystemEnable.get();
    if (shown) shown->SetActive(true);
}

void DualRendererQualityScript::Start() {
    GameData::QualityChange.Add({this, &DualRendererQualityScript::ApplyQuality});
    // The event reports later changes only, so the current level is applied by hand once.
    ApplyQuality();
}

// The pair of object and method has to match the one added in Start, or the event would keep
// calling a destroyed object.
void DualRendererQualityScript::OnDestroy() { GameData::QualityChange.Remove({this, &DualRendererQualityScript::ApplyQuality}); }

void DualRendererQualityScript::ApplyQuality() {
    const bool high = GameData::gfxQualitySetting >= 2;
    if (engine::GameObject* low = LowQualityVariant.get()) low->SetActive(!high);
    if (engine::GameObject* hi = HighQualityVariant.get()) hi->SetActive(high);
    // Comes after both switches, so that the pickaxe finds the right variant active.
    if (PickaxeScript* pickaxe = PickaxeScript::Instance.get()) pickaxe->UpdateRenderer();
}

void ParticleSystemManager::Awake() {
    // The first manager keeps the instance; a later one removes its whole object.
    if (!_instance.ClaimFirst(this)) Destroy(gameObject());
}

void ParticleSystemManager::Start() {
    BiomeController::BiomeChange.Add({this, &ParticleSystemManager::OnBiomeChange});
    UpdateGravity();
}

void ParticleSystemManager::OnDestroy() {
    BiomeController::BiomeChange.Remove({this, &ParticleSystemManager::OnBiomeChange});
    // Gives up the claim made in Awake, passing itself so the holder can tell it from a duplicate.
    _instance.Release(this);
}

void ParticleSystemManager::UpdateGravity() {
    // These biomes' effects set a gravity of their own.
    const Biomes biome = BiomeController::CurrentBiome().biomeLocation;
    // For the three exceptions CurrentBiomeGravity is left as it stands; GameData::UpdateGravity
    // runs in either case.
    if (biome != Biomes::Moon && biome != Biomes::Ocean && biome != Biomes::Mars)
        GameData::CurrentBiomeGravity = GameData::GRAVITY_CONSTANT;
    GameData::UpdateGravity();
}

void ParticleSystemManager::OnCreepExplosion() {
    // Skipped at the lowest quality, unlike the unlock stars, which show at each level. A missing
    // template means no effect.
    if (GameData::gfxQualitySetting > 0 && CreepParticleSystem) Instantiate(*CreepParticleSystem);
}

void ParticleSystemManager::OnPickaxeUnlock() {
    if (PickUnlockStars) Instantiate(*PickUnlockStars);
}

void ParticleSystemManager::RegisterTemplates() {
    engine::Resources::RegisterTemplate(kCreepParticlesPath, [](engine::Transform* parent) {
        return BuildBurst("CreepExplosionParticles", {{0.3f, 0.9f, 0.3f, 1}, {0.2f, 0.2f, 0.2f, 0.8f}, {0, 0, 0, 0}},
                          engine::ParticleEmitter::kMaxBurstParticles, parent);
    });
    engine::Resources::RegisterTemplate(kPickUnlockStarsPath, [](engine::Transform* parent) {
        return BuildBurst("PickUnlockStars", {{1, 0.95f, 0.4f, 1}, {1, 1, 1, 0.9f}, {1, 0.9f, 0.3f, 0}}, 48, parent);
    });
}

ParticleSystemManager* ParticleSystemManager::Create() {
    auto* manager = engine::GameObject::Create("ParticleSystemManager")->AddComponent<ParticleSystemManager>();
    manager->CreepParticleSystem = engine::Resources::Load<engine::Template>(kCreepParticlesPath);
    manager->PickUnlockStars = engine::Resources::Load<engine::Template>(kPickUnlockStarsPath);
    return manager;
}
