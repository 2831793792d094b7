/*
 * Moves objects in a straight line by speed times the frame's time step, both movers sharing
 * StepTowards.
 */
#include "fx/MoveTowardsHelpers.h"

#include "engine/Time.h"

engine::Vector3 StepTowards(engine::Vector3 from, engine::Vector3 to, float maxStep) {
    const engine::Vector3 d = to - from;
    const float length = d.Magnitude();
    // Landing exactly on the target avoids overshoot and jitter. Otherwise 10 units away with a
    // step of 2 covers a fifth.
    if (length <= maxStep || length == 0.0f) return to;
    return from + d * (maxStep / length);
}

void MoveTowardsTargetHelper::Update() {
    const engine::Transform* target = TransformToMoveTowards.get();
    if (!target) return;
    engine::Transform* t = transform();
    t->set_position(StepTowards(t->position(), target->position(), speed * engine::Time::deltaTime));
}

void MoveTowardsPosHelper::Update() {
    engine::Transform* t = transform();
    t->set_position(StepTowards(t->position(), VectorToMoveTowards, speed * engine::Time::deltaTime));
}
