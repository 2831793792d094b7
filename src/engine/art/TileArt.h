#pragma once
// Block tiles and crack overlays of the placeholder art. A tile is a square of kTileSize pixels
// painted from a material family and a colour (noise, speckles, strata, grain, gems, highlights,
// a bevelled rim) and drawn with hard pixels; the sides wrap, so tiles side by side join.
// Pure functions of their look: safe on any thread.
#include <cstdint>
#include <memory>

#include "engine/Enum.h"
#include "engine/Math.h"

namespace engine {
class Texture2D;
}

namespace engine::art {

// What a block is made of, as the painter sees it; block data names one per block.
#define TW_TILE_FAMILY_MEMBERS(X)                                                                              \
    X(Soil, 0) X(Sand, 1) X(Layered, 2) X(Stone, 3) X(Brick, 4) X(Ore, 5) X(Wood, 6) X(Planks, 7) X(Plant, 8) \
        X(Ribbed, 9) X(Glass, 10) X(Metal, 11) X(Crystal, 12) X(Organic, 13) X(Food, 14) X(Candy, 15)        \
            X(Liquid, 16) X(Magic, 17) X(Spotted, 18)
TW_ENUM(TileFamily, int32_t, TW_TILE_FAMILY_MEMBERS)

// The piece of a block a tile shows: all of it, or one section of a column stitched from three.
#define TW_TILE_PART_MEMBERS(X) X(Whole, 0) X(Top, 1) X(Middle, 2) X(Bottom, 3)
TW_ENUM(TilePart, int32_t, TW_TILE_PART_MEMBERS)

struct TileLook {
    TileFamily family = TileFamily::Stone;
    Color color{0.5f, 0.5f, 0.5f, 1};
    Color host{0.5f, 0.5f, 0.5f, 1};  // the rock an ore sits in
    TilePart part = TilePart::Whole;
    int frame = 0;   // an animated material's frame, out of `frames`
    int frames = 1;
    uint32_t seed = 0;  // places the speckles, gems and knots
};

constexpr int kTileSize = 32;
// Crack frames: 0 shows a whole block, 9 a block about to break.
constexpr int kCrackStages = 10;

std::shared_ptr<Texture2D> PaintTile(const TileLook& look);
// The crack over a block at a stage (clamped into 0 .. kCrackStages - 1): branching fractures
// from near the centre, each stage holding the previous one and growing it.
std::shared_ptr<Texture2D> PaintCrack(int stage);

} // namespace engine::art
