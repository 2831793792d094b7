#pragma once
// Shakes an object about its rest position in the plane for templates and fights: a short shake
// that puts it back where it rests, a side-to-side one, and a continuous one that leaves it where
// it last was. The rest position is taken when the helper starts (or anew on request). The shake's
// offsets are cosmetic and come from the helper's own generator, so shaking never changes the
// draws of the game's shared random numbers.
#include <cstdint>

#include "engine/Math.h"
#include "engine/Object.h"
#include "fx/CosmeticRandom.h"

class TransformShakeHelper : public engine::Component {
public:
    static constexpr float kShakeSeconds = 0.2f;

    engine::Handle<engine::Transform> TransformToShake;
    engine::Vector3 InitialPosition;
    float ContinousShakeForce = 0.1f;
    int continuousShakeTweenID = -1;

    void SetInitialPosition();
    void RestorePosition();
    void ShakeOnce(float force);
    void ShakeOnceWithDynamicPosition(float force);
    void ShakeSideToSide(float force);
    void StartContinousShake(float duration);
    void StopContinuousShake();

    void Start() override { SetInitialPosition(); }

protected:
    bool WantsUpdate() const override { return false; }

private:
    using Offset = engine::Vector3 (TransformShakeHelper::*)(float force);
    int Shake(float seconds, float force, Offset offset, bool restore);
    engine::Vector3 PlaneOffset(float force);
    engine::Vector3 SideOffset(float force);
    engine::Vector3 ContinuousOffset(float force);
    float Uniform(float from, float to);
    engine::Vector2 InsideUnitCircle();
    CosmeticRandom m_random;
};
