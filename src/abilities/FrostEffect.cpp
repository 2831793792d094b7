/*
 * Animates one number, FrostAmount, with two tweens and copies it into the overlay's shader
 * properties each frame. Start launches the rise and the coroutine that later launches the melt,
 * whose completion destroys the object.
 */
#include "abilities/FrostEffect.h"

#include <algorithm>

#include "engine/ScreenOverlay.h"
#include "engine/Tween.h"

void FrostEffect::Awake() {
    material = gameObject()->GetComponent<engine::ScreenOverlay>();
    if (!material) return;
    material->look = "Frost";
    material->strengthProperty = "_BlendAmount";
}

void FrostEffect::Start() {
    // The tween callbacks hold a handle and test it, so one that fires after the component is gone
    // does nothing.
    engine::Handle<FrostEffect> self = this;
    engine::Tween::Value(gameObject(), minFrost, maxFrost, 1.0f).setOnUpdate([self](float v) {
        if (self) self->FrostAmount = v;
    });
    StartCoroutine(DelayDestroy());
}

engine::Routine FrostEffect::DelayDestroy() {
    // Counted from Start, so it includes the 1 s rise: 1 s up, 2 s held, 5 s down, 8 s in all.
    co_await engine::WaitForSeconds{3.0f};
    engine::Handle<FrostEffect> self = this;
    engine::Tween::Value(gameObject(), maxFrost, minFrost, 5.0f)
        .setOnUpdate([self](float v) {
            if (self) self->FrostAmount = v;
        })
        .setOnComplete([self] {
            if (self) engine::Object::Destroy(self->gameObject());
        });
}

void FrostEffect::LateUpdate() {
    if (!material) return;
    const float c = std::clamp(FrostAmount, 0.0f, 1.0f);
    material->SetFloat("_BlendAmount", std::clamp(minFrost + c * (maxFrost - minFrost), 0.0f, 1.0f));
    material->SetFloat("_EdgeSharpness", EdgeSharpness);
    material->SetFloat("_SeeThroughness", seethroughness);
    material->SetFloat("_Distortion", distortion);
}
