#include "engine/ui/ContentSizeFitter.h"

#include <algorithm>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Fit() {
    RectTransform* self = RectOf(gameObject());
    if (!self) return;
    const auto* group = GetComponent<LayoutGroup>();
    const RectOffset pad = group ? group->padding : RectOffset{};
    // Children are placed from the upper-left corner, so their far edges measure the content.
    float right = 0, bottom = 0;
    for (Transform* c : transform()->children()) {
        auto* rt = ComponentCast<RectTransform>(c);
        if (!rt || !c->gameObject()->activeSelf()) continue;
        if (auto* e = c->gameObject()->GetComponent<LayoutElement>(); e && e->enabled() && e->ignoreLayout) continue;
        const Rect r = rt->rect();
        right = std::max(right, rt->anchoredPosition.x + (1 - rt->pivot.x) * r.width);
        bottom = std::max(bottom, -rt->anchoredPosition.y + rt->pivot.y * r.height);
    }
    const RectTransform* up = self->parent() ? RectOf(self->parent()->gameObject()) : nullptr;
    const Rect parent = up ? up->rect() : Rect{};
    // Anchors that stretch add the parent's size; the size delta carries the rest.
    if (verticalFit != FitMode::Unconstrained) {
        const float height = bottom + pad.bottom;
        self->sizeDelta.y = height - (self->anchorMax.y - self->anchorMin.y) * parent.height;
    }
    if (horizontalFit != FitMode::Unconstrained) {
        const float width = right + pad.right;
        self->sizeDelta.x = width - (self->anchorMax.x - self->anchorMin.x) * parent.width;
    }
}

} // namespace engine
