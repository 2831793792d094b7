#pragma once
// A scroll view: dragging moves the content inside the viewport (its own rectangle unless one is
// given), held within the content's edges. The normalised position reads 0 at the left / bottom
// end and 1 at the right / top end, per axis; every change raises onValueChanged.
#include "engine/Delegate.h"
#include "engine/ui/EventSystem.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component, public IPointerHandler {
public:
    Handle<RectTransform> content;
    Handle<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    Event<Vector2> onValueChanged;

    Vector2 normalizedPosition() const;
    void set_normalizedPosition(Vector2 n);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void set_horizontalNormalizedPosition(float x) { set_normalizedPosition({x, normalizedPosition().y}); }
    void set_verticalNormalizedPosition(float y) { set_normalizedPosition({normalizedPosition().x, y}); }
    bool isDragging() const { return dragging_; }

    // The mouse wheel over a list: the nearest scroll view holding what the point reaches moves by
    // kWheelStep screen pixels a notch (a notch up shows what is above); false when none is there.
    static constexpr float kWheelStep = 60;
    static bool WheelAt(Vector2 point, Vector2 notches);

    bool HandlesPointer(PointerEventKind kind) const override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    Rect ViewRect() const;
    // Moves the content by a screen-pixel offset, held within its edges.
    void MoveBy(Vector2 screenDelta);
    bool dragging_ = false;
};

} // namespace engine
