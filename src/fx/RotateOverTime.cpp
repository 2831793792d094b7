/*
 * Composes a small turn onto the local rotation each frame, scaled by the frame's length.
 */
#include "fx/RotateOverTime.h"

#include "engine/Time.h"

void RotateOverTime::Update() {
    const engine::Vector3 step = rotatePerSecond * engine::Time::deltaTime;
    if (step.x == 0 && step.y == 0 && step.z == 0) return;
    engine::Transform* t = transform();
    const engine::Quaternion turn = engine::Quaternion::Euler(step.x, step.y, step.z);
    // Multiplying on the left applies the turn in the parent's axes.
    t->localRotation = worldSpace ? turn * t->localRotation : t->localRotation * turn;
}
