#pragma once
// A value between a minimum and a maximum, set by pressing or dragging along the slider's
// rectangle; the fill rectangle stretches to the value and the handle sits at its end.
#include "engine/ui/Button.h"

namespace engine {

class RectTransform;

class Slider : public Selectable {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
    Direction direction = Direction::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Handle<RectTransform> fillRect;
    Handle<RectTransform> handleRect;
    Event<float> onValueChanged;

    float value() const { return value_; }
    void set_value(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void set_normalizedValue(float n);

    bool HandlesPointer(PointerEventKind kind) const override;
    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void FromPointer(Vector2 screen);
    float value_ = 0;
};

} // namespace engine
