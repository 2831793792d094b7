#pragma once
// Sends the picture of an element to the HUD: flying it into the inventory button, or pulsing it
// out of the tap area. Both go through the main scene's feedback objects that the resource
// manager keeps, and do nothing without them.
#include "engine/Object.h"

namespace engine {
class Image;
class RectTransform;
} // namespace engine

class UIPopHelper : public engine::Component {
public:
    static constexpr float kFlightSeconds = 0.8f;

    engine::Handle<engine::Image> targetItem;
    engine::Handle<engine::RectTransform> rectTransform;  // where the flight starts

    void PopUI();
    void ImagePulse();

protected:
    bool WantsUpdate() const override { return false; }
};
