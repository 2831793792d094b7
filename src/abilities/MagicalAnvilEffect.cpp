#include "abilities/MagicalAnvilEffect.h"

#include "engine/Animation.h"
#include "engine/CameraShaker.h"

void MagicalAnvilEffect::Start() { StartCoroutine(PlayAfterDelay()); }

engine::Routine MagicalAnvilEffect::PlayAfterDelay() {
    // No delay plays at once, in the routine's first pass rather than a frame later.
    if (DelaySecondsAnimation > 0) co_await engine::WaitForSeconds{DelaySecondsAnimation};
    if (AnvilAnimation) AnvilAnimation->Play();
}

void MagicalAnvilEffect::CameraShake() {
    if (engine::CameraShaker* shaker = engine::CameraShaker::Instance())
        shaker->ShakeOnce(4.0f, 30.29f, 0.5f, 0.5f, {0.37f, 0.15f, 0}, {0, 0, 0});
}

void MagicalAnvilEffect::Callback() {
    if (AnimationEndCallback) AnimationEndCallback();
}
