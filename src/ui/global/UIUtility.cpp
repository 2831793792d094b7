/*
 * Forwards the position conversion to the BrelvoxNew class and tests whether two upright
 * rectangles overlap by comparing their opposite corners.
 */
#include "ui/global/UIUtility.h"

#include "engine/Application.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIUtility.h"

engine::Vector2 UIUtility::SwitchToRectTransform(const engine::RectTransform& from, const engine::RectTransform& to) {
    return BrelvoxNew::UIUtility::SwitchToRectTransform(from, to);
}

bool UIUtility::is_rectTransformsOverlap(const engine::Camera*, const engine::RectTransform& elem,
                                         const engine::RectTransform* viewport) {
    engine::Vector2 vMin{0, 0};
    engine::Vector2 vMax{static_cast<float>(engine::Screen::width), static_cast<float>(engine::Screen::height)};
    if (viewport) {
        const auto corners = viewport->GetWorldCorners();
        vMin = corners[0];
        vMax = corners[2];
    }
    // On a screen 640 wide the limits become 1 and 639. An element whose left edge is at 639 still
    // overlaps; one starting at 639.5 does not.
    vMin = vMin + engine::Vector2{1, 1};
    vMax = vMax - engine::Vector2{1, 1};
    const auto e = elem.GetWorldCorners();
    const engine::Vector2 eMin = e[0], eMax = e[2];
    if (eMin.x > vMax.x || eMin.y > vMax.y) return false;
    if (eMax.x < vMin.x || eMax.y < vMin.y) return false;
    return true;
}
