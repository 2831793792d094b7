#pragma once
// Turns its object about its own axes at fixed speeds (degrees per game second), as the
// hologram's rotator does. Only the turn is built; its other settings stay with the art.
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Time.h"

class HoloRotator : public engine::Component {
public:
    float speedX = 0.0f, speedY = 0.0f, speedZ = 0.0f;

    void Update() override {
        const float dt = engine::Time::deltaTime;
        engine::Transform* t = transform();
        t->localRotation = t->localRotation * engine::Quaternion::Euler(speedX * dt, speedY * dt, speedZ * dt);
    }
};
