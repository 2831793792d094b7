#include "engine/ui/Image.h"

#include "engine/ui/GraphicDraw.h"

namespace engine {

// For callers other than a canvas: one look at the layout, then the body the canvas calls.
void Image::Draw(DrawList& list, const GraphicDrawContext& ctx) const {
    if (const RectTransform* rt = RectFor(ctx)) DrawInline(list, ctx, rt->DrawPlacement());
}

} // namespace engine
