/*
 * Brings the model to a pulsing pose, beats it like a heart and summons random mobs until the
 * power ends. Each stage starts the next: the turn's completion starts the pulses, the first
 * finished pulse starts the mob loop, and the loop's exit puts the model back. The rest pose saved
 * at Start is what everything returns to. Swing tracking, a static flag, is off for the whole
 * sequence.
 */
#include "powers/HeartPickaxeScript.h"

#include "bosses/MobControllerNew.h"
#include "core/AudioManager.h"
#include "engine/Delegate.h"
#include "engine/Resources.h"
#include "engine/Tween.h"
#include "pickaxes/PickaxePowerController.h"
#include "pickaxes/PickaxeScript.h"

using PPC = PickaxePowerController;
using engine::Tween;
using engine::Vector3;

void HeartPickaxeScript::Start() {
    // The rest pose is wherever the model stands when its power parts start.
    engine::Transform* self = transform();
    // Only x is kept, and the pulses scale all three axes by it, so the model is expected to be
    // uniformly scaled.
    initialScale = self->localScale.x;
    initialPosition = self->localPosition;
    initialRotation = self->localRotation.EulerAngles();
    // The rate is copied once; later changes to rateMobToSpawn don't reach the loop.
    waitForSeconds = rateMobToSpawn;
    PPC::PickaxePowerEvent.Add(engine::Delegate<void(PPC::PowerState)>(this, &HeartPickaxeScript::CheckPowerEffect));
}

void HeartPickaxeScript::OnDestroy() {
    PPC::PickaxePowerEvent.Remove(engine::Delegate<void(PPC::PowerState)>(this, &HeartPickaxeScript::CheckPowerEffect));
    // Destruction also cuts off the mob loop that would turn tracking back on, so it is done here.
    PickaxeScript::ShouldTrackSwinging = true;
}

// The end is not handled here: the mob loop notices it at its next step.
void HeartPickaxeScript::CheckPowerEffect(PPC::PowerState state) {
    if (state == PPC::PowerState::Active) startAnimation();
}

void HeartPickaxeScript::startAnimation() {
    // Swings would fight the tweens over the model's pose.
    PickaxeScript::ShouldTrackSwinging = false;
    Tween::MoveLocal(gameObject(), positionToPulse, kMoveSeconds);
    engine::Handle<HeartPickaxeScript> self(this);
    // The move and the turn take equally long, so the turn's completion serves for both. The
    // handle is tested because the script may be gone by then.
    Tween::RotateZ(gameObject(), rotationToPulse.z, kMoveSeconds).setOnComplete([self] {
        if (!self) return;
        AudioManager::Play(self->heartExplosionSound);
        self->StartCoroutine(self->resizePulse());
    });
}

engine::Routine HeartPickaxeScript::resizePulse() {
    for (int32_t i = 0; i < kPulses; ++i) {
        // The first pulse comes at once; the gap falls only between pulses.
        if (i > 0) co_await engine::WaitForSeconds{kPulseGap};
        Pulse();
    }
}

void HeartPickaxeScript::Pulse() {
    if (heartExplosion) {
        // The burst hangs from the model's parent, so it doesn't grow and shrink with the beating
        // model.
        engine::GameObject* burst = engine::Object::Instantiate(*heartExplosion, transform()->parent());
        engine::Object::Destroy(burst, kEffectLifetime);
    }
    engine::Handle<HeartPickaxeScript> self(this);
    Tween::Scale(gameObject(), Vector3{1, 1, 1} * scaleToBounce, kBounceSeconds)
        .setEase(engine::Ease::OutBack)
        .setOnComplete([self] {
            if (!self) return;
            Tween::Scale(self->gameObject(), Vector3{1, 1, 1} * self->initialScale, kSettleSeconds).setEase(engine::Ease::InCirc);
            // Every pulse ends here, but only the first may start the mob loop; without the flag
            // each would add a loop of its own.
            if (!self->hasStarted) {
                self->hasStarted = true;
                self->StartCoroutine(self->startPowerEffect());
            }
        });
}

engine::Routine HeartPickaxeScript::startPowerEffect() {
    co_await engine::WaitForSeconds{kFirstMobDelay};
    // The power is checked only between waits, so the model can stay in its pose for up to one mob
    // interval after the end.
    while (PPC::IsActive) {
        MobControllerNew::SummonRandomMobNoWeights(false);
        co_await engine::WaitForSeconds{waitForSeconds};
    }
    Tween::Scale(gameObject(), Vector3{1, 1, 1} * initialScale, 1.0f).setEase(engine::Ease::InCirc);
    // Cleared so that the next power's first pulse can start the loop again.
    hasStarted = false;
    PickaxeScript::ShouldTrackSwinging = true;
    ResetRotation();
}

void HeartPickaxeScript::ResetRotation() {
    // Undoes startAnimation's move and turn; only z was turned, so only z goes back.
    Tween::MoveLocal(gameObject(), initialPosition, kMoveSeconds);
    Tween::RotateZ(gameObject(), initialRotation.z, kMoveSeconds);
}
