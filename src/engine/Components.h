#pragma once
// Small engine components the scene helpers drive: cameras and lights.
#include "engine/Camera.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class Light : public Component {
public:
    float intensity = 1.0f;
    bool shadows = false;
    Color color = Color::White();

protected:
    bool WantsUpdate() const override { return false; }
};

} // namespace engine
