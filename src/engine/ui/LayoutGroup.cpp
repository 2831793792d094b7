#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <vector>

#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

std::vector<RectTransform*> LaidOutChildren(const Transform* t) {
    std::vector<RectTransform*> out;
    for (Transform* c : t->children())
        if (auto* rt = ComponentCast<RectTransform>(c); rt && c->gameObject()->activeSelf()) out.push_back(rt);
    return out;
}

// Puts a child's upper-left corner at (x, y) from the group's upper-left corner (y downwards).
void PlaceAt(RectTransform* rt, float x, float y, float w, float h) {
    rt->anchorMin = rt->anchorMax = {0, 1};
    rt->sizeDelta = {w, h};
    rt->anchoredPosition = {x + rt->pivot.x * w, -(y + (1 - rt->pivot.y) * h)};
}

} // namespace

void HorizontalOrVerticalLayoutGroup::Lay(bool vertical) {
    RectTransform* self = RectOf(gameObject());
    if (!self) return;
    Rect room = self->rect();
    float innerW = room.width - padding.left - padding.right;
    float innerH = room.height - padding.top - padding.bottom;
    float cursor = vertical ? padding.top : padding.left;
    for (RectTransform* rt : LaidOutChildren(transform())) {
        Rect own = rt->rect();
        float w = own.width, h = own.height;
        if (vertical && childControlWidth) w = innerW;
        if (!vertical && childControlHeight) h = innerH;
        if (vertical) {
            PlaceAt(rt, padding.left, cursor, w, h);
            cursor += h + spacing;
        } else {
            PlaceAt(rt, cursor, padding.top, w, h);
            cursor += w + spacing;
        }
    }
}

void GridLayoutGroup::SetLayout() {
    RectTransform* self = RectOf(gameObject());
    if (!self) return;
    auto children = LaidOutChildren(transform());
    int columns = 1;
    if (constraint == Constraint::FixedColumnCount) {
        columns = std::max(1, constraintCount);
    } else if (constraint == Constraint::FixedRowCount) {
        int rows = std::max(1, constraintCount);
        columns = std::max(1, static_cast<int>((children.size() + rows - 1) / rows));
    } else {
        float inner = self->rect().width - padding.left - padding.right;
        columns = std::max(1, static_cast<int>((inner + spacing.x) / (cellSize.x + spacing.x)));
    }
    for (size_t i = 0; i < children.size(); ++i) {
        int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        PlaceAt(children[i], padding.left + col * (cellSize.x + spacing.x), padding.top + row * (cellSize.y + spacing.y),
                cellSize.x, cellSize.y);
    }
}

} // namespace engine
