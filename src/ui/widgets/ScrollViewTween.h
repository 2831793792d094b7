#pragma once
// Scrolls a vertical scroll view so that a child comes into view at the top, tweened or at once.
// Content shorter than its viewport does not scroll; the content never goes further than its
// scrollable height.
#include "engine/Object.h"
#include "engine/Tween.h"

namespace engine {
class RectTransform;
class ScrollRect;
} // namespace engine

class ScrollViewTween : public engine::Component {
public:
    engine::Handle<engine::ScrollRect> scrollRect;
    float scrollTime = 0.5f;
    engine::Ease easeType = engine::Ease::OutCubic;

    void ScrollToScrollviewChild(engine::RectTransform* target);
    void SnapToScrollviewChild(engine::RectTransform* target);
    void ResetPosition();

protected:
    bool WantsUpdate() const override { return false; }

private:
    // The content's y that shows the child; false when the view cannot scroll.
    bool WantedY(const engine::RectTransform& target, float& y) const;
};
