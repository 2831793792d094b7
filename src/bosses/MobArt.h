#pragma once
// The mobs' pictures in the placeholder art, painted as figures of twenty pixels square:
//   Textures/Mobs/<kind>      the mob as it walks or flies over the field
//   Textures/Mobs/<kind>Hit   the same in the flash of a tap
// (the names the mob data gives as its sprites). Any other path under the folder stays absent.
#include <string>

#include "bosses/MobType.h"

class MobArt {
public:
    static constexpr const char* kFolder = "Textures/Mobs/";
    static std::string PicturePath(MobType kind, bool hit);
    static void Register();
};
