#include "engine/ui/Image.h"

#include "engine/ui/GraphicDraw.h"

namespace engine {

void Image::Draw(DrawList& list, const GraphicDrawContext& ctx) const { DrawInline(list, ctx); }

} // namespace engine
