#pragma once
// A slider as the scroll bar of a vertical scroll view: each follows the other, and the handle
// shows only while the content is taller than its viewport.
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Image;
class ScrollRect;
class Slider;
} // namespace engine

class UIScrollSlider : public engine::Component {
public:
    engine::Handle<engine::Slider> targetSlider;
    engine::Handle<engine::ScrollRect> scrollRect;
    engine::Handle<engine::Image> handleImage;

    void OnSliderChanged(float value);
    void OnScrollChanged(engine::Vector2 position);
    // Shows the handle exactly when there is something to scroll (written only when that changes).
    void UpdateHandle();

    void Awake() override;
    void OnDestroy() override;

protected:
    bool WantsUpdate() const override { return false; }
};
