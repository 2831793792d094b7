#include "engine/ui/RectTransform.h"

#include "engine/Application.h"
#include "engine/ui/Canvas.h"

namespace engine {

void RectTransform::StretchToParent() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {0, 0};
    sizeDelta = {0, 0};
}

Vector2 RectTransform::offsetMin() const {
    return {anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
}

Vector2 RectTransform::offsetMax() const {
    return {anchoredPosition.x + sizeDelta.x * (1 - pivot.x), anchoredPosition.y + sizeDelta.y * (1 - pivot.y)};
}

void RectTransform::set_offsetMin(Vector2 v) {
    Vector2 d = v - offsetMin();
    sizeDelta = sizeDelta - d;
    anchoredPosition = anchoredPosition + Vector2(d.x * (1 - pivot.x), d.y * (1 - pivot.y));
}

void RectTransform::set_offsetMax(Vector2 v) {
    Vector2 d = v - offsetMax();
    sizeDelta = sizeDelta + d;
    anchoredPosition = anchoredPosition + Vector2(d.x * pivot.x, d.y * pivot.y);
}

RectTransform* RectTransform::parentRect() const { return ComponentCast<RectTransform>(parent()); }

bool RectTransform::IsRootCanvas() const { return !parentRect() && gameObject()->GetComponent<Canvas>() != nullptr; }

Rect RectTransform::rect() const {
    Vector2 size;
    if (IsRootCanvas()) {
        float s = gameObject()->GetComponent<Canvas>()->scaleFactor();
        size = {static_cast<float>(Screen::width) / s, static_cast<float>(Screen::height) / s};
        return {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
    }
    if (RectTransform* p = parentRect()) {
        Rect pr = p->rect();
        size = {pr.width * (anchorMax.x - anchorMin.x) + sizeDelta.x, pr.height * (anchorMax.y - anchorMin.y) + sizeDelta.y};
    } else {
        size = sizeDelta;
    }
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::PivotInParent() const {
    RectTransform* p = parentRect();
    if (!p) return {localPosition.x, localPosition.y};
    Rect pr = p->rect();
    float ax = anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x;
    float ay = anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y;
    return {pr.x + pr.width * ax + anchoredPosition.x, pr.y + pr.height * ay + anchoredPosition.y};
}

RectTransform::Mapping RectTransform::LocalToScreen() const {
    if (IsRootCanvas()) {
        float s = gameObject()->GetComponent<Canvas>()->scaleFactor();
        return {{static_cast<float>(Screen::width) * 0.5f, static_cast<float>(Screen::height) * 0.5f}, {s, s}};
    }
    Vector2 local = PivotInParent();
    if (RectTransform* p = parentRect()) {
        Mapping pm = p->LocalToScreen();
        return {{pm.origin.x + pm.scale.x * local.x, pm.origin.y + pm.scale.y * local.y},
                {pm.scale.x * localScale.x, pm.scale.y * localScale.y}};
    }
    return {local, {localScale.x, localScale.y}};
}

Vector2 RectTransform::WorldScale() const { return LocalToScreen().scale; }
Vector2 RectTransform::WorldPivot() const { return LocalToScreen().origin; }

Rect RectTransform::WorldRect() const {
    Mapping m = LocalToScreen();
    Rect r = rect();
    float x0 = m.origin.x + m.scale.x * r.x, x1 = m.origin.x + m.scale.x * r.xMax();
    float y0 = m.origin.y + m.scale.y * r.y, y1 = m.origin.y + m.scale.y * r.yMax();
    if (x1 < x0) std::swap(x0, x1);
    if (y1 < y0) std::swap(y0, y1);
    return {x0, y0, x1 - x0, y1 - y0};
}

std::array<Vector2, 4> RectTransform::GetWorldCorners() const {
    Rect w = WorldRect();
    return {Vector2{w.x, w.y}, Vector2{w.x, w.yMax()}, Vector2{w.xMax(), w.yMax()}, Vector2{w.xMax(), w.y}};
}

Rect RectTransform::ScreenRectTopLeft() const {
    Rect w = WorldRect();
    return {w.x, static_cast<float>(Screen::height) - w.yMax(), w.width, w.height};
}

void RectTransform::SetParent(Transform* newParent, bool worldPositionStays) {
    Vector2 before = WorldPivot();
    Transform::SetParent(newParent, false);
    if (!worldPositionStays) return;
    RectTransform* p = parentRect();
    if (!p) {
        localPosition = {before.x, before.y, localPosition.z};
        return;
    }
    // Move the anchored position so that the pivot lands where it was.
    Vector2 now = WorldPivot();
    Vector2 s = p->WorldScale();
    if (s.x != 0) anchoredPosition.x += (before.x - now.x) / s.x;
    if (s.y != 0) anchoredPosition.y += (before.y - now.y) / s.y;
}

GameObject* CreateUIObject(std::string name, Transform* parent) {
    return GameObject::CreateWith<RectTransform>(std::move(name), parent);
}

RectTransform* RectOf(const GameObject* go) { return go ? ComponentCast<RectTransform>(go->transform()) : nullptr; }

} // namespace engine
