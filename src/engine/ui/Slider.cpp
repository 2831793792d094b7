/*
 * Keeps a value within a range and shows it by moving the anchors of the fill and handle
 * rectangles. Presses and drags become a fraction of the slider's rectangle, which
 * set_normalizedValue turns into a value. Every change of value ends in Set, which clamps, rounds,
 * places the visuals and then raises the event.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    // Works for a range that runs downwards too: from 10 to 0, a value of 7.5 gives -2.5 / -10 =
    // 0.25.
    return Mathf::Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::set_normalizedValue(float n) { set_value(minValue + (maxValue - minValue) * Mathf::Clamp01(n)); }
void Slider::set_value(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::Set(float v, bool notify) {
    float lo = std::fmin(minValue, maxValue), hi = std::fmax(minValue, maxValue);
    v = Mathf::Clamp(v, lo, hi);
    if (wholeNumbers) v = Mathf::Round(v);
    // Compared after clamping and rounding, so a drag within one whole-number step raises no
    // event.
    bool changed = v != value_;
    value_ = v;
    // Runs even when the value is unchanged, so setting it again after a change of range moves the
    // visuals.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    auto place = [&](RectTransform* rt, bool fill) {
        Vector2 mn{0, 0}, mx{1, 1};
        float& lo = vertical ? mn.y : mn.x;
        float& hi = vertical ? mx.y : mx.x;
        if (fill) {
            // At n = 0.25 a reversed fill spans 0.75 to 1, a plain one 0 to 0.25.
            if (reversed) lo = 1 - n;
            else hi = n;
        } else {
            lo = hi = reversed ? 1 - n : n;
        }
        rt->anchorMin = mn;
        rt->anchorMax = mx;
    };
    if (RectTransform* f = fillRect.get()) place(f, true);
    if (RectTransform* h = handleRect.get()) place(h, false);
}

bool Slider::HandlesPointer(PointerEventKind kind) const {
    return kind == PointerEventKind::Drag || kind == PointerEventKind::BeginDrag || Selectable::HandlesPointer(kind);
}

void Slider::FromPointer(Vector2 screen) {
    RectTransform* rt = RectOf(gameObject());
    if (!rt || !IsInteractable()) return;
    Rect r = rt->WorldRect();
    bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
    // A rectangle without extent gives 0 instead of dividing by zero.
    float n = vertical ? (r.height > 0 ? (screen.y - r.y) / r.height : 0) : (r.width > 0 ? (screen.x - r.x) / r.width : 0);
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) n = 1 - n;
    set_normalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    FromPointer(data.position);
}

void Slider::OnDrag(PointerEventData& data) { FromPointer(data.position); }

} // namespace engine
