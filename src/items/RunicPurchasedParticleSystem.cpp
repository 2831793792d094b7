/*
 * Celebrates gained runic with falling crystals and sound, or with a simple picture pulse when the
 * graphics quality is 0. ShowerOrPulse is the entry: it instantiates the template that
 * RegisterTemplate must have registered before, starts the flow and schedules the object's
 * destruction. The fall sound starts at once, the crystals follow after a delay, and their
 * collisions set off chimes.
 */
#include "items/RunicPurchasedParticleSystem.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/ResourceManager.h"
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/ParticleSystem.h"
#include "engine/Resources.h"
#include "state/GameDataSettings.h"
#include "ui/GUI_imagePulse.h"

using namespace engine;

namespace {

constexpr float kCrystalDelay = 0.5f;
constexpr float kChimeDelay = 0.1f;
constexpr const char* kFallClip = "Audio/PrestigeAndRunic/RunicFall";
constexpr const char* kRunicPile = "Textures/GUI/RunicPile";
// The crystals' colours: the runic icon's violets and a pale glint.
const std::vector<Color> kCrystalColours{{0.48f, 0.29f, 0.91f, 1}, {0.66f, 0.52f, 1, 1}, {0.91f, 0.86f, 1, 1},
                                         {0.36f, 0.2f, 0.75f, 1}};

GameObject* Build(Transform* parent) {
    GameObject* root = GameObject::Create("RunicPurchased", parent);
    // Kept inactive while the parts are added, because Awake subscribes to the emitter and would
    // find none if it ran before the fields below are set.
    root->SetActive(false);  // wakes once wired
    GameObject* crystals = GameObject::Create("RunicParticles", root->transform());
    auto* emitter = crystals->AddComponent<ParticleEmitter>();
    crystals->AddComponent<ParticleAnimator>()->colorAnimation = kCrystalColours;
    crystals->AddComponent<ParticleRenderer>()->particleSize = 9.0f;
    auto* source = root->AddComponent<AudioSource>();
    source->playOnAwake = false;
    auto* shower = root->AddComponent<RunicPurchasedParticleSystem>();
    shower->runicParticleSystem = emitter;
    shower->audioSource = source;
    shower->runicFallAudio = Resources::Load<AudioClip>(kFallClip);
    root->SetActive(true);
    return root;
}

} // namespace

void RunicPurchasedParticleSystem::RegisterTemplate() { Resources::RegisterTemplate(kTemplatePath, Build); }

void RunicPurchasedParticleSystem::Awake() {
    if (runicParticleSystem) runicParticleSystem->onParticleCollision.Add(Action(this, &RunicPurchasedParticleSystem::OnParticleCollision));
}

void RunicPurchasedParticleSystem::OnDestroy() {
    // The Action must name the same object and method as the one added in Awake, or the emitter
    // would keep calling a destroyed component.
    if (runicParticleSystem)
        runicParticleSystem->onParticleCollision.Remove(Action(this, &RunicPurchasedParticleSystem::OnParticleCollision));
}

void RunicPurchasedParticleSystem::StartRunicFlow(int32_t count) {
    // Only the upper end is capped; a smaller count passes unchanged.
    const int32_t n = std::min(count, kMaxCrystals);
    if (ParticleEmitter* emitter = runicParticleSystem.get()) {
        emitter->SetBurst(0.0f, n);
        // The crystals rain over the whole screen as it is now.
        if (auto* renderer = emitter->gameObject()->GetComponent<ParticleRenderer>())
            renderer->area = {0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
    }
    if (AudioSource* source = audioSource.get()) {
        source->set_clip(runicFallAudio);
        source->Play();
    }
    StartCoroutine(StartAfter(kCrystalDelay));
}

Routine RunicPurchasedParticleSystem::StartAfter(float seconds) {
    co_await WaitForSeconds{seconds};
    // The handle is read again after the wait, since the emitter may have been destroyed
    // meanwhile.
    if (ParticleEmitter* emitter = runicParticleSystem.get()) emitter->Play();
}

void RunicPurchasedParticleSystem::OnParticleCollision() {
    // Merges collisions: the first sets the flag and later ones are dropped until ChimeAfter
    // clears it 0.1 seconds on, so a dense shower gives at most about ten chimes a second.
    if (isPlaying) return;
    isPlaying = true;
    StartCoroutine(ChimeAfter(kChimeDelay));
}

Routine RunicPurchasedParticleSystem::ChimeAfter(float seconds) {
    co_await WaitForSeconds{seconds};
    AudioManager::PlayRunicAdd();
    isPlaying = false;
}

void RunicPurchasedParticleSystem::ShowerOrPulse(int32_t count) {
    if (GameData::gfxQualitySetting != 0) {
        auto tmpl = Resources::Load<Template>(kTemplatePath);
        GameObject* go = tmpl ? Object::Instantiate(*tmpl) : nullptr;
        if (!go) return;
        if (auto* shower = go->GetComponent<RunicPurchasedParticleSystem>()) shower->StartRunicFlow(count);
        // The delayed destroy is the only cleanup, so the lifetime has to outlast the crystal
        // delay and the fall.
        Object::Destroy(go, kLifetimeSeconds);
        return;
    }
    if (auto* pulse = ComponentCast<GUI_imagePulse>(ResourceManager::imagePulse.get())) pulse->showIndicator(kRunicPile);
}
