#pragma once
// Turns its object every frame, while enabled, by rotatePerSecond degrees per second of game
// time on each axis: about the object's own axes, or with worldSpace about its parent's.
#include "engine/Math.h"
#include "engine/Object.h"

class RotateOverTime : public engine::Component {
public:
    engine::Vector3 rotatePerSecond;
    bool worldSpace = false;

    void Update() override;
};
