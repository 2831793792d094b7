#pragma once
// A rectangle with an alpha that tweens drive (legacy GUI space: top-left origin), shared by the
// legacy pieces that fly in and fade: floating numbers, the reward pulse, the popups.
#include "engine/Math.h"

struct TweenRect {
    engine::Rect rect;
    float alpha = 1.0f;
};
