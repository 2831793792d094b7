#pragma once
// Layout groups place their active children one after another (horizontally or vertically) or in
// a grid, inside their padding, every frame before drawing. Children are anchored to the group's
// upper-left corner; a group that controls the children's width (or height) stretches them to the
// room across the group, otherwise each keeps its size.
#include "engine/Object.h"

namespace engine {

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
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

} // namespace engine
