#include "engine/ui/Image.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void Image::Draw(DrawList& list, const GraphicDrawContext& ctx) const {
    const RectTransform* rt = RectFor(ctx);
    if (!rt) return;
    Rect r = rt->ScreenRectTopLeft();
    if (type == Type::Filled) {
        float f = Mathf::Clamp01(fillAmount);
        if (fillMethod == FillMethod::Vertical) {
            float h = r.height * f;
            // Origin 0 is the bottom, which is the far end in draw space.
            if (fillOrigin == 0) r.y += r.height - h;
            r.height = h;
        } else {
            float w = r.width * f;
            if (fillOrigin == 1) r.x += r.width - w;
            r.width = w;
        }
    }
    Color c = Faded(color, ctx.alpha);
    if (r.width <= 0 || r.height <= 0 || c.a <= 0) return;  // invisible (a tap blocker, a faded screen)
    DrawCommand& cmd = list.Emplace();
    cmd.kind = sprite.empty() ? DrawCommand::Kind::FillRect : DrawCommand::Kind::Sprite;
    cmd.rect = r;
    cmd.color = c;
    cmd.text = sprite;
    cmd.rotationDeg = rt->WorldZRotation();
    ApplyClip(cmd, ctx);
}

} // namespace engine
