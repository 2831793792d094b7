#include "engine/ui/Graphic.h"

#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return ComponentCast<RectTransform>(transform()); }

void Graphic::ApplyClip(DrawCommand& cmd, const GraphicDrawContext& ctx) {
    cmd.clip = ctx.clip;
    cmd.clipRect = ctx.clipRect;
}

} // namespace engine
