/*
 * Turns drags, wheel notches and normalised positions into changes of the content's
 * anchoredPosition. All of them compare the world rectangles of viewport and content in screen
 * pixels, limit the move to the hidden part and divide by the scale of the content's parent.
 * Listeners of onValueChanged run after the content has moved, so they can read its new place.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine {

Rect ScrollRect::ViewRect() const {
    if (RectTransform* v = viewport.get()) return v->WorldRect();
    RectTransform* own = RectOf(gameObject());
    return own ? own->WorldRect() : Rect{};
}

Vector2 ScrollRect::normalizedPosition() const {
    RectTransform* c = content.get();
    if (!c) return {0, 0};
    Rect v = ViewRect(), r = c->WorldRect();
    auto axis = [](float viewMin, float viewSize, float contentMin, float contentSize) {
        float hidden = contentSize - viewSize;
        // When the content fits there is no range to divide by, so the answer is one of the two
        // ends, depending on which side of the viewport's edge the content begins.
        if (hidden <= 0) return viewMin > contentMin ? 1.0f : 0.0f;
        // With the viewport at 0 and 400 wide, content starting at -150 and 1000 wide hides 600
        // and reads 150 / 600 = 0.25.
        return (viewMin - contentMin) / hidden;
    };
    return {axis(v.x, v.width, r.x, r.width), axis(v.y, v.height, r.y, r.height)};
}

void ScrollRect::set_normalizedPosition(Vector2 n) {
    RectTransform* c = content.get();
    if (!c) return;
    Rect v = ViewRect(), r = c->WorldRect();
    Vector2 before = normalizedPosition();
    Vector2 delta;
    float hiddenX = r.width - v.width, hiddenY = r.height - v.height;
    // The inverse of normalizedPosition: the wanted content edge minus the present one. For 0.25
    // with 600 hidden, the edge belongs 150 before the viewport's. An axis with nothing hidden is
    // not moved.
    if (hiddenX > 0) delta.x = (v.x - Mathf::Clamp01(n.x) * hiddenX) - r.x;
    if (hiddenY > 0) delta.y = (v.y - Mathf::Clamp01(n.y) * hiddenY) - r.y;
    Vector2 s = c->parentRect() ? c->parentRect()->WorldScale() : Vector2{1, 1};
    if (s.x != 0) c->anchoredPosition.x += delta.x / s.x;
    if (s.y != 0) c->anchoredPosition.y += delta.y / s.y;
    // Compares the position as read back, so setting the place already held raises no event and a
    // listener that sets it again does not loop.
    if (!(normalizedPosition() == before)) onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::MoveBy(Vector2 screenDelta) {
    RectTransform* c = content.get();
    if (!c) return;
    Rect v = ViewRect(), r = c->WorldRect();
    auto clampAxis = [](float d, float viewMin, float viewSize, float contentMin, float contentSize) {
        // The content's near edge stays at or before the viewport's, its far edge at or after.
        float hidden = contentSize - viewSize;
        if (hidden <= 0) return 0.0f;  // nothing hidden: nothing to scroll
        // The allowed range of the move. Viewport 0 to 400 and content -150 to 850 give -450 to
        // 150, so a drag of 200 is cut to 150.
        float lo = viewMin - hidden - contentMin, hi = viewMin - contentMin;
        return Mathf::Clamp(d, std::min(lo, hi), std::max(lo, hi));
    };
    Vector2 d{horizontal ? clampAxis(screenDelta.x, v.x, v.width, r.x, r.width) : 0,
              vertical ? clampAxis(screenDelta.y, v.y, v.height, r.y, r.height) : 0};
    // At an edge or with nothing to scroll, listeners are not called.
    if (d.x == 0 && d.y == 0) return;
    Vector2 s = c->parentRect() ? c->parentRect()->WorldScale() : Vector2{1, 1};
    if (s.x != 0) c->anchoredPosition.x += d.x / s.x;
    if (s.y != 0) c->anchoredPosition.y += d.y / s.y;
    onValueChanged.Invoke(normalizedPosition());
}

bool ScrollRect::WheelAt(Vector2 point, Vector2 notches) {
    // Climbs from the topmost object hit through its parents, passing over scroll views that are
    // disabled, until an active one takes the wheel.
    for (GameObject* go = EventSystem::RaycastTop(point); go; go = go->transform()->parent() ? go->transform()->parent()->gameObject() : nullptr) {
        ScrollRect* s = go->GetComponent<ScrollRect>();
        if (!s || !s->isActiveAndEnabled()) continue;
        // A vertical list takes either wheel; a list that only runs sideways takes the upright one too.
        const float along = notches.y != 0 ? notches.y : notches.x;
        // A positive vertical notch moves the content down to show what is above; in a sideways
        // list it moves the content right, towards the start.
        s->MoveBy(s->vertical ? Vector2{s->horizontal ? -notches.x * kWheelStep : 0, -notches.y * kWheelStep}
                              : Vector2{along * kWheelStep, 0});
        // The wheel counts as taken even if the content was already at its edge, so an outer
        // scroll view does not move instead.
        return true;
    }
    return false;
}

bool ScrollRect::HandlesPointer(PointerEventKind kind) const {
    return kind == PointerEventKind::BeginDrag || kind == PointerEventKind::Drag || kind == PointerEventKind::EndDrag;
}

// The flag only feeds isDragging; MoveBy works without it, as the wheel does.
void ScrollRect::OnBeginDrag(PointerEventData&) { dragging_ = true; }
void ScrollRect::OnDrag(PointerEventData& data) { MoveBy(data.delta); }
void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

} // namespace engine
