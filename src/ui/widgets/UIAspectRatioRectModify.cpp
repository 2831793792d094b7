/*
 * Adds the offsets of the matching ranges straight into the anchored position.
 */
#include "ui/widgets/UIAspectRatioRectModify.h"

#include "engine/Application.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

void UIAspectRatioRectModify::Awake() {
    if (OnAwake) CheckForAdjustment();
}

void UIAspectRatioRectModify::CheckForAdjustment() {
    RectTransform* rt = RectToAdjust.get();
    if (!rt) return;
    const float ratio = static_cast<float>(Screen::width) / static_cast<float>(Screen::height);
    // Both ends count as inside: at 0.5, ranges 0.4 to 0.5 and 0.5 to 0.6 both add.
    for (const AspectRatioRectAdjustment& a : AspectRatioAdjustments)
        if (a.aspectRangeToAdjust.min <= ratio && ratio <= a.aspectRangeToAdjust.max) rt->anchoredPosition.y += a.yPosition;
}
