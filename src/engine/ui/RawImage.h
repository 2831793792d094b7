#pragma once
// A UI image that shows a texture made at run time (a camera's render target) rather than a
// sprite by name. The placeholder renderer has no pixels of such a texture, so it draws as its
// colour, like an image without a sprite.
#include <memory>

#include "engine/Texture.h"
#include "engine/ui/Image.h"

namespace engine {

class RawImage : public Image {
public:
    std::shared_ptr<Asset> texture;
};

} // namespace engine
