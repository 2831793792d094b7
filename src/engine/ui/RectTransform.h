#pragma once
// The rectangle of a UI object, laid out inside its parent's rectangle the way the screens were
// authored for: two anchors (fractions of the parent's rectangle), a pivot (fraction of
// its own rectangle), the pivot's offset from the anchors' reference point (anchoredPosition) and
// the size beyond the anchors' span (sizeDelta). Offsets are the same numbers seen from the
// corners. Canvas space has its origin at the BOTTOM-left (y up), like the device's input.
//
// A RectTransform with a Canvas and no RectTransform above it is a root canvas: it covers the
// screen, divided by its CanvasScaler's scale factor.
//
// The layout is cached: a rectangle is worked out again only when one of the numbers it was made
// from differs (its own anchors, pivot, position, size, scale and rotation; its parent, or the
// parent's layout; for a root canvas the screen size and the scale factor). The layout numbers are
// plain fields, so the check compares them with the ones last used rather than trusting setters.
// Inside a LayoutPass (a canvas drawing or hit-testing its tree, when nothing can move) a rectangle
// checked once is trusted for the rest of the pass, so a tree costs one check per element.
#include <array>
#include <cstdint>
#include <string>

#include "engine/Application.h"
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
    Rect rect() const { return Resolve().rect; }
    // Corners in screen pixels (bottom-left origin): bottom-left, top-left, top-right, bottom-right.
    std::array<Vector2, 4> GetWorldCorners() const;
    // The same as a rectangle (bottom-left origin), and in draw space (top-left origin).
    Rect WorldRect() const { return Resolve().world; }
    Rect ScreenRectTopLeft() const {
        const Rect& w = Resolve().world;
        return {w.x, static_cast<float>(Screen::height) - w.yMax(), w.width, w.height};
    }
    // Screen pixels per unit of this rectangle's space.
    Vector2 WorldScale() const { return Resolve().mapping.scale; }
    // The pivot in screen pixels (bottom-left origin).
    Vector2 WorldPivot() const { return Resolve().mapping.origin; }
    // The z angle of the world rotation, in degrees, as drawing turns the rectangle.
    float WorldZRotation() const;

    // While one lives, layouts checked once are not checked again (nested passes share it).
    class LayoutPass {
    public:
        LayoutPass();
        ~LayoutPass();
        LayoutPass(const LayoutPass&) = delete;
        LayoutPass& operator=(const LayoutPass&) = delete;

    private:
        uint64_t outer_;
    };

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
    // What a layout is made of on this object, as bit patterns: a NaN that stays is no change, a
    // -0 that becomes 0 is one (harmless).
    struct Inputs {
        uint64_t anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta, localXY, localScaleXY, rotationXY, rotationZW;
        bool operator==(const Inputs&) const = default;
    };
    // Ordered for the unchanged case: what a check and a draw read comes first, right after the
    // layout fields above, so they share as few cache lines as possible.
    struct Layout {
        Inputs seen;
        uint64_t checkedInPass = 0;
        uint64_t stamp = 0;  // changes whenever the results change; 0 before the first layout
        const RectTransform* parent = nullptr;  // the rect parent it was laid out in
        uint64_t parentStamp = 0;
        bool root = false;           // a root canvas: screen size and scale factor below apply
        bool rotationKnown = false;  // false under a plain Transform: read the hierarchy then
        Rect world;
        Mapping mapping;
        float zRotation = 0;
        Rect rect;
        Quaternion worldRotation;
        int screenWidth = 0, screenHeight = 0;
        float canvasScale = 1;
    };
    const Layout& Resolve() const {
        if (currentPass_ && layout_.checkedInPass == currentPass_) return layout_;
        return Check();
    }
    const Layout& Check() const;
    const Layout& Relayout(const RectTransform* p, const Layout* pl, const Inputs& in, bool root, float canvasScale,
                           bool rotationKnown) const;
    Inputs CurrentInputs() const;
    mutable Layout layout_;
    static inline uint64_t currentPass_ = 0;  // 0: outside a pass, every read checks
};

// A new UI object (with a RectTransform) under parent, and its rectangle.
GameObject* CreateUIObject(std::string name, Transform* parent);
RectTransform* RectOf(const GameObject* go);

} // namespace engine
