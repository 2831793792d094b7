#pragma once
// Movers that carry their object toward a target each frame at a speed in world units per second
// (of game time): toward another object (MoveTowardsTargetHelper) or a fixed point
// (MoveTowardsPosHelper). Without a target the first does nothing; either can be disabled.
#include "engine/Math.h"
#include "engine/Object.h"

// One straight step from `from` toward `to`, never past it.
engine::Vector3 StepTowards(engine::Vector3 from, engine::Vector3 to, float maxStep);

class MoveTowardsTargetHelper : public engine::Component {
public:
    engine::Handle<engine::Transform> TransformToMoveTowards;
    float speed = 3;

    void Update() override;
};

class MoveTowardsPosHelper : public engine::Component {
public:
    engine::Vector3 VectorToMoveTowards;
    float speed = 3;

    void Update() override;
};
