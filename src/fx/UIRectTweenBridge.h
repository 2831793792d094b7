#pragma once
// Canvas rectangles as tween rectangles, for screens that animate a layout number (a split, a
// height) with a rectangle tween and copy it back each frame.
#include <memory>

#include "engine/Tween.h"
#include "engine/ui/RectLocalPosition.h"
#include "engine/ui/RectTransform.h"

class UIRectTweenBridge {
public:
    // Its size at its local position; none for none.
    static std::shared_ptr<engine::TweenRect> ToTweenRect(engine::RectTransform* rt) {
        if (!rt) return nullptr;
        const engine::Vector2 at = engine::LocalPosition(*rt);
        const engine::Rect r = rt->rect();
        return std::make_shared<engine::TweenRect>(engine::TweenRect{engine::Rect{at.x, at.y, r.width, r.height}, 1.0f});
    }
};
