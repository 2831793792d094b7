/*
 * OnEnable throws the bottle, Update spins and shrinks it until hasHit is set, and OnTriggerEnter
 * chooses between the break and hit sounds. hasBroken ends further trigger handling, while
 * AudioBreakThreshold mutes hits for a short wait.
 */
#include "abilities/PotionEmpty.h"

#include "core/AudioManager.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/physics/Rigidbody.h"
#include "mining/BlockBreakEffect.h"

using engine::Vector3;

namespace {
float Uniform(float lo, float hi) { return lo + engine::Random::value() * (hi - lo); }
} // namespace

engine::Rigidbody* PotionEmpty::Body() const { return gameObject()->GetComponent<engine::Rigidbody>(); }

void PotionEmpty::Start() { randomRotation = {Uniform(-100, 100), Uniform(-100, 100), Uniform(-100, 100)}; }

void PotionEmpty::OnEnable() {
    transform()->set_position(kThrowFrom);
    if (engine::Rigidbody* body = Body()) {
        // A kinematic body ignores forces, so this must come before AddForce.
        body->set_isKinematic(false);
        body->AddForce({xForce, yForce, zForce});
    }
}

void PotionEmpty::Update() {
    if (hasHit) return;
    if (engine::Rigidbody* body = Body()) body->AddTorque(randomRotation);
    // The clamp keeps a long frame from overshooting targetScale. At shrinkSpeed 1 a 0.02 s frame
    // covers 2% of the gap, taking a scale of 1 to 0.986.
    const float t = engine::Mathf::Clamp01(engine::Time::deltaTime * shrinkSpeed);
    const Vector3 s = transform()->localScale;
    transform()->localScale = s + (targetScale - s) * t;
}

void PotionEmpty::OnTriggerEnter(engine::GameObject* other) {
    if (hasBroken || !other) return;
    if (other->name() == QuadFloorScript::kObjectName) {
        hasBroken = true;
        if (GlassBreakSound) AudioManager::Play(GlassBreakSound, 0.0f);
        return;
    }
    if (other->name() == colliderName || AudioBreakThreshold) return;
    hasHit = true;
    colliderName = other->name();
    if (GlassHitSound) AudioManager::Play(GlassHitSound, 0.0f);
    AudioBreakThreshold = true;
    // The handle is a parameter, not a capture, so it lives in the coroutine's frame; the test
    // after the wait covers a destroyed component.
    StartCoroutine([](engine::Handle<PotionEmpty> self, float wait) -> engine::Routine {
        co_await engine::WaitForSeconds{wait};
        if (self) self->AudioBreakThreshold = false;
    }(engine::Handle<PotionEmpty>(this), AudioThresholdValue));
}
