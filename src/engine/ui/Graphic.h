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
    const RectTransform* RectFor(const GraphicDrawContext& ctx) const { return ctx.rect ? ctx.rect : rectTransform(); }
    // Four lanes at once (every element of a canvas is tinted each frame); the same products, in
    // the same order, as one multiply per channel.
    Color Faded(Color c, float alpha) const {
        using Lanes = float __attribute__((vector_size(16)));
        static_assert(sizeof(Color) == sizeof(Lanes));
        Lanes a, t;
        __builtin_memcpy(&a, &c, sizeof a);
        __builtin_memcpy(&t, &stateTint, sizeof t);
        const Lanes out = a * t * Lanes{1, 1, 1, alpha};
        return {out[0], out[1], out[2], out[3]};
    }
};

} // namespace engine
