#pragma once
// How the engine's own graphics become draw commands, written inline: a canvas draws thousands of
// elements a frame and calls these directly from its loop, so no element costs a function call of
// its own. Image::Draw and Text::Draw are these bodies. Included by the graphics and the canvas only.
// A canvas keeps the commands these make and, when only an element's place changed, moves them
// itself (MoveKept in Canvas.cpp): what is taken from the placement here must stay what it sets.
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

// Where a Radial360 fill starts, in degrees clockwise from twelve o'clock, by its origin.
inline constexpr float kRadialStartDeg[] = {180, 90, 0, 270};  // bottom, right, top, left

[[gnu::always_inline]] inline void Image::DrawInline(DrawList& list, const GraphicDrawContext& ctx,
                                                    const RectPlacement& at) const {
    Rect r = at.screen;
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
    const DrawCommand::Kind kind = pie ? DrawCommand::Kind::Pie
                                   : sprite.empty() ? DrawCommand::Kind::FillRect
                                                    : DrawCommand::Kind::Sprite;
    DrawCommand& cmd = list.Emplace(kind, r, c, list.Keep(sprite), ctx.clip, ctx.clipRect, at.zRotation);
    if (pie) {
        cmd.pieStartDeg = kRadialStartDeg[fillOrigin >= 0 && fillOrigin < 4 ? fillOrigin : 2];
        cmd.pieSweepDeg = (fillClockwise ? 360.0f : -360.0f) * f;
    }
}

inline DrawCommand& Text::EmitRun(DrawList& list, const GraphicDrawContext& ctx, Rect box, Rect own,
                                  CommandText runText, Color faded, TextAlign align, float size) {
    // Long labels and raw terms are cut off at the text's own rectangle, not spilled.
    return list.Emplace(DrawCommand::Kind::Text, box, faded, runText, true,
                        ctx.clip ? ctx.clipRect.Intersection(own) : own, 0, size, align);
}

[[gnu::always_inline]] inline void Text::DrawInline(DrawList& list, const GraphicDrawContext& ctx,
                                                   const RectTransform* rt, const RectPlacement& at) const {
    if (text.empty() || ctx.alpha <= 0) return;
    const int drawn = resizeTextForBestFit ? DrawnFontSize(rt, at.scale.y) : fontSize;
    const float size = static_cast<float>(drawn) * at.scale.y;
    // Most texts carry no tags: one run, nothing to parse. Whether there is a tag is seen while the
    // text is copied; a text with one leaves its copy unused until the list is cleared.
    bool tagged = false;
    const CommandText kept = supportRichText ? list.Keep(text, '<', tagged) : list.Keep(text);
    if (!tagged) {
        EmitRun(list, ctx, at.screen, at.screen, kept, Faded(color, ctx.alpha), alignment, size);
        return;
    }
    DrawRuns(list, ctx, at.screen, size);
}

} // namespace engine
