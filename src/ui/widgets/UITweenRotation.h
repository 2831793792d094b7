#pragma once
// Turns an element to a set angle in the screen's plane, or its whole object to set angles about
// the three axes, over a short time.
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Tween.h"

namespace engine {
class RectTransform;
}

class UITweenRotation : public engine::Component {
public:
    engine::Handle<engine::RectTransform> target;
    float rotateTime = 0.15f;
    float targetRotation = 0;  // degrees about z
    engine::Vector3 targetRotationVector;  // degrees about x, y, z
    engine::Ease easeType = engine::Ease::OutCirc;

    void DoRotation();
    void DoRotationObject();

protected:
    bool WantsUpdate() const override { return false; }
};
