#pragma once
// Tints an image from a screen's bindings and takes the tint back (to white), saying so when asked.
// Taking back a tint that was never set does nothing.
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/SceneEvent.h"

namespace engine {
class Image;
}

class UISetColor : public engine::Component {
public:
    engine::Handle<engine::Image> target;
    engine::Color colorChange = engine::Color::White();
    bool initallySet = false;
    bool withDelegate = false;
    engine::SceneEvent<> onChange;

    void SetColor();
    void ResetColor();
    bool IsColorSet() const { return mColorSet; }

    void Start() override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    bool mColorSet = false;
};
