#pragma once
// The gear's pictures in the placeholder art, at the paths the gear names (figures of ItemArt):
//   Textures/Items/Equipment/<piece><tail>            tails 0 to 34: the piece in the colour of
//                                                     the tail's material (its price block)
//   Textures/Items/Equipment/_glow/<piece>-glow<n>    a white halo (tinted by the tier), n 0 to 4
//   Textures/Items/Biome/<item>, Seasonal/<item or treasure>, Treasures/<treasure or powerup>,
//   Companions/<companion>, Keys/<key>, Treasures/legacyRelic and Textures/BossItems/<item>: the
//   thing the name says
// Any other path under these folders stays absent.
class GearArt {
public:
    static void Register();
};
