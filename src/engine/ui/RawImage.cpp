/*
 * Shows a render texture through the draw list's ShowTarget, and leaves any other texture, or
 * none, to Image::Draw.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::Draw(DrawList& list, const GraphicDrawContext& ctx) const {
    const auto* target = dynamic_cast<const RenderTexture*>(texture.get());
    if (!target) {
        Image::Draw(list, ctx);
        return;
    }
    const RectTransform* rt = RectFor(ctx);
    if (!rt) return;
    const RectPlacement at = rt->DrawPlacement();
    const Color c = Faded(color, ctx.alpha);
    if (at.screen.width <= 0 || at.screen.height <= 0 || c.a <= 0) return;
    DrawCommand& cmd = list.ShowTarget(at.screen, *target, c);
    // ShowTarget is given only rectangle, target and colour, so clip and rotation are set
    // afterwards.
    cmd.clip = ctx.clip;
    cmd.clipRect = ctx.clipRect;
    cmd.rotationDeg = at.zRotation;
}

} // namespace engine
