#pragma once
// The local position of a UI object as code that moves screen elements reads it: the place of its
// pivot in its parent's rectangle, measured from the parent's pivot (for a rectangle without a
// rectangle parent, its transform's local position). Setting it moves the anchored position by
// the difference, so anchors, pivot and size stay as they are.
#include "engine/Math.h"

namespace engine {

class RectTransform;

Vector2 LocalPosition(const RectTransform& rt);
void SetLocalPosition(RectTransform& rt, Vector2 local);

} // namespace engine
