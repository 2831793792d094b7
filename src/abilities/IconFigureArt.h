#pragma once
// The things the buffs' badges and the skills' pictures show, drawn into a figure of the pickaxes'
// pixel style (engine/art/FigureArt.h) on its 32 px square, where the figure places them: a
// pickaxe, a clover, the sun and the moon, a cat's face, a television, a fork, a lump of coal, a
// pot of gold, a chest, blocks, a coin, a price tag, an empty slot, a hopper, a furnace, and the
// marks a corner shows (an arrow up, a plus, a bolt). Other things come from items/ItemArt by name.
#include "engine/Math.h"
#include "engine/art/FigureArt.h"

namespace IconFigures {

void Pickaxe(engine::art::Figure& f, engine::Color head);
void Clover(engine::art::Figure& f);
void Sun(engine::art::Figure& f);
void Moon(engine::art::Figure& f);
void CatFace(engine::art::Figure& f);
void Television(engine::art::Figure& f, engine::Color screen);
void Fork(engine::art::Figure& f);
void Coal(engine::art::Figure& f);
void PotOfGold(engine::art::Figure& f);
void Chest(engine::art::Figure& f);
void Block(engine::art::Figure& f, engine::Color c);
void Blocks(engine::art::Figure& f);  // three in a heap
void Coin(engine::art::Figure& f);
void Tag(engine::art::Figure& f);
void Slot(engine::art::Figure& f);
void Hopper(engine::art::Figure& f);
void Furnace(engine::art::Figure& f);
void Arrow(engine::art::Figure& f);
void Plus(engine::art::Figure& f);
void Bolt(engine::art::Figure& f);

// A mark in the lower right corner of where the figure now places things, on a backing of the
// outline's ink so it reads apart from the thing under it; the mark is drawn on the whole square,
// as the things above are.
void PlaceCorner(engine::art::Figure& f);
template <class Draw>
void CornerMark(engine::art::Figure& f, Draw mark) {
    const engine::Vector2 at = f.placedAt();
    const float scale = f.placedScale();
    PlaceCorner(f);
    mark(f);
    f.Place(at.x, at.y, scale);
}

} // namespace IconFigures
