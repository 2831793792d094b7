#pragma once
// The items' figures in the placeholder art (engine/art/FigureArt.h), 32 pixels square like the
// pickaxes: a gear piece in its material's colour; any other item (biome and seasonal items,
// treasures, companions, keys, boss items, power-ups) as the thing its name says, its shape and
// colours picked from the words of the name ("LavaAmulet": an amulet of lava) and a hashed colour
// where no word names one; an artifact as its kind. Pure functions of their arguments.
#include <memory>
#include <string_view>

#include "engine/Math.h"
#include "engine/art/Bitmap.h"
#include "items/PPSEquipment.h"

namespace engine {
class Texture2D;
}
namespace engine::art {
class Figure;
}

class ItemArt {
public:
    static constexpr int kSize = 32;
    static std::shared_ptr<engine::Texture2D> PaintEquipment(PPSEquipment piece, engine::Color material);
    static std::shared_ptr<engine::Texture2D> PaintNamed(std::string_view name);
    // The same figure's pixels, to lay on another picture (an ability's badge).
    static engine::art::Bitmap NamedFigure(std::string_view name);
    // The figures' parts drawn into another figure, where that figure places them (a thing beside
    // a mark): a gear piece, a named item.
    static void DrawEquipment(engine::art::Figure& f, PPSEquipment piece, engine::Color material);
    static void DrawNamed(engine::art::Figure& f, std::string_view name);
    // One of the artifact kinds (the display list's keys, "AMULET" .. "WAND") in its stone's colour;
    // nothing for another key.
    static std::shared_ptr<engine::Texture2D> PaintArtifact(std::string_view key, engine::Color stone);
};
