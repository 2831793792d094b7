/*
 * Shakes a transform by running a value tween whose updates place it at a fixed centre plus a
 * random offset. The public shakes differ in the offset function, the duration and whether the
 * rest position is restored at the end. That rest position is InitialPosition, so it must be
 * recorded before a restoring shake.
 */
#include "fx/TransformShakeHelper.h"

#include "engine/Tween.h"

using namespace engine;

void TransformShakeHelper::SetInitialPosition() {
    if (Transform* t = TransformToShake.get()) InitialPosition = t->localPosition;
}

void TransformShakeHelper::RestorePosition() {
    if (Transform* t = TransformToShake.get()) t->localPosition = InitialPosition;
}

float TransformShakeHelper::Uniform(float from, float to) { return m_random.Range(from, to); }

// Draws points in the square until one lies in the circle: (0.9, 0.9) sums to 1.62 and is
// rejected. About 79% of draws pass.
Vector2 TransformShakeHelper::InsideUnitCircle() {
    for (;;) {
        const Vector2 p{Uniform(-1, 1), Uniform(-1, 1)};
        if (p.x * p.x + p.y * p.y <= 1) return p;
    }
}

Vector3 TransformShakeHelper::PlaneOffset(float force) { return {Uniform(-1, 1) * force, Uniform(-1, 1) * force, 0}; }

Vector3 TransformShakeHelper::SideOffset(float force) { return {InsideUnitCircle().x * force, 0, 0}; }

Vector3 TransformShakeHelper::ContinuousOffset(float force) {
    // The two coordinates come from separate points, so together they may lie outside the circle.
    const float x = InsideUnitCircle().x, y = InsideUnitCircle().y;
    return {x * force, y * force, 0};
}

// Every step of the shake puts the object at its centre (where it stood at the start) plus a
// fresh offset; `restore` puts it back at the rest position at the end.
int TransformShakeHelper::Shake(float seconds, float force, Offset offset, bool restore) {
    Transform* t = TransformToShake.get();
    // StopContinuousShake reads -1 as no tween to cancel.
    if (!t) return -1;
    const Vector3 centre = t->localPosition;
    // The callbacks hold a handle, so a tween that outlives the helper does nothing.
    Handle<TransformShakeHelper> self(this);
    // The tween serves only as a timer; its value is ignored.
    TweenDescr& shake = Tween::Value(gameObject(), 0.0f, 1.0f, seconds).setOnUpdate([self, centre, force, offset](float) {
        TransformShakeHelper* h = self.get();
        Transform* shaken = h ? h->TransformToShake.get() : nullptr;
        if (shaken) shaken->localPosition = centre + (h->*offset)(force);
    });
    if (restore)
        shake.setOnComplete([self] {
            if (TransformShakeHelper* h = self.get()) h->RestorePosition();
        });
    return shake.id();
}

void TransformShakeHelper::ShakeOnce(float force) { Shake(kShakeSeconds, force, &TransformShakeHelper::PlaneOffset, true); }

void TransformShakeHelper::ShakeOnceWithDynamicPosition(float force) {
    SetInitialPosition();
    ShakeOnce(force);
}

void TransformShakeHelper::ShakeSideToSide(float force) { Shake(kShakeSeconds, force, &TransformShakeHelper::SideOffset, true); }

void TransformShakeHelper::StartContinousShake(float duration) {
    // Without a restore the object stays at its last offset until RestorePosition is called.
    continuousShakeTweenID = Shake(duration, ContinousShakeForce, &TransformShakeHelper::ContinuousOffset, false);
}

void TransformShakeHelper::StopContinuousShake() {
    if (continuousShakeTweenID >= 0) Tween::Cancel(continuousShakeTweenID);
    // Forgetting the id keeps a second stop from cancelling again.
    continuousShakeTweenID = -1;
}
