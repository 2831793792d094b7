/*
 * Shakes its object by summing the running shakes each LateUpdate. Every shake advances its own
 * clock, which drives both its fade and its position along three noise lines; the sums become this
 * frame's offset, and finished shakes are dropped. The offset in force is remembered so that the
 * next frame, or disabling, can take it back out.
 */
#include "engine/CameraShaker.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"

namespace engine {
namespace {

// Unsigned arithmetic wraps by definition, so the result is repeatable. The low 31 bits divided by
// 2^30 span 0..2, and subtracting from 1 centres that on 0.
float Hash(uint32_t n) {
    n = (n << 13) ^ n;
    n = n * (n * n * 15731u + 789221u) + 1376312589u;
    return 1.0f - static_cast<float>(n & 0x7fffffffu) / 1073741824.0f;  // -1..1
}

// Smooth noise in -1..1 along one axis, a different line for each seed.
float Noise(uint32_t seed, float x) {
    float f = std::floor(x);
    auto i = static_cast<uint32_t>(static_cast<int32_t>(f));
    float t = x - f;
    // Eases t so the slope is zero at whole numbers. Neighbouring cells share the hash between
    // them, so the line has no jumps or kinks.
    t = t * t * (3 - 2 * t);
    float a = Hash(seed * 7919u + i), b = Hash(seed * 7919u + i + 1);
    return a + (b - a) * t;
}

} // namespace

// With a fade-in of 0.5 and a fade-out of 1, time 0.25 gives 0.5, time 0.5 gives 1 and time 1
// gives 0.5 again. A zero fade-in skips the first division, as time is never below it.
float CameraShakeInstance::Amount() const {
    if (time < fadeInDuration) return time / fadeInDuration;
    if (fadeOutDuration <= 0) return 0;
    return std::clamp(1 - (time - fadeInDuration) / fadeOutDuration, 0.0f, 1.0f);
}

CameraShakeInstance CameraShaker::ShakeOnce(float magnitude, float roughness, float fadeInTime, float fadeOutTime) {
    return ShakeOnce(magnitude, roughness, fadeInTime, fadeOutTime, DefaultPosInfluence, DefaultRotInfluence);
}

CameraShakeInstance CameraShaker::ShakeOnce(float magnitude, float roughness, float fadeInTime, float fadeOutTime,
                                            Vector3 posInfluence, Vector3 rotInfluence) {
    CameraShakeInstance s;
    s.magnitude = magnitude;
    s.roughness = roughness;
    s.fadeInDuration = std::max(0.0f, fadeInTime);
    s.fadeOutDuration = std::max(0.0f, fadeOutTime);
    s.positionInfluence = posInfluence;
    s.rotationInfluence = rotInfluence;
    s.seed = static_cast<uint32_t>(++count_);
    shakes_.push_back(s);
    last_ = s;
    // The caller gets a copy; changing it does not affect the running shake.
    return s;
}

void CameraShaker::LateUpdate() {
    if (shakes_.empty() && appliedPos_ == Vector3::Zero() && appliedRot_ == Vector3::Zero()) return;
    Vector3 pos, rot;
    for (CameraShakeInstance& s : shakes_) {
        s.time += Time::deltaTime;
        float amount = s.Amount() * s.magnitude;
        float x = s.time * s.roughness;
        Vector3 n{Noise(s.seed, x), Noise(s.seed + 101, x), Noise(s.seed + 211, x)};
        pos += (n * amount).Scale(s.positionInfluence);
        rot += (n * amount).Scale(s.rotationInfluence);
    }
    // Removed only after being summed: a finished shake's amount is 0, so its last frame brings
    // its share of the offset back to nothing.
    std::erase_if(shakes_, [](const CameraShakeInstance& s) { return s.Done(); });
    Apply(pos, rot);
}

void CameraShaker::OnDisable() {
    shakes_.clear();
    Apply({}, {});
}

// Takes back last frame's offset and applies this frame's, so other movers keep their say.
void CameraShaker::Apply(Vector3 pos, Vector3 rot) {
    Transform* t = transform();
    t->localPosition += pos - appliedPos_;
    Quaternion undo = Quaternion::Euler(appliedRot_.x, appliedRot_.y, appliedRot_.z).Inverse();
    // The old turn was multiplied on the right, so its inverse must come directly after the
    // current rotation to cancel it before the new turn is added.
    t->localRotation = t->localRotation * undo * Quaternion::Euler(rot.x, rot.y, rot.z);
    appliedPos_ = pos;
    appliedRot_ = rot;
}

} // namespace engine
