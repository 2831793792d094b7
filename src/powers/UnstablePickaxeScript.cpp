/*
 * Makes the game's speed jump about while the power is active. The Active event starts
 * randomizeTime, which picks a new target each round and hands the glide to a tween; the tween
 * writes the scale through TimePickaxeScript::SetTimeScale. ResetEffect undoes all of it and
 * serves both the End event and OnDestroy, so it has to bear being run twice.
 */
#include "powers/UnstablePickaxeScript.h"

#include "core/AudioManager.h"
#include "core/ResourceManager.h"
#include "engine/Audio.h"
#include "engine/CameraShaker.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "pickaxes/PickaxePowerController.h"
#include "powers/TimePickaxeScript.h"

using PPC = PickaxePowerController;

namespace {
constexpr float kUnstablePickaxeScriptShakeMagnitude = 15.0f, kUnstablePickaxeScriptShakeRoughness = 16.29f, kUnstablePickaxeScriptShakeIn = 10.0f, kUnstablePickaxeScriptShakeOut = 10.0f;
constexpr engine::Vector3 kUnstablePickaxeScriptShakeMove{0.4f, 0.15f, 0};

float BetweenUnstablePickaxeScript(float a, float b) { return a + (b - a) * static_cast<float>(ResourceManager::rand.NextDouble()); }
void ShowUnstablePickaxeScript(const engine::Handle<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
} // namespace

void UnstablePickaxeScript::Start() {
    PPC::PickaxePowerEvent.Add(engine::Delegate<void(PPC::PowerState)>(this, &UnstablePickaxeScript::CheckPowerState));
}

void UnstablePickaxeScript::OnDestroy() {
    PPC::PickaxePowerEvent.Remove(engine::Delegate<void(PPC::PowerState)>(this, &UnstablePickaxeScript::CheckPowerState));
    ResetEffect();
}

void UnstablePickaxeScript::CheckPowerState(PPC::PowerState state) {
    if (state == PPC::PowerState::Active) {
        ShouldStopChangingTime = false;
        StartCoroutine(randomizeTime());
    } else if (state == PPC::PowerState::End) {
        ResetEffect();
    }
}

// The order matters: the flag silences glides, the coroutine stops before it can begin another,
// and the tweens are cancelled, so nothing overwrites the scale of 1 set after them.
void UnstablePickaxeScript::ResetEffect() {
    ShouldStopChangingTime = true;
    StopAllCoroutines();
    engine::Tween::Cancel(gameObject());
    TimePickaxeScript::SetTimeScale(1.0f);
    ShowUnstablePickaxeScript(SpeedUpEffect, false);
    ShowUnstablePickaxeScript(SlowDownEffect, false);
    if (InterruptableAudioSource) AudioManager::ReturnInterruptableAudioSource(InterruptableAudioSource);
    // Cleared so that a second reset does not return the same source again.
    InterruptableAudioSource = nullptr;
}

engine::Routine UnstablePickaxeScript::randomizeTime() {
    if (!InterruptableAudioSource) InterruptableAudioSource = AudioManager::GetInterruptableAudioSource();
    if (engine::AudioSource* source = InterruptableAudioSource) {
        source->set_clip(UnstableIntro);
        source->set_loop(true);
        source->Play();
    }
    if (engine::CameraShaker* shaker = engine::CameraShaker::Instance())
        shaker->ShakeOnce(kUnstablePickaxeScriptShakeMagnitude, kUnstablePickaxeScriptShakeRoughness, kUnstablePickaxeScriptShakeIn, kUnstablePickaxeScriptShakeOut, kUnstablePickaxeScriptShakeMove, {});
    while (PPC::CurrentPowerState() == PPC::PowerState::Active) {
        // Next leaves out its upper bound, so this is an even toss between 0 and 1.
        const bool fast = ResourceManager::rand.Next(0, 2) == 1;
        const float target = fast ? BetweenUnstablePickaxeScript(kFastLow, kFastHigh) : BetweenUnstablePickaxeScript(kSlowLow, kSlowHigh);
        // Read now, right after the previous glide began: each glide starts where the one before
        // the previous glide left off.
        const float start = engine::Time::timeScale;
        // Real time keeps the rhythm even: a scaled second would last 20 real ones at scale 0.05
        // and a tenth of one at scale 10.
        co_await engine::WaitForSecondsRealtime{1.0f};
        // The power may have ended during the wait.
        if (PPC::CurrentPowerState() != PPC::PowerState::Active) break;
        ShowUnstablePickaxeScript(SpeedUpEffect, fast);
        ShowUnstablePickaxeScript(SlowDownEffect, !fast);
        lastTarget = target;
        // The tween holds a handle, not a bare pointer, so an update after this component is gone
        // does nothing.
        engine::Handle<UnstablePickaxeScript> self(this);
        engine::Tween::Value(gameObject(), start, target, kGlideSeconds).setIgnoreTimeScale(true).setOnUpdate([self](float v) {
            if (self && !self->ShouldStopChangingTime) TimePickaxeScript::SetTimeScale(v);
        });
    }
}
