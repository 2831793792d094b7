#pragma once
// The chest kinds' pictures of the placeholder art, "Textures/Chests/<kind>" and, opened,
// "Textures/Chests/<kind>/Open": a pixel chest in the kind's flavour colour (a colour its name
// suggests, else one hashed from the name), painted when first drawn. The chest screens, the opening scene and the reward icons
// reach them through ChestController::GetDisplayDataForSize.
#include <string>

#include "engine/Math.h"

enum class ChestSize : int32_t;

class ChestArt {
public:
    static constexpr const char* kFolder = "Textures/Chests/";

    static void Register();
    static std::string SpritePath(ChestSize size);
    static std::string OpenSpritePath(ChestSize size);
    static engine::Color FlavorColor(ChestSize size);
};
