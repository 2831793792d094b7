#pragma once
// A thrown snowball: the easing of its throw and its two sounds (template-set).
#include <memory>

#include "engine/AnimationCurve.h"
#include "engine/Object.h"

namespace engine {
class AudioClip;
}

class SnowballObject : public engine::Component {
public:
    engine::AnimationCurve animationCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    std::shared_ptr<engine::AudioClip> snowBallThrow, snowBallHit;
    bool hit = false;  // its hit came

protected:
    bool WantsUpdate() const override { return false; }
};
