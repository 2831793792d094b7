/*
 * Applies small per-frame changes to transforms and a text colour. Most movers scale a rate by
 * Step and add the result to the current pose, so their motion accumulates. Floating instead
 * recomputes its position from the point stored in Awake, and ColorOverTime reads the absolute
 * game time.
 */
#include "fx/OverTimeMovers.h"

#include <cmath>

#include "engine/Time.h"
#include "engine/ui/Text.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

float Step() { return engine::Time::deltaTime; }

// The engine's ping-pong of a time over a length: up from 0 to length, then back down.
float PingPong(float t, float length) {
    // fmod by zero would give NaN.
    if (length <= 0) return 0;
    const float cycle = std::fmod(t, length * 2);
    // With length 2, a time of 3 gives 2 - |3 - 2| = 1, on the way down.
    return length - std::fabs(cycle - length);
}

} // namespace

void RotateOverTime::Update() {
    const Vector3 step = rotatePerSecond * Step();
    if (step.x == 0 && step.y == 0 && step.z == 0) return;
    engine::Transform* t = transform();
    const Quaternion turn = Quaternion::Euler(step.x, step.y, step.z);
    // The side of the product decides the axes: the turn on the left acts about the world's, on
    // the right about the object's own.
    if (useWorldReference)
        t->set_rotation(turn * t->rotation());
    else
        t->localRotation = t->localRotation * turn;
}

void SpriteRotator::Update() {
    if (rateOfRotation == 0) return;
    engine::Transform* t = transform();
    t->localRotation = t->localRotation * Quaternion::Euler(0, 0, rateOfRotation * Step());
}

void RotationInverseHelper::Update() {
    const engine::Transform* other = TransformToInvertFrom.get();
    if (!other) return;
    const Vector3 angles = other->localPosition - transform()->localPosition;
    transform()->set_rotation(Quaternion::Euler(angles.x, angles.y, angles.z));
}

void ScaleOverTime::Update() {
    const float share = engine::Mathf::Clamp01(speed * Step());
    Vector3& scale = transform()->localScale;
    scale = scale + (targetScale - scale) * share;
}

void MoveOverTime::Update() {
    engine::Transform* t = transform();
    t->localPosition = t->localPosition + t->localRotation.Rotate(MoveSpeed * Step());
}

void Floating::Awake() {
    startPos = transform()->position();
    direction = direction.Normalized();
}

void Floating::Update() {
    currentAngle += Step() * speed;
    // Sine repeats after a full turn, so this causes no jump and keeps the angle small enough for
    // float precision.
    if (currentAngle >= kTwoPi) currentAngle -= kTwoPi;
    transform()->set_position(startPos + direction * (std::sin(currentAngle) * Length));
}

void ColorOverTime::Update() {
    if (engine::Text* text = textComponent.get())
        text->color = engine::Lerp(startColor, endColor, PingPong(engine::Time::time, rate));
}

void ClockTickingEffect::Turn(engine::Transform* hand, float rate) const {
    if (!hand) return;
    // Rebuilt from z alone, so any tilt about x or y is dropped.
    const float z = hand->localRotation.EulerAngles().z;
    const float turn = rate * Step();
    hand->localRotation = Quaternion::Euler(0, 0, ShouldGoBackwards ? z + turn : z - turn);
}

void ClockTickingEffect::Update() {
    Turn(HourHand.get(), HourRate);
    Turn(MinuteHand.get(), MinuteRate);
}
