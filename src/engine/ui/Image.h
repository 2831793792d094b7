#pragma once
// A UI image: a sprite (drawn as placeholder art from its name) or, without one, a solid
// rectangle of its colour. A filled image shows only fillAmount of itself, cut horizontally or
// vertically from its fill origin. A plain-colour image filled Radial360 is the pie of its
// ellipse swept from its origin (0 bottom, 1 right, 2 top, 3 left), as cooldown circles are;
// the other radial fills, and radial fills of sprites, are shown as horizontal ones.
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

struct RectPlacement;

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    std::string sprite;  // empty: a plain rectangle of the colour
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;  // 0: left / bottom, 1: right / top (Radial360: see above)
    float fillAmount = 1;
    bool fillClockwise = true;  // Radial360

    void Draw(DrawList& list, const GraphicDrawContext& ctx) const override;

private:
    friend class Canvas;
    // The body of Draw, inline (engine/ui/GraphicDraw.h): a canvas draws thousands of elements,
    // each placed by the one look at its layout the canvas took.
    inline void DrawInline(DrawList& list, const GraphicDrawContext& ctx, const RectPlacement& at) const;
};

} // namespace engine
