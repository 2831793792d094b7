#pragma once
// Layout groups place their active children one after another (horizontally or vertically) or in
// a grid, inside their padding, every frame before drawing. Children are anchored to the group's
// upper-left corner; a group that controls the children's width (or height) stretches them to the
// room across the group, otherwise each keeps its size, or the size its LayoutElement asks for in
// a horizontal or vertical group (the preferred size when set, never below the minimum).
// LayoutRebuilder lays a subtree out at once, for code that reads the places in the same frame.
#include "engine/Object.h"

namespace engine {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// Sizes a child asks of the group it sits in; -1 leaves a size unset. The groups here read the
// minimum and preferred sizes; the flexible ones are kept for the screens that read them (no group
// shares out spare room).
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;

protected:
    bool WantsUpdate() const override { return false; }
};

class LayoutGroup : public Component {
public:
    RectOffset padding;
    // Places the children now (the frame does it after LateUpdate of the group).
    virtual void SetLayout() = 0;
    void LateUpdate() override { SetLayout(); }
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;

protected:
    void Lay(bool vertical);
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void SetLayout() override { Lay(false); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void SetLayout() override { Lay(true); }
};

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
    void SetLayout() override;
};

class RectTransform;

class LayoutRebuilder {
public:
    // Every enabled layout group on the rectangle's object and below lays out now, parents first
    // (a group sizes its children before their own groups read their size).
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
    // The groups lay out every frame before drawing, so a marked rectangle is laid out by the next
    // pass without further bookkeeping; this says so at the call site.
    static void MarkLayoutForRebuild(RectTransform* rect);
};

} // namespace engine
