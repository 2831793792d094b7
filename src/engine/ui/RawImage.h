#pragma once
// A UI image that shows a texture made at run time rather than a sprite by name: a render target
// (a camera's picture, as the renderer last drew it) is shown over the image's rectangle, tinted
// by its colour. Without such a texture it draws as an image without a sprite does.
#include <memory>

#include "engine/Texture.h"
#include "engine/ui/Image.h"

namespace engine {

class RawImage : public Image {
public:
    std::shared_ptr<Asset> texture;

    void Draw(DrawList& list, const GraphicDrawContext& ctx) const override;
};

} // namespace engine
