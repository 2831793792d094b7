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
// parent's layout; for a rectangle without a rect parent the screen size, and for a root canvas the
// scale factor). The layout numbers are
// plain fields, so the check compares them with the ones last used rather than trusting setters.
// Inside a LayoutPass (a canvas drawing or hit-testing its tree, when nothing can move) a rectangle
// checked once is trusted for the rest of the pass, so a tree costs one check per element.
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

#include "engine/Application.h"
#include "engine/Object.h"

namespace engine {

class Canvas;

// What drawing reads, from one look at a layout: the rectangle in draw space (top-left origin),
// screen pixels per unit and the z angle in degrees.
struct RectPlacement {
    Rect screen;
    Vector2 scale;
    float zRotation;
};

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
    Rect ScreenRectTopLeft() const { return Resolve().drawn.screen; }
    // Screen pixels per unit of this rectangle's space.
    Vector2 WorldScale() const { return Resolve().mapping.scale; }
    // The pivot in screen pixels (bottom-left origin).
    Vector2 WorldPivot() const { return Resolve().mapping.origin; }
    using Placement = RectPlacement;
    Placement DrawPlacement() const { return PlacementOf(Resolve()); }
    // The z angle of the world rotation, in degrees, as drawing turns the rectangle.
    float WorldZRotation() const {
        const Layout& l = Resolve();
        return l.rotationKnown ? l.drawn.zRotation : HierarchyZRotation();
    }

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
    friend class Canvas;  // checks each element of its draw table inline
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
        const Transform* parentTransform = nullptr;  // the parent it was laid out under
        const RectTransform* parent = nullptr;       // the same as a rect parent, or null
        uint64_t parentStamp = 0;
        bool root = false;           // a root canvas: screen size and scale factor below apply
        bool rotationKnown = false;  // false under a plain Transform: read the hierarchy then
        bool unturned = false;       // known, and the identity all the way up
        // What a draw reads, ready: the rectangle in draw space, the scale and (when known) the angle.
        Placement drawn{};
        Rect world;
        Mapping mapping;
        Rect rect;
        Quaternion worldRotation;
        int screenWidth = 0, screenHeight = 0;
        float canvasScale = 1;
    };
    const Layout& Resolve() const {
        if (currentPass_ && layout_.checkedInPass == currentPass_) return layout_;
        return Check();
    }
    // Check's usual case, inline for loops over many rectangles (a canvas's draw table): a child
    // whose parent and numbers are as they were. A parent is recorded only by a layout, so one
    // recorded means there was a layout.
    [[gnu::always_inline]] const Layout& ResolveInline() const {
        if (currentPass_ && layout_.checkedInPass == currentPass_) return layout_;
        const Layout& l = layout_;
        if (const RectTransform* p = l.parent; p && parent() == l.parentTransform) {
            const Layout& pl = p->Resolve();
            if (pl.stamp == l.parentStamp && pl.rotationKnown == l.rotationKnown && !ChildInputsDiffer(l.seen)) {
                layout_.checkedInPass = currentPass_;
                return l;
            }
        }
        return CheckFully();
    }
    float HierarchyZRotation() const;
    // A layout's placement; under a plain Transform the angle is read from the hierarchy.
    Placement PlacementOf(const Layout& l) const {
        if (l.rotationKnown) [[likely]] return l.drawn;
        Placement at = l.drawn;
        at.zRotation = HierarchyZRotation();
        return at;
    }
    const Layout& Check() const;
    const Layout& CheckFully() const;  // roots, new or moved parents, changes
    const Layout& Relayout(const RectTransform* p, const Layout* pl, bool root, float canvasScale,
                           bool rotationKnown) const;
    Inputs CurrentInputs() const;
    // Eight bytes of a vector's floats (x and y, or z and w at offset 8) as one number: one load.
    template <class V>
    static uint64_t Bits(const V& v, size_t offset = 0) {
        static_assert(std::is_trivially_copyable_v<V> && sizeof(V) >= 8);
        uint64_t out;
        std::memcpy(&out, reinterpret_cast<const char*>(&v) + offset, sizeof out);
        return out;
    }
    // Whether a child's layout numbers differ from those seen, bit for bit, without copying them;
    // the local position places only rectangles without a rect parent.
    bool ChildInputsDiffer(const Inputs& seen) const {
        return ((Bits(anchorMin) ^ seen.anchorMin) | (Bits(anchorMax) ^ seen.anchorMax) | (Bits(pivot) ^ seen.pivot) |
                (Bits(anchoredPosition) ^ seen.anchoredPosition) | (Bits(sizeDelta) ^ seen.sizeDelta) |
                (Bits(localScale) ^ seen.localScaleXY) | (Bits(localRotation) ^ seen.rotationXY) |
                (Bits(localRotation, 8) ^ seen.rotationZW)) != 0;
    }
    mutable Layout layout_;
    static inline uint64_t currentPass_ = 0;  // 0: outside a pass, every read checks
};

// A new UI object (with a RectTransform) under parent, and its rectangle.
GameObject* CreateUIObject(std::string name, Transform* parent);
RectTransform* RectOf(const GameObject* go);

} // namespace engine
