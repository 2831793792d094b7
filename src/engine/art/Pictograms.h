#pragma once
// Pictograms of the placeholder art: small pictures built from smooth vector shapes (no letters)
// with a dark outline so they read on any background, the faces of menu buttons that carry one,
// and rarity frames. Pure functions of their look: safe on any thread.
#include <cstdint>
#include <memory>

#include "engine/Enum.h"
#include "engine/Math.h"

namespace engine {
class Texture2D;
}

namespace engine::art {

#define TW_PICTOGRAM_MEMBERS(X)                                                                                   \
    X(Picks, 0) X(Runic, 1) X(RunicPile, 2) X(Chest, 3) X(Map, 4) X(Settings, 5) X(Store, 6) X(Inventory, 7)       \
        X(Gear, 8) X(Abilities, 9) X(Strength, 10) X(Critical, 11) X(StarFilled, 12) X(StarEmpty, 13)             \
            X(EnderPearl, 14) X(ArtifactDust, 15) X(Friends, 16) X(Lock, 17) X(Tick, 18) X(Pointer, 19) X(Hub, 20) X(Video, 21) X(Sun, 22) X(Moon, 23)
TW_ENUM(Pictogram, int32_t, TW_PICTOGRAM_MEMBERS)

struct IconLook {
    Pictogram glyph = Pictogram::Picks;
    Color ink{0.95f, 0.95f, 0.95f, 1};  // the main shapes
    Color accent{1.0f, 0.8f, 0.25f, 1}; // straps, locks, rune marks, sparks
};

constexpr int kIconSize = 64;
constexpr int kButtonSize = 96;

std::shared_ptr<Texture2D> PaintIcon(const IconLook& look);
// A menu button's face: a rounded, lit panel of the face colour with the pictogram in its upper
// part (the lower part is left for the button's label). A selected button is brighter and ringed.
std::shared_ptr<Texture2D> PaintButton(const IconLook& look, Color face, bool selected);
// A frame of the colour around a clear middle, as item slots of a rarity show.
std::shared_ptr<Texture2D> PaintFrame(Color color);

} // namespace engine::art
