/*
 * Three components make up the power. BunnyPickaxeScript reacts to the power's events with the
 * light, the eyes, the voice and a delayed camera shake. CarrotShower instead polls whether a
 * power is active on each update and, while it is, reports carrots to BunnyParticleColliderScript
 * at intervals. That one turns the reports into hits, limited by its own timestamps.
 */
#include "powers/BunnyPickaxeScript.h"

#include "core/AudioManager.h"
#include "engine/CameraShaker.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "fx/MasterLightScript.h"
#include "mining/BlockLevelManager.h"
#include "pickaxes/PickaxePowerController.h"

using PPC = PickaxePowerController;

namespace {
constexpr float kShakeMagnitude = 1.0f, kShakeRoughness = 10.0f, kShakeIn = 7.5f, kShakeOut = 7.5f;
constexpr engine::Vector3 kShakeMove{0.4f, 0.15f, 0};
} // namespace

void BunnyPickaxeScript::Start() {
    PPC::PickaxePowerEvent.Add(engine::Delegate<void(PPC::PowerState)>(this, &BunnyPickaxeScript::CheckPickaxePower));
}

void BunnyPickaxeScript::OnDestroy() {
    PPC::PickaxePowerEvent.Remove(engine::Delegate<void(PPC::PowerState)>(this, &BunnyPickaxeScript::CheckPickaxePower));
    // The End event no longer reaches this component once it has unsubscribed, so the light is
    // restored here.
    if (MasterLightScript* light = MasterLightScript::Instance.get()) light->ResetLightIntensity();
}

void BunnyPickaxeScript::CheckPickaxePower(PPC::PowerState state) {
    if (state == PPC::PowerState::Active) {
        if (MasterLightScript* light = MasterLightScript::Instance.get()) light->FadeLightIntensity(1.0f, kDarkPercent, false);
        if (EyeEffectPrefab) EyeEffectPrefab->SetActive(true);
        AudioManager::Play(BunnyVoice);
        engine::Handle<BunnyPickaxeScript> self(this);
        // The lambda captures nothing on purpose of lifetime: captures live in the lambda object,
        // which is gone once this statement ends, while the routine resumes two seconds later.
        // Parameters are kept in the routine's own frame.
        StartCoroutine([](engine::Handle<BunnyPickaxeScript>) -> engine::Routine {
            co_await engine::WaitForSeconds{kShakeDelay};
            if (engine::CameraShaker* shaker = engine::CameraShaker::Instance())
                shaker->ShakeOnce(kShakeMagnitude, kShakeRoughness, kShakeIn, kShakeOut, kShakeMove, {});
        }(self));
    } else if (state == PPC::PowerState::End) {
        if (MasterLightScript* light = MasterLightScript::Instance.get()) light->ResetLightIntensity();
        if (EyeEffectPrefab) EyeEffectPrefab->SetActive(false);
    }
}

void BunnyParticleColliderScript::OnParticleCollision() {
    const float now = engine::Time::time;
    // Reports come faster than hits are allowed. With reports 0.04 s apart, those at 0.04 and 0.08
    // s after a hit are dropped and the one at 0.12 s hits.
    if (now - lastTimeHit <= TIMECAP) return;
    // Passive: carrots do not charge the power meter.
    if (BlockLevelManager* field = BlockLevelManager::Instance.get()) field->BlockLevelHit(-1.0, true, "");
    lastTimeHit = now;
    // Sounds have a longer limit of their own: with hits 0.12 s apart, every third one is heard,
    // 0.36 s after the last sound.
    if (now - lastTimeAudioPlay > AUDIOTIMECAP && !carrotHit.empty()) {
        AudioManager::Play(carrotHit[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(carrotHit.size())))]);
        lastTimeAudioPlay = now;
    }
}

void CarrotShower::Update() {
    if (!PPC::IsActive) {
        if (carrots) carrots->emit = false;
        return;
    }
    if (carrots) carrots->emit = true;
    const float now = engine::Time::time;
    if (now < nextCarrot_) return;
    // Counted from now and not from the time that was due, so a long frame yields one carrot and
    // no burst to catch up.
    nextCarrot_ = now + secondsPerCarrot;
    if (collider) collider->OnParticleCollision();
}
