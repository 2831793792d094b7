/*
 * Runs a wheel whose cycleSpeed sets the pace of block breaking, the turning and the pitch of the
 * sound. Start borrows and prepares the sound, and StartSunDial plays it and launches two
 * coroutines, one breaking blocks and one slowing the wheel. Both last while the power is Active;
 * then OnSpinComplete fires. Cleanup stops whatever still runs, returns the sound and destroys the
 * object.
 */
#include "powers/TapSpunDial.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "engine/Audio.h"
#include "engine/CameraShaker.h"
#include "engine/Time.h"
#include "mining/BlockLevelManager.h"
#include "pickaxes/PickaxePowerController.h"

using PPC = PickaxePowerController;

namespace {
constexpr float kTapSpunDialShakeMagnitude = 1.0f, kTapSpunDialShakeRoughness = 10.0f, kTapSpunDialShakeIn = 4.0f, kTapSpunDialShakeOut = 4.0f;
constexpr engine::Vector3 kTapSpunDialShakeMove{0.4f, 0.15f, 0};
bool PowerActive() { return PPC::CurrentPowerState() == PPC::PowerState::Active; }
} // namespace

void TapSpunDial::Start() {
    InterruptableAudioSource = AudioManager::GetInterruptableAudioSource();
    if (engine::AudioSource* source = InterruptableAudioSource) {
        source->set_loop(true);
        source->set_clip(SpinUp);
    }
}

void TapSpunDial::OnDestroy() {
    // Its layout returns the sound through Cleanup; a dial taken away with its model returns it
    // here, or the pool would lose a source with every model.
    ReturnSource();
}

void TapSpunDial::ReturnSource() {
    if (InterruptableAudioSource) AudioManager::ReturnInterruptableAudioSource(InterruptableAudioSource);
    InterruptableAudioSource = nullptr;
}

// Needs Start to have run, or there is no sound to play, and an Active power: otherwise
// BreakRoutine skips its loop and reports completion straight away.
void TapSpunDial::StartSunDial() {
    if (engine::CameraShaker* shaker = engine::CameraShaker::Instance())
        shaker->ShakeOnce(kTapSpunDialShakeMagnitude, kTapSpunDialShakeRoughness, kTapSpunDialShakeIn, kTapSpunDialShakeOut, kTapSpunDialShakeMove, {});
    StartCoroutine(BreakRoutine());
    StartCoroutine(DecayRoutine());
    if (InterruptableAudioSource) InterruptableAudioSource->Play();
}

// At the default maximum of 10, a tap at speed 10 stays at 10.
void TapSpunDial::IncreaseSpeed() { SetSpeed(std::clamp(cycleSpeed + 1.0f, 0.0f, MaxCycleSpeed)); }

// Taps and decay both go through here, so the turning and the subclass's reaction keep up with the
// speed. Speed 3 turns the wheel at 300 per second.
void TapSpunDial::SetSpeed(float speed) {
    cycleSpeed = speed;
    rotateOverTimeSpeed.z = cycleSpeed * kTurnPerSpeed;
    OnSpeedChanged();
}

// Silences and freezes the wheel but keeps the source on loan; Cleanup or OnDestroy returns it.
void TapSpunDial::ShutdownSunDial() {
    if (InterruptableAudioSource) InterruptableAudioSource->Stop();
    if (RotateOverTimeInstance) RotateOverTimeInstance->set_enabled(false);
}

void TapSpunDial::Cleanup() {
    StopAllCoroutines();
    // Returned before the object is destroyed; OnDestroy then finds the pointer empty and does not
    // return it again.
    ReturnSource();
    engine::Object::Destroy(gameObject());
}

void TapSpunDial::Update() {
    if (RotateOverTimeInstance) RotateOverTimeInstance->rotatePerSecond = rotateOverTimeSpeed;
    if (engine::AudioSource* source = InterruptableAudioSource) {
        const float pitch = source->pitch();
        // Closes a share of the gap each frame, so the pitch glides after the speed: from pitch 1
        // towards speed 5, a frame of 0.02 s gives 1.08.
        source->set_pitch(pitch + (cycleSpeed - pitch) * engine::Time::deltaTime);
    }
}

engine::Routine TapSpunDial::BreakRoutine() {
    // Looked at before each wait: a wait begun during the power still ends in a break.
    while (PowerActive()) {
        // The speed is read as the wait begins: speed 4 waits 0.25 s, and a tap during that wait
        // counts from the next one.
        co_await engine::WaitForSeconds{1.0f / cycleSpeed};
        BlockLevelManager::BreakBlocks(1, 0.0f, false, "", false);
    }
    OnSpinComplete.Invoke();
}

engine::Routine TapSpunDial::DecayRoutine() {
    while (PowerActive()) {
        co_await engine::WaitForSeconds{kDecaySeconds};
        // The floor of 1 keeps the wheel turning without taps and keeps 1 / cycleSpeed in
        // BreakRoutine at no more than a second.
        SetSpeed(std::max(cycleSpeed - 1.0f, 1.0f));
    }
}
