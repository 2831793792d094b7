#pragma once
// Placeholder art for sprites that have no picture: a colour and up to two letters derived from
// the sprite's name alone, so the same name always looks the same on every machine.
#include <string>

#include "engine/Math.h"

namespace frontend {

class PlaceholderArt {
public:
    // A mid-bright, moderately saturated colour hashed from the whole name.
    static engine::Color32 ColorFor(const std::string& spriteName);
    // The initials of the last path part: the first letters of its first and last words
    // ("Model/Pickaxes/WoodPickaxe" gives "WP", "icon_chest_gold" gives "IG"); a single word gives
    // its first two characters ("Stone" gives "St").
    static std::string Initials(const std::string& spriteName);
};

} // namespace frontend
