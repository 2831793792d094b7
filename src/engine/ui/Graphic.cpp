/*
 * Gives a graphic its object's transform cast to a RectTransform.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return ComponentCast<RectTransform>(transform()); }

} // namespace engine
