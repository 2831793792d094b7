/*
 * Converts between a rectangle's anchored position and its pivot's place in the parent; the setter
 * relies on the getter for the present place.
 */
#include "engine/ui/RectLocalPosition.h"

#include "engine/ui/RectTransform.h"

namespace engine {

Vector2 LocalPosition(const RectTransform& rt) {
    const RectTransform* p = rt.parentRect();
    if (!p) return {rt.localPosition.x, rt.localPosition.y};
    // The anchors' reference point for the pivot, as the layout places it.
    const Rect pr = p->rect();
    // The pivot picks a point between the anchors: anchors 0.5 and 1 with pivot 0.5 give 0.75 of
    // the parent's width.
    const float ax = rt.anchorMin.x + (rt.anchorMax.x - rt.anchorMin.x) * rt.pivot.x;
    const float ay = rt.anchorMin.y + (rt.anchorMax.y - rt.anchorMin.y) * rt.pivot.y;
    return {pr.x + pr.width * ax + rt.anchoredPosition.x, pr.y + pr.height * ay + rt.anchoredPosition.y};
}

void SetLocalPosition(RectTransform& rt, Vector2 local) {
    if (!rt.parentRect()) {
        rt.localPosition = {local.x, local.y, rt.localPosition.z};
        return;
    }
    const Vector2 now = LocalPosition(rt);
    rt.anchoredPosition = rt.anchoredPosition + (local - now);
}

} // namespace engine
