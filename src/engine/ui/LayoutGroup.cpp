/*
 * Both kinds of layout gather the children that take part, work out a size and a corner for each
 * and write them through PlaceAt, which overwrites the child's anchors, size and anchored
 * position. A row or column advances a cursor by each child's size, while a grid derives the cell
 * from the child's index. A forced rebuild makes the same SetLayout calls down a subtree.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <vector>

#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

std::vector<RectTransform*> LaidOutChildren(const Transform* t) {
    std::vector<RectTransform*> out;
    for (Transform* c : t->children()) {
        auto* rt = ComponentCast<RectTransform>(c);
        if (!rt || !c->gameObject()->activeSelf()) continue;
        // A disabled layout element is disregarded, so its ignoreLayout does not take the child
        // out.
        if (auto* e = c->gameObject()->GetComponent<LayoutElement>(); e && e->enabled() && e->ignoreLayout) continue;
        out.push_back(rt);
    }
    return out;
}

// A child's own size, or what its layout element asks for.
Vector2 AskedSize(const RectTransform* rt) {
    Rect own = rt->rect();
    Vector2 size{own.width, own.height};
    if (auto* e = rt->gameObject()->GetComponent<LayoutElement>(); e && e->enabled()) {
        if (e->preferredWidth >= 0) size.x = e->preferredWidth;
        if (e->preferredHeight >= 0) size.y = e->preferredHeight;
        // The minimum wins over the preferred size: 50 preferred with a minimum of 80 gives 80. An
        // unset minimum of -1 leaves any size from zero up as it is.
        size.x = std::max(size.x, e->minWidth);
        size.y = std::max(size.y, e->minHeight);
    }
    return size;
}

// Puts a child's upper-left corner at (x, y) from the group's upper-left corner (y downwards).
void PlaceAt(RectTransform* rt, float x, float y, float w, float h) {
    rt->anchorMin = rt->anchorMax = {0, 1};
    rt->sizeDelta = {w, h};
    // The anchored position is that of the pivot, with y upwards. A 100 by 40 child with its pivot
    // at the centre, placed at (10, 20), gets (60, -40).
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
        Vector2 asked = AskedSize(rt);
        float w = asked.x, h = asked.y;
        // Only the size across the group is stretched; along it, a child keeps the size it asked
        // for.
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
        // Rounded up so that the children fit in the given rows: 7 children in 3 rows need (7 + 2)
        // / 3 = 3 columns.
        columns = std::max(1, static_cast<int>((children.size() + rows - 1) / rows));
    } else {
        float inner = self->rect().width - padding.left - padding.right;
        // The last column has no spacing after it, hence the one added to the room: 320 wide with
        // cells of 100 and spacing 10 gives 330 / 110 = 3 columns.
        columns = std::max(1, static_cast<int>((inner + spacing.x) / (cellSize.x + spacing.x)));
    }
    for (size_t i = 0; i < children.size(); ++i) {
        int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        PlaceAt(children[i], padding.left + col * (cellSize.x + spacing.x), padding.top + row * (cellSize.y + spacing.y),
                cellSize.x, cellSize.y);
    }
}

// ---- rebuilding ----------------------------------------------------------------------------

namespace {
void RebuildFrom(const Transform* t) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) return;
    for (LayoutGroup* g : go->GetComponents<LayoutGroup>())
        if (g->enabled()) g->SetLayout();
    for (Transform* c : t->children()) RebuildFrom(c);
}
} // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (rect) RebuildFrom(rect);
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform*) {}

} // namespace engine
