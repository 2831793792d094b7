/*
 * Components that run a biome's effects: they do their work in Start and ask for no per-frame
 * update. What comes later arrives through a tween, a routine or the DayNightChange event. Those
 * that take hold of something shared, such as the main light or an audio source, give it back in
 * OnDestroy.
 */
#include "mining/BiomeBehaviours.h"

#include "core/AudioManager.h"
#include "core/ResourceManager.h"
#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/CameraShaker.h"
#include "engine/ParticleSystem.h"
#include "engine/Tween.h"
#include "fx/MasterLightScript.h"
#include "mining/BiomeController.h"

using namespace engine;

// ---- moon ----

void MoonBiomeEffect::Start() {
    for (ParticleEmitter* ps : gameObject()->GetComponentsInChildren<ParticleEmitter>())
        ufoSystems_.emplace_back(ps->gameObject());
    if (GameObject* rising = particleObject.get()) {
        // The tween may outlive this component, so the callback holds a handle and tests it
        // instead of capturing the bare pointer.
        Handle<MoonBiomeEffect> self(this);
        Vector3 to = rising->transform()->localPosition;
        to.y = kRiseHeight;
        Tween::MoveLocal(rising, to, kRiseSeconds).setEase(Ease::OutBack).setOnComplete([self] {
            if (!self) return;
            if (self->transitionParticles) self->transitionParticles->SetActive(true);
            self->StartCoroutine(self->AfterRise());
        });
    }
}

// Runs from the end of the rise: with 2 s of rising, the emitters go off at 2.2 s and the whole
// effect is destroyed at 3.2 s.
Routine MoonBiomeEffect::AfterRise() {
    co_await WaitForSeconds{0.2f};
    for (const auto& ufo : ufoSystems_)
        if (ufo) ufo->SetActive(false);
    co_await WaitForSeconds{1.0f};
    Object::Destroy(gameObject());
}

// ---- twilight forest ----

void TwilightForestEffect::Start() {
    // Removing first keeps a single subscription if Start runs again.
    BiomeController::DayNightChange.Remove({this, &TwilightForestEffect::ApplyTimeOfDay});
    BiomeController::DayNightChange.Add({this, &TwilightForestEffect::ApplyTimeOfDay});
    // The event is raised only on a change, so the present time of day has to be applied by hand.
    ApplyTimeOfDay();
}

void TwilightForestEffect::ApplyTimeOfDay() {
    const bool night = BiomeController::CurrentTimeOfDay() == TimeOfDay::Night;
    if (MasterLightScript* light = MasterLightScript::Instance.get()) {
        if (night) light->FadeLightIntensity(1.0f, kNightLightPercent, false);
        else light->ResetLightIntensity();
    }
    if (duskRay) duskRay->SetActive(night);
    if (dawnRay) dawnRay->SetActive(!night);
}

// The light is shared and outlives this effect, so a night dimming must be undone here; the
// subscription goes too, as it is bound to this object.
void TwilightForestEffect::OnDestroy() {
    if (MasterLightScript* light = MasterLightScript::Instance.get()) light->ResetLightIntensity();
    BiomeController::DayNightChange.Remove({this, &TwilightForestEffect::ApplyTimeOfDay});
}

// ---- ambience ----

void BiomeAmbienceEffect::Start() {
    source_ = AudioManager::GetInterruptableAudioSource();
    if (source_ && ambience) {
        source_->set_clip(ambience);
        source_->set_loop(true);
        source_->Play();
    }
    if (heatWave) heatWave->SetActive(QualitySettings::GetQualityLevel() > 1);
}

void BiomeAmbienceEffect::OnDestroy() {
    if (source_) AudioManager::ReturnInterruptableAudioSource(source_);
    // Cleared so that a second call cannot return the same source twice.
    source_ = nullptr;
}

// ---- volcano transition ----

void VolcanoTransitionEffect::Start() {
    if (CameraShaker* shaker = CameraShaker::Instance())
        shaker->ShakeOnce(1.0f, 10.0f, 1.5f, 1.0f, {0.4f, 0.15f, 0.0f}, {0, 0, 0});
    if (rumble) AudioManager::Play(rumble);
    if (transitionClip) AudioManager::Play(transitionClip, kTransitionClipDelay);
}

// ---- rain ----

void RainForestEffect::Start() {
    // The value is a fraction that the roll must exceed: at 0.5 a roll of 0.7 rains and 0.2 does
    // not, so raising it makes rain rarer.
    raining = ResourceManager::rand.NextDouble() > ChanceOfRainPercent;
    if (rain) rain->SetActive(raining);
}
