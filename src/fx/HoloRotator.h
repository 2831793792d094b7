#pragma once
// Turns its object about its own axes at fixed speeds (degrees per game second); with useCenter
// it first moves the object by the centre of its renderer's bounds, so the turn is about what is
// drawn rather than about the object's origin.
#include "engine/Math.h"
#include "engine/Object.h"

class HoloRotator : public engine::Component {
public:
    bool useCenter = false;
    float speedX = 0.0f, speedY = 0.0f, speedZ = 0.0f;

    void Start() override;
    void Update() override;
};
