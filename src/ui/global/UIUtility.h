#pragma once
// The two canvas-rectangle operations of the tutorials (outside BrelvoxNew, hence its own header:
// both classes are named UIUtility).
#include "engine/Math.h"

namespace engine {
class Camera;
class RectTransform;
} // namespace engine

// The two canvas-rectangle operations of the tutorials.
class UIUtility {
public:
    static engine::Vector2 SwitchToRectTransform(const engine::RectTransform& from, const engine::RectTransform& to);
    // Whether elem shows inside the viewport shrunk by one pixel on each side (the whole screen
    // without a viewport); touching counts. The canvases draw straight to the screen, so the
    // camera projects nothing and may be null.
    static bool is_rectTransformsOverlap(const engine::Camera* cam, const engine::RectTransform& elem,
                                         const engine::RectTransform* viewport);
};
