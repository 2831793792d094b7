#pragma once
// The rectangle of a UI object, laid out inside its parent's rectangle the way the screens were
// authored for: two anchors (fractions of the parent's rectangle), a pivot (fraction of
// its own rectangle), the pivot's offset from the anchors' reference point (anchoredPosition) and
// the size beyond the anchors' span (sizeDelta). Offsets are the same numbers seen from the
// corners. Canvas space has its origin at the BOTTOM-left (y up), like the device's input.
//
// A RectTransform with a Canvas and no RectTransform above it is a root canvas: it covers the
// screen, divided by its CanvasScaler's scale factor.
#include <array>
#include <string>

#include "engine/Object.h"

namespace engine {

class Canvas;

class RectTransform : public Transform {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};

    // Stretches to the parent's whole rectangle (anchors 0..1, no offsets).
    void StretchToParent();
    void SetAnchors(Vector2 min, Vector2 max) {
        anchorMin = min;
        anchorMax = max;
    }

    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void set_offsetMin(Vector2 v);
    void set_offsetMax(Vector2 v);

    // The rectangle in its own space, relative to the pivot.
    Rect rect() const;
    // Corners in screen pixels (bottom-left origin): bottom-left, top-left, top-right, bottom-right.
    std::array<Vector2, 4> GetWorldCorners() const;
    // The same as a rectangle (bottom-left origin), and in draw space (top-left origin).
    Rect WorldRect() const;
    Rect ScreenRectTopLeft() const;
    // Screen pixels per unit of this rectangle's space.
    Vector2 WorldScale() const;
    // The pivot in screen pixels (bottom-left origin).
    Vector2 WorldPivot() const;

    // Reparents; with worldPositionStays the pivot keeps its place on screen (anchoredPosition is
    // recomputed), without it the layout numbers stay and are read against the new parent.
    void SetParent(Transform* newParent, bool worldPositionStays = true);

    // The parent's rectangle when the parent is a RectTransform, else nullptr.
    RectTransform* parentRect() const;
    bool IsRootCanvas() const;

private:
    struct Mapping {
        Vector2 origin;  // screen position of this space's (0, 0), the pivot
        Vector2 scale{1, 1};
    };
    Mapping LocalToScreen() const;
    Vector2 PivotInParent() const;
};

// A new UI object (with a RectTransform) under parent, and its rectangle.
GameObject* CreateUIObject(std::string name, Transform* parent);
RectTransform* RectOf(const GameObject* go);

} // namespace engine
