/*
 * Draws each icon as a short list of shapes in painter's order: what comes later covers what came
 * before, so the order of the calls is part of the picture. Coordinates are in the 32-unit square,
 * with y growing downward, and the figure's current placement decides where that square lands.
 * Flat and Mirror are modes kept in the figure, so a function that turns one on turns it off again
 * before it returns; otherwise the next drawing would inherit it.
 */
#include "abilities/IconFigureArt.h"

#include "engine/art/Bitmap.h"

namespace IconFigures {

namespace {

using engine::Color;
using engine::Vector2;
using engine::art::Figure;
using engine::art::Mix;
using engine::art::Shade;

Color Hex(uint32_t rgb) { return engine::art::FromHex(rgb); }

// kCut is fully transparent: painted in flat mode it opens a hole in what is already drawn, as in
// the moon and the tag.
const Color kDark = Hex(0x17131A), kWhite = Hex(0xF4F4F0), kGold = Hex(0xF2C232), kSilver = Hex(0xC8CCD4),
            kWood = Hex(0x9C6A35), kGreen = Hex(0x3AB84A), kCut = Color::Clear();

} // namespace

// The handle goes first so that the head covers its upper end.
void Pickaxe(Figure& f, Color head) {
    f.Line({6, 28}, {21, 12}, 2.6f, kWood);
    f.Flat().Line({5, 29}, {9, 25}, 2.6f, Shade(kWood, 0.7f)).Flat(false);
    // The head bends back toward the hand at both points, across the handle's end.
    f.Poly({{9, 5}, {17, 2.5f}, {24, 6}, {28.5f, 14}, {27.5f, 23}, {24, 16.5f}, {20.5f, 11.5f}, {15, 7.5f}}, head);
    f.Flat().Line({13, 4}, {21, 4}, 1, Mix(head, Color::White(), 0.5f)).Flat(false);
}

// Leaf centres lie 11 apart across, twice the 5.5 radius, so the leaves just touch at x = 16; the
// small dark circle covers the spot where all four meet, and the leaves cover the stem's top.
void Clover(Figure& f) {
    f.Line({16, 17}, {21, 30}, 2, Shade(kGreen, 0.7f));
    for (Vector2 leaf : {Vector2{10.5f, 9.5f}, {21.5f, 9.5f}, {10.5f, 19.5f}, {21.5f, 19.5f}}) f.Circle(leaf.x, leaf.y, 5.5f, kGreen);
    f.Flat().Circle(16, 14.5f, 2, Shade(kGreen, 0.6f)).Flat(false);
}

void Sun(Figure& f) {
    // The square root of one half gives the diagonals unit length, so their rays reach 15 from the
    // centre like the straight ones. Each line runs through the centre, so four directions make
    // eight rays.
    constexpr float kHalf = 0.7071068f;
    const Color ray = Hex(0xF89A20);
    for (Vector2 d : {Vector2{1, 0}, Vector2{0, 1}, Vector2{kHalf, kHalf}, Vector2{kHalf, -kHalf}})
        f.Line({16 - d.x * 15, 16 - d.y * 15}, {16 + d.x * 15, 16 + d.y * 15}, 3, ray);
    f.Circle(16, 16, 9.5f, Hex(0xF8D040));
    f.Flat().Circle(13, 13, 2.5f, Hex(0xFFF0A0)).Flat(false);
}

void Moon(Figure& f) {
    const Color moon = Hex(0xF2D86A);
    f.Circle(15, 16, 13, moon);
    // The cut takes the upper right out of the disc and leaves the crescent. The craters are
    // painted after it and lie outside its radius, so they stay whole.
    f.Flat().Circle(22, 11, 10.5f, kCut);
    f.Circle(9, 20, 2, Shade(moon, 0.75f)).Circle(14, 25, 1.5f, Shade(moon, 0.75f)).Flat(false);
}

void CatFace(Figure& f) {
    const Color fur = Hex(0xE8A850), spot = Hex(0x6A4020);
    // Mirror repeats each shape on the other side of the middle, so one ear is given here and one
    // eye below. The ears precede the head, which hides their bases.
    f.Mirror().Poly({{4, 14}, {6, 3}, {14, 9}}, fur).Mirror(false);
    f.Ellipse(16, 18, 13, 11, fur);
    f.Flat();
    for (Vector2 p : {Vector2{9, 12}, {23, 12}, {16, 9}, {6, 20}, {26, 20}}) f.Circle(p.x, p.y, 1.5f, spot);
    f.Ellipse(16, 23, 6, 4, Mix(fur, Color::White(), 0.5f));
    f.Mirror().Ellipse(10.5f, 17, 2.5f, 2, Hex(0x5AC84A)).Pixel(10, 17, kDark).Mirror(false);
    f.Poly({{14, 20}, {18, 20}, {16, 22.5f}}, Hex(0xE07890)).Flat(false);
}

void Television(Figure& f, Color screen) {
    // Both aerials start at (16, 9), a unit below the top of the case, so the case drawn next
    // hides the joint.
    f.Flat().Line({16, 9}, {9, 2}, 1.2f, kDark).Line({16, 9}, {23, 2}, 1.2f, kDark).Flat(false);
    f.Box(2, 8, 28, 20, Hex(0x5A5A66), 3);
    f.Mirror().Box(6, 27, 3, 3, Hex(0x3A3A44)).Mirror(false);
    f.Flat().Box(5, 11, 22, 14, screen, 2).Poly({{13, 14}, {13, 22}, {20, 18}}, kWhite).Flat(false);
}

void Fork(Figure& f) {
    f.Box(14, 17, 4, 13, Hex(0x3A6FD8), 2);
    f.Poly({{9, 10}, {23, 10}, {20, 18}, {12, 18}}, kSilver);
    // Tines 2.5 wide at steps of 5.75: the first starts at 9 and the last ends at 20.5 + 2.5 = 23,
    // flush with both edges of the head.
    for (float x : {9.0f, 14.75f, 20.5f}) f.Box(x, 2, 2.5f, 10, kSilver, 1);
}

void Coal(Figure& f) {
    f.Poly({{6, 12}, {12, 5}, {21, 6}, {28, 13}, {27, 22}, {18, 28}, {9, 26}, {4, 19}}, Hex(0x2A2A30));
    f.Flat().Poly({{9, 12}, {13, 8}, {18, 9}, {14, 13}}, Hex(0x4A4A56));
    // Still glowing in its cracks.
    for (Vector2 p : {Vector2{20, 15}, {11, 19}, {18, 22}, {24, 19}}) f.Circle(p.x, p.y, 2.4f, Hex(0xE8501E));
    f.Circle(20, 15, 1, Hex(0xFFC060));
    f.Flat(false);
}

void PotOfGold(Figure& f) {
    // The lowest coins reach down to 13 + 4.5 = 17.5, and the rim covers 14 to 18, so they seem to
    // stand inside the pot. Drawn after the rim, they would lie in front of it.
    for (Vector2 p : {Vector2{10, 11}, {22, 11}, {16, 8}, {13, 13}, {19, 13}}) f.Circle(p.x, p.y, 4.5f, kGold);
    f.Box(2, 14, 28, 4, Hex(0x3A3A44), 2);
    f.Poly({{4, 17}, {28, 17}, {25, 28}, {7, 28}}, Hex(0x2A2A32));
    f.Mirror().Box(7, 27, 3, 3, Hex(0x2A2A32)).Mirror(false);
}

void Chest(Figure& f) {
    const Color wood = Hex(0xB07A40), band = Shade(wood, 0.6f);
    // Lid and body overlap from 15 to 17; the dark band over that strip makes the seam, and the
    // lock comes last to sit across it.
    f.Box(3, 7, 26, 10, Mix(wood, Color::White(), 0.12f), 4);
    f.Box(3, 15, 26, 13, wood, 1);
    f.Flat().Mirror().Box(6, 7, 3, 21, band).Mirror(false).Box(3, 15, 26, 2, band).Flat(false);
    f.Box(13.5f, 13, 5, 6, kGold, 1);
}

namespace {
// A block of side `size` with its top left at (x, y): soil under a strip of grass, speckled.
void BlockAt(Figure& f, Color c, float x, float y, float size) {
    // Details are laid out for a side of 24 and scaled by u: the grass is 6 deep on a full block
    // and 3.5 on one of side 14.
    const float u = size / 24;
    f.Box(x, y, size, size, c, 1);
    f.Flat().Box(x, y, size, 6 * u, Mix(c, Hex(0x4AB048), 0.7f));
    for (Vector2 p : {Vector2{5, 11}, {16, 9}, {10, 18}, {19, 19}}) f.Box(x + p.x * u, y + p.y * u, 2 * u, 2 * u, Shade(c, 0.7f));
    f.Flat(false);
}
} // namespace

void Block(Figure& f, Color c) { BlockAt(f, c, 4, 4, 24); }

// The lower two fill 2 to 30 side by side; the third spans 9 to 23, centred, and its bottom at 2 +
// 14 = 16 rests on their tops.
void Blocks(Figure& f) {
    const Color dirt = Hex(0x8A5A30);
    BlockAt(f, dirt, 2, 16, 14);
    BlockAt(f, dirt, 16, 16, 14);
    BlockAt(f, dirt, 9, 2, 14);
}

void Coin(Figure& f) {
    f.Circle(16, 16, 13, kGold);
    f.Flat().Circle(16, 16, 9, Shade(kGold, 0.8f)).Circle(16, 16, 7.5f, kGold);
    f.Line({13, 11}, {13, 21}, 2, Shade(kGold, 0.65f)).Line({19, 11}, {19, 21}, 2, Shade(kGold, 0.65f)).Flat(false);
}

void Tag(Figure& f) {
    const Color tag = Hex(0xE04848);
    f.Poly({{2, 17}, {15, 4}, {28, 4}, {28, 17}, {15, 30}}, tag);
    f.Flat().Circle(23, 9, 2.5f, kCut);
    f.Line({10, 19}, {16, 13}, 1.5f, kWhite).Line({14, 23}, {20, 17}, 1.5f, kWhite).Flat(false);
}

void Slot(Figure& f) {
    f.Box(3, 3, 26, 26, Hex(0x3A3E4A), 6);
    f.Flat().Box(7, 7, 18, 18, Hex(0x5A6070), 4).Box(9, 9, 14, 14, Hex(0x2A2C34), 3).Flat(false);
}

void Hopper(Figure& f) {
    const Color iron = Hex(0x5A5A62);
    f.Poly({{2, 5}, {30, 5}, {30, 13}, {21, 20}, {11, 20}, {2, 13}}, iron);
    // Starts one unit above the funnel's lower edge at 20, so no gap shows between the two.
    f.Box(11, 19, 10, 9, Shade(iron, 0.85f), 1);
    f.Flat().Box(6, 7, 20, 4, Hex(0x2A2A30)).Flat(false);
}

void Furnace(Figure& f) {
    const Color stone = Hex(0x7A7A80);
    f.Box(3, 4, 26, 25, stone, 2);
    f.Flat().Box(3, 4, 26, 5, Mix(stone, Color::White(), 0.25f)).Box(8, 14, 16, 11, Hex(0x1A1414), 2);
    f.Poly({{10, 24}, {16, 14}, {22, 24}}, Hex(0xFF8A1E)).Poly({{13, 24}, {16, 18}, {19, 24}}, Hex(0xFFE27A)).Flat(false);
}

void Arrow(Figure& f) {
    f.Poly({{16, 2}, {30, 16}, {21, 16}, {21, 30}, {11, 30}, {11, 16}, {2, 16}}, Hex(0x3AC85A));
}

void Plus(Figure& f) {
    const Color c = Hex(0x3AC85A);
    f.Box(11, 2, 10, 28, c, 2);
    f.Box(2, 11, 28, 10, c, 2);
}

void Bolt(Figure& f) {
    f.Poly({{20, 1}, {5, 18}, {15, 18}, {10, 31}, {27, 12}, {17, 12}, {23, 1}}, Hex(0xF8D040));
}

void PlaceCorner(Figure& f) {
    // Both are read before Place overwrites them. The new square starts at the middle of the old
    // one at half its scale: from (0, 0) at scale 1 it becomes (16, 16) at 0.5, and a 32-unit mark
    // ends exactly at 32. The figure stays placed there, so the caller has to restore it, as
    // CornerMark does.
    const Vector2 at = f.placedAt();
    const float scale = f.placedScale();
    f.Flat().Box(15, 15, 17, 17, engine::art::kOutlineInk, 6).Flat(false);
    f.Place(at.x + 16 * scale, at.y + 16 * scale, 0.5f * scale);
}

} // namespace IconFigures
