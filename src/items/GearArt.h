#pragma once
// The gear's pictures in the placeholder art, at the paths the gear names:
//   Textures/Items/Equipment/<piece><tail>            tails 0 to 34: the piece's letters on the
//                                                     colour of the tail's material
//   Textures/Items/Equipment/_glow/<piece>-glow<n>    a white halo (tinted by the tier), n 0 to 4
//   Textures/Items/Biome/<item>, Seasonal/<item or treasure>, Treasures/<treasure or powerup>,
//   Companions/<companion>, Keys/<key>, Treasures/legacyRelic and Textures/BossItems/<item>: the
//   name's initials
// Any other path under these folders stays absent.
#include <optional>
#include <string>
#include <string_view>

class GearArt {
public:
    // The letters a picture name shows: the initials of its words (at most three), or the first
    // two letters of a one-word name; nothing for a name that is no gear.
    static std::string Letters(std::string_view name);
    static void Register();
};
