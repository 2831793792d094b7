#include "engine/ui/Image.h"

#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Where a Radial360 fill starts, in degrees clockwise from twelve o'clock, by its origin.
constexpr float kRadialStartDeg[] = {180, 90, 0, 270};  // bottom, right, top, left
} // namespace

void Image::Draw(DrawList& list, const GraphicDrawContext& ctx) const {
    const RectTransform* rt = RectFor(ctx);
    if (!rt) return;
    Rect r = rt->ScreenRectTopLeft();
    const bool pie = type == Type::Filled && fillMethod == FillMethod::Radial360 && sprite.empty();
    const float f = Mathf::Clamp01(fillAmount);
    if (type == Type::Filled && !pie) {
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
    if (r.width <= 0 || r.height <= 0 || c.a <= 0 || (pie && f <= 0)) return;  // invisible (a tap blocker, a faded screen)
    DrawCommand& cmd = list.Emplace();
    cmd.kind = pie ? DrawCommand::Kind::Pie : sprite.empty() ? DrawCommand::Kind::FillRect : DrawCommand::Kind::Sprite;
    cmd.rect = r;
    cmd.color = c;
    cmd.text = sprite;
    cmd.rotationDeg = rt->WorldZRotation();
    if (pie) {
        cmd.pieStartDeg = kRadialStartDeg[fillOrigin >= 0 && fillOrigin < 4 ? fillOrigin : 2];
        cmd.pieSweepDeg = (fillClockwise ? 360.0f : -360.0f) * f;
    }
    ApplyClip(cmd, ctx);
}

} // namespace engine
