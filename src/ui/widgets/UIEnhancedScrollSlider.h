#pragma once
// A slider that shows how far a long list is scrolled: every frame, and whenever a binding calls
// it, the slider takes the list's vertical scroll position.
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class ScrollRect;
class Slider;
} // namespace engine

class UIEnhancedScrollSlider : public engine::Component {
public:
    engine::Handle<engine::Slider> targetSlider;
    engine::Handle<engine::ScrollRect> scrollRect;

    void OnValueChanged(engine::Vector2 position);
    void UpdateSlider();

    void Update() override;
};
