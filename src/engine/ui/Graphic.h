#pragma once
// What a UI object draws: the base of images and texts. A graphic draws into its object's
// rectangle, tinted by its colour and faded by the canvas groups above it, and is what the event
// system hits when the pointer lands on it (raycastTarget).
#include "engine/Object.h"
#include "engine/Render.h"

namespace engine {

class RectTransform;

struct GraphicDrawContext {
    float alpha = 1;       // product of the canvas groups above
    bool clip = false;     // a mask above clips to clipRect (draw space, top-left origin)
    Rect clipRect;
    const RectTransform* rect = nullptr;  // the graphic's own rectangle, when the caller has it at hand
};

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    Color stateTint = Color::White();  // set by a control's state (pressed, disabled)

    RectTransform* rectTransform() const;
    // Sets the colour's alpha only.
    void SetAlpha(float a) { color.a = a; }

    virtual void Draw(DrawList& list, const GraphicDrawContext& ctx) const = 0;

protected:
    bool WantsUpdate() const override { return false; }
    // Puts the context's clip on a command.
    static void ApplyClip(DrawCommand& cmd, const GraphicDrawContext& ctx) {
        cmd.clip = ctx.clip;
        cmd.clipRect = ctx.clipRect;
    }
    const RectTransform* RectFor(const GraphicDrawContext& ctx) const { return ctx.rect ? ctx.rect : rectTransform(); }
    Color Faded(Color c, float alpha) const {
        return {c.r * stateTint.r, c.g * stateTint.g, c.b * stateTint.b, c.a * stateTint.a * alpha};
    }
};

} // namespace engine
