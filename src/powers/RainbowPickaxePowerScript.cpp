/*
 * Moves a beam from side to side while the power is active. CheckPowerState starts the startEffect
 * coroutine, which waits, plays the sound, sets the beam to its full width and raises
 * shouldCycleEffect. From then on Update does the sweeping, while a tween shrinks the width on its
 * own clock. A later state lowers the flag and puts the beam back at the position it had in Start.
 */
#include "powers/RainbowPickaxePowerScript.h"

#include "core/AudioManager.h"
#include "engine/CameraShaker.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "pickaxes/PickaxePowerController.h"

using PPC = PickaxePowerController;

namespace {
constexpr float kRainbowPickaxePowerScriptShakeMagnitude = 1.0f, kRainbowPickaxePowerScriptShakeRoughness = 10.0f, kRainbowPickaxePowerScriptShakeIn = 15.0f, kRainbowPickaxePowerScriptShakeOut = 5.0f;
constexpr engine::Vector3 kRainbowPickaxePowerScriptShakeMove{0.4f, 0.15f, 0};
} // namespace

void RainbowPickaxePowerScript::Start() {
    baseEffect = postitionEffect = transform()->localPosition;
    PPC::PickaxePowerEvent.Add(engine::Delegate<void(PPC::PowerState)>(this, &RainbowPickaxePowerScript::CheckPowerState));
}

void RainbowPickaxePowerScript::OnDestroy() {
    PPC::PickaxePowerEvent.Remove(engine::Delegate<void(PPC::PowerState)>(this, &RainbowPickaxePowerScript::CheckPowerState));
}

void RainbowPickaxePowerScript::CheckPowerState(PPC::PowerState state) {
    if (state == PPC::PowerState::Active) {
        StartCoroutine(startEffect());
        return;
    }
    shouldCycleEffect = false;
    transform()->localPosition = baseEffect;
}

engine::Routine RainbowPickaxePowerScript::startEffect() {
    co_await engine::WaitForSeconds{delayEffect};
    AudioManager::Play(activePowerAudio);
    transform()->localScale = {startXScale, 1, 1};
    shouldCycleEffect = true;
    // The tween runs on for fifteen seconds after this coroutine ends, so it holds a handle and
    // skips the write once the transform is gone.
    engine::Handle<engine::Transform> t(transform());
    engine::Tween::Value(gameObject(), startXScale, 0.0f, kNarrowSeconds).setOnUpdate([t](float x) {
        if (t) t->localScale.x = x;
    });
    if (engine::CameraShaker* shaker = engine::CameraShaker::Instance())
        shaker->ShakeOnce(kRainbowPickaxePowerScriptShakeMagnitude, kRainbowPickaxePowerScriptShakeRoughness, kRainbowPickaxePowerScriptShakeIn, kRainbowPickaxePowerScriptShakeOut, kRainbowPickaxePowerScriptShakeMove, {});
}

void RainbowPickaxePowerScript::Update() {
    if (!shouldCycleEffect) return;
    // The direction is set, not flipped, so a beam that overshoots a bound by one frame's step (5
    // units per second over 0.02 seconds is 0.1) can't turn round again while still outside.
    if (postitionEffect.x < minX) sign = 1;
    else if (postitionEffect.x > maxX) sign = -1;
    postitionEffect.x += rate * engine::Time::deltaTime * static_cast<float>(sign);
    transform()->localPosition = postitionEffect;
}
