#pragma once
// A texture button for the immediate-mode GUI: the texture stretched over the rectangle, with an
// invisible button over it. Made with a one-pixel red texture to draw with.
#include <memory>

#include "engine/Math.h"

namespace engine {
class Texture2D;
}

class TempClass_helpercode {
public:
    TempClass_helpercode();

    std::shared_ptr<engine::Texture2D> texture;

    // True in the GUI pass in which the button over the texture was pressed.
    static bool GUIButtonTexture2D(engine::Rect r, const engine::Texture2D& texture);
};
