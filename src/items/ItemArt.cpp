/*
 * Paints item pictures in code, on a 32 px square, out of simple shapes. A name goes through
 * DrawNamed: ColourOf picks its colour, then the companions, the boss items and the word table
 * kShapes are tried in that order, with a cut gem when none fits. Gear pieces are chosen by
 * enumerator and artifacts by an exact key, without that search. Parts are laid one over another,
 * so the order of calls within a shape matters. Flat and Mirror are switches that stay on until
 * turned off, and the shapes here hand the figure back with both off.
 */
#include "items/ItemArt.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/Texture.h"
#include "engine/art/Bitmap.h"
#include "engine/art/FigureArt.h"

namespace {
namespace item_figures {

using engine::Color;
using engine::Vector2;
using engine::art::Figure;
using engine::art::Mix;
using engine::art::Shade;

Color Hex(uint32_t rgb) { return engine::art::FromHex(rgb); }
Color Lighter(Color c, float t = 0.4f) { return Mix(c, Color::White(), t); }

// Hex is an ordinary function, so these may be filled in only while the program starts. Drawing
// from another file's static initialiser could find them still unset.
const Color kDark = Hex(0x17131A), kWhite = Hex(0xF4F4F0), kGold = Hex(0xF2C232), kSilver = Hex(0xC8CCD4),
            kWood = Hex(0x9C6A35), kFlame = Hex(0xFFB030);
// Drawn in it, a part cuts a hole in what lies under it (a ring's middle).
const Color kCut = Color::Clear();

// Case counts, and the word may stand anywhere: "Airhorn" doesn't hold "Horn", but "Potato" does
// hold "Pot".
bool Has(std::string_view name, std::string_view word) { return name.find(word) != std::string_view::npos; }

// The colour a word of the name gives, else one hashed from the whole name.
Color ColourOf(std::string_view name) {
    struct Word {
        const char* word;
        uint32_t rgb;
    };
    // The first word found wins, so the order settles names that hold two: "HeartCandy" takes the
    // colour of Heart, not that of Candy. A word that contains another has to stand before it, as
    // Lucky does before Luck, or its own colour is never reached.
    static constexpr Word kWords[] = {
        {"Golden", 0xF2C232}, {"Gold", 0xF2C232},   {"Iron", 0xC8CCD4},     {"Lava", 0xE0582A},    {"Ice", 0xB8E4F8},
        {"Snow", 0xE8F4FC},   {"Sapphire", 0x3060E0}, {"Opal", 0xF0D0EC},   {"Topaz", 0xF0A030},   {"Obsidian", 0x4A2E6A},
        {"Cursed", 0x7AB040}, {"Nether", 0xA02828}, {"Sky", 0x7AC8F0},      {"Dragon", 0x3A9A48},  {"Moon", 0xC8C8D8},
        {"Sun", 0xF8D040},    {"Purpur", 0xA070C0}, {"Lucky", 0x3AB850},    {"Cherry", 0xC82038},  {"Peach", 0xF8A878},
        {"Pecan", 0x8A5A30},  {"Pumpkin", 0xE8802A}, {"Carrot", 0xF08A2A},  {"Heart", 0xE84A6A},   {"Zero", 0x34343C},
        {"Clay", 0xB06A48},   {"Tin", 0xB8C0C8},    {"Dino", 0x8AB060},     {"Alien", 0x7AE04A},   {"Nuclear", 0x7AF040},
        {"Reactor", 0x7AF040}, {"Martian", 0xC8582A}, {"Coffee", 0x6A4020}, {"Chorus", 0xA880C0},  {"Brown", 0x8A5A30},
        {"Salt", 0xF0F0F0},   {"Blaze", 0xF8A020},  {"Orchid", 0xD070D0},   {"Dandelion", 0xF8E040}, {"Spooky", 0x6A3A8A},
        {"Witch", 0x5B2A86},  {"Candy", 0xF07090},  {"Santa", 0xD02830},    {"Holiday", 0x2E8A3A}, {"Rezodivaz", 0x8A4AD8},
        {"Rainbow", 0xE05AC0}, {"Fossil", 0xC8A870}, {"Dream", 0x9A7AD8},   {"Turkey", 0x9A6A40},  {"Bunny", 0xF4F0F4},
        {"Ornament", 0xD02848}, {"Reindeer", 0x9A6A40}, {"Rabbit", 0xE8E0D8}, {"Asteroid", 0x8A8480}, {"Wart", 0xA02838},
        {"Mushroom", 0x9A6A4A}, {"Scarf", 0xD04040}, {"Hazmat", 0xF2D040},  {"Balloon", 0xE84050},  {"Apple", 0xD83030},
        {"Beef", 0xB83A30},   {"Cake", 0xF4D8E0},   {"Cookie", 0xC8904A},   {"Book", 0x8A3A2A},    {"Compass", 0xC8CCD4},
        {"TNT", 0xD83028},    {"Enderium", 0x2A8A7A}, {"Phoenix", 0xF06A20}, {"Volcanic", 0xE0582A}, {"Gorgonzola", 0xE8E0A0},
        {"Crit", 0xF2D040},   {"Luck", 0x3AC85A},   {"Strength", 0xD83030}, {"PPSBoost", 0x4A90F0}, {"AllStat", 0xA060F0},
        {"Power", 0x5AD0F0},  {"Green", 0x4AB048},  {"Amphora", 0xC8703A},  {"Harpoon", 0x7AA0B8}, {"Jungle", 0x8A7050},
    };
    for (const Word& w : kWords)
        if (Has(name, w.word)) return Hex(w.rgb);
    // The hash gives a hue from 0 to 359, for instance 5 for a hash of 725. Saturation and
    // brightness are fixed, so these colours differ in hue alone.
    const uint32_t h = engine::art::HashName(name.data(), name.size());
    return engine::art::FromHsv(static_cast<float>(h % 360u), 0.55f, 0.8f);
}

// ---- shapes, each on the 32 px square ----

void Gem(Figure& f, float cx, float cy, float r, Color c) {
    f.Poly({{cx, cy - r}, {cx + r, cy}, {cx, cy + r}, {cx - r, cy}}, c);
    // The highlight is a smaller diamond in the upper half, from the top corner to the centre. For
    // a gem at (16, 16) with r 13 its side corners are (9.5, 9.5) and (22.5, 9.5), halfway along
    // the upper edges. Flat is off afterwards, even if the caller had it on.
    f.Flat().Poly({{cx, cy - r}, {cx + r * 0.5f, cy - r * 0.5f}, {cx, cy}, {cx - r * 0.5f, cy - r * 0.5f}}, Lighter(c, 0.45f)).Flat(false);
}

void Amulet(Figure& f, Color c) {
    // The chain is drawn first: it ends at y 14, and the gold disc, whose top is at y 11.5, covers
    // the ends. The stone then leaves a gold rim 3 wide.
    f.Flat().Line({9, 3}, {16, 14}, 1.2f, kGold).Line({23, 3}, {16, 14}, 1.2f, kGold).Flat(false);
    f.Circle(16, 20, 8.5f, kGold);
    f.Circle(16, 20, 5.5f, c);
    f.Flat().Circle(14, 18, 1.6f, Lighter(c, 0.6f)).Flat(false);
}

void Hat(Figure& f, Color c, bool pointed) {
    // The brim goes down first. Both crowns end at y 25, its middle line, so they seem to stand in
    // it, and the same band serves either.
    f.Ellipse(16, 25, 14, 3.5f, Shade(c, 0.8f));
    if (pointed) f.Poly({{7, 25}, {25, 25}, {19, 10}, {25, 4}, {15, 7}}, c);
    else f.Box(8, 10, 16, 15, c, 3);
    f.Flat().Box(8, 20, 16, 3, Lighter(c, 0.5f)).Flat(false);
}

void Dome(Figure& f, Color c, bool visor) {
    f.Ellipse(16, 17, 12, 12, c);
    f.Flat().Box(4, 21, 24, 4, Shade(c, 0.75f));
    // Without the visor the front stays bare for the caller; the "Lamp" entry puts its light
    // there.
    if (visor) f.Ellipse(16, 16, 7, 5, Hex(0x9AD8FF)).Line({12, 14}, {14, 12}, 1, kWhite);
    f.Flat(false);
}

void Egg(Figure& f, Color c) {
    f.Ellipse(16, 18, 9.5f, 12, c);
    f.Flat();
    // The first pair names its type and so fixes the element type of the list; with bare braces
    // alone the loop would not compile. The same form is used in the loops over points further
    // down.
    for (auto [x, y] : {std::pair{12.0f, 14.0f}, {19.0f, 12.0f}, {17.0f, 22.0f}, {11.0f, 22.0f}, {21.0f, 19.0f}})
        f.Circle(x, y, 1.4f, Shade(c, 0.7f));
    f.Flat(false);
}

void Skull(Figure& f, Color c) {
    f.Circle(16, 14, 10.5f, c);
    f.Box(10, 20, 12, 8, c, 2);
    // Only the left eye is given, and Mirror supplies the right one. It goes off again before the
    // nose, which already lies across the middle.
    f.Flat().Mirror().Circle(12, 15, 3, kDark).Mirror(false).Poly({{16, 18}, {14.5f, 21}, {17.5f, 21}}, kDark);
    for (float x : {12.0f, 15.0f, 18.0f}) f.Line({x + 0.5f, 25}, {x + 0.5f, 28}, 0.8f, Shade(c, 0.6f));
    f.Flat(false);
}

void Flower(Figure& f, Color c) {
    f.Line({16, 18}, {16, 30}, 2, Hex(0x3A9A38));
    f.Ellipse(11, 25, 4, 2, Hex(0x4AB048));
    // The five petals leave a small gap round (16, 12.5), which the gold centre closes. They also
    // cover the top of the stem, so the stem has to come first.
    for (auto [x, y] : {std::pair{16.0f, 6.0f}, {22.0f, 11.0f}, {20.0f, 18.0f}, {12.0f, 18.0f}, {10.0f, 11.0f}}) f.Circle(x, y, 4.2f, c);
    f.Flat().Circle(16, 12.5f, 3, kGold).Flat(false);
}

void Banner(Figure& f, Color c) {
    f.Line({6, 2}, {6, 31}, 2, kWood);
    f.Poly({{7, 4}, {28, 4}, {28, 24}, {17.5f, 19}, {7, 24}}, c);
    f.Flat().Circle(17.5f, 11, 4, Lighter(c, 0.6f)).Flat(false);
}

void Statue(Figure& f, Color c) {
    f.Box(6, 25, 20, 6, Hex(0x8A8A90), 1);
    f.Box(10, 12, 12, 13, c, 3);
    f.Circle(16, 8, 5.5f, c);
    f.Flat().Mirror().Pixel(14, 8, kDark).Mirror(false).Line({13, 18}, {19, 18}, 1, Shade(c, 0.6f)).Flat(false);
}

void Shell(Figure& f, Color c) {
    f.Poly({{16, 4}, {29, 20}, {23, 28}, {9, 28}, {3, 20}}, c);
    f.Flat();
    // The ribs fan out from one point just below the tip and stop at y 27, one above the lower
    // edge.
    for (float x : {8.0f, 12.0f, 16.0f, 20.0f, 24.0f}) f.Line({16, 5}, {x, 27}, 0.8f, Shade(c, 0.7f));
    f.Flat(false);
    f.Box(12, 27, 8, 3, Shade(c, 0.85f), 1);
}

void Star(Figure& f, Color c, float inner) {
    // Directions of the five points, 72 degrees apart and starting straight up. kInner holds those
    // of the notches, turned by 36 degrees, so that notch k lies halfway between point k and the
    // next.
    static constexpr Vector2 kOuter[] = {{0, -1}, {0.9510565f, -0.309017f}, {0.5877853f, 0.809017f}, {-0.5877853f, 0.809017f},
                                         {-0.9510565f, -0.309017f}};
    static constexpr Vector2 kInner[] = {{0.5877853f, -0.809017f}, {0.9510565f, 0.309017f}, {0, 1}, {-0.9510565f, 0.309017f},
                                         {-0.5877853f, -0.809017f}};
    std::vector<Vector2> star;
    for (int k = 0; k < 5; ++k) {
        // Points and notches must alternate, or the outline would cross itself. The first point is
        // (16, 3); with an inner of 5 the notch after it is about (18.9, 13). A smaller inner
        // makes thinner rays, and 14 would put all ten corners on one circle.
        star.push_back({16 + kOuter[k].x * 14, 17 + kOuter[k].y * 14});
        star.push_back({16 + kInner[k].x * inner, 17 + kInner[k].y * inner});
    }
    f.Poly(star, c);
}

void Ring(Figure& f, Color c, bool horseshoe) {
    if (horseshoe) {
        f.Circle(16, 15, 11, c);
        f.Flat();
        // The nail holes lie 9 to 10 from the centre (16, 15), on the band between the cut at 6.5
        // and the edge at 11. Moved further in, they would vanish with the cut that follows.
        for (auto [x, y] : {std::pair{7.0f, 14.0f}, {9.0f, 8.0f}, {16.0f, 5.0f}, {23.0f, 8.0f}, {25.0f, 14.0f}}) f.Circle(x, y, 1, kDark);
        f.Flat(false);
        // The opening, cut back to clear.
        f.Flat().Circle(16, 15, 6.5f, kCut).Flat(false);
        return;
    }
    // The stone comes after the band and overlaps it: its lowest corner is at y 13.5, the top of
    // the band at y 9.
    f.Circle(16, 19, 10, kGold);
    Gem(f, 16, 8, 5.5f, c);
}

void Bowl(Figure& f, Color c, Color filling) {
    // The filling goes first. It spans y 10 to 18, and the front of the bowl, from y 15 down,
    // hides the lower part, so it seems to lie inside.
    f.Ellipse(16, 14, 13, 4, filling);
    f.Poly({{3, 15}, {29, 15}, {24, 27}, {8, 27}}, c);
    f.Flat().Line({5, 17}, {27, 17}, 1, Lighter(c, 0.4f)).Flat(false);
}

void Sheet(Figure& f, Color c, bool map) {
    f.Poly({{5, 4}, {27, 6}, {26, 28}, {4, 27}}, map ? Hex(0xE8D8A8) : kWhite);
    f.Flat();
    if (map) {
        // The route's last stroke ends at (22, 10), where the two strokes of the cross meet; move
        // one and the other has to follow.
        f.Line({8, 22}, {13, 14}, 1, Hex(0xC03030)).Line({13, 14}, {19, 18}, 1, Hex(0xC03030)).Line({19, 18}, {22, 10}, 1, Hex(0xC03030));
        f.Line({20, 8}, {24, 12}, 1.2f, kDark).Line({24, 8}, {20, 12}, 1.2f, kDark);
    } else {
        // Four lines, at y 10, 14, 18 and 22, each dropping slightly to the right.
        for (float y = 10; y < 26; y += 4) f.Line({8, y}, {23, y + 0.3f}, 0.8f, Hex(0x9AB4D8));
    }
    f.Flat(false);
    (void)c;
}

void Book(Figure& f, Color c) {
    f.Box(5, 4, 22, 25, c, 2);
    // The white strip takes the last 3 px of the cover on the right, x 24 to 27, as the edge of
    // the pages.
    f.Flat().Box(24, 6, 3, 21, kWhite).Box(9, 9, 12, 5, Lighter(c, 0.5f)).Flat(false);
}

void Disc(Figure& f, Color label) {
    f.Circle(16, 16, 14, Hex(0x1A1A20));
    // Each disc covers the middle of the one before, so of the lighter one only a groove between
    // radius 9 and 10 is left.
    f.Flat().Circle(16, 16, 10, Hex(0x2A2A32)).Circle(16, 16, 9, Hex(0x1A1A20)).Circle(16, 16, 5, label).Circle(16, 16, 1.2f, kDark);
    f.Flat(false);
}

void Clock(Figure& f, Color rim) {
    f.Circle(16, 17, 13, rim);
    f.Circle(16, 17, 10, kWhite);
    f.Flat().Line({16, 17}, {16, 10}, 1.4f, kDark).Line({16, 17}, {21, 19}, 1.2f, kDark).Circle(16, 17, 1.2f, Hex(0xC03030)).Flat(false);
    f.Box(14, 1, 4, 4, rim, 1);
}

void Lantern(Figure& f, Color glass) {
    f.Line({12, 4}, {20, 4}, 1.5f, kDark);
    f.Box(9, 6, 14, 4, Hex(0x4A4A52), 1);
    f.Box(10, 10, 12, 15, glass);
    // The pale core sits low in the flame and is half as wide, so the tip keeps the colour of
    // kFlame. The corner bars follow, over the glass.
    f.Flat().Ellipse(16, 18, 3, 4.5f, kFlame).Ellipse(16, 19, 1.5f, 2.5f, Hex(0xFFF4C0));
    f.Line({10, 10}, {10, 25}, 1, Hex(0x4A4A52)).Line({22, 10}, {22, 25}, 1, Hex(0x4A4A52)).Flat(false);
    f.Box(8, 25, 16, 4, Hex(0x4A4A52), 1);
}

void Candle(Figure& f, Color wax) {
    f.Box(11, 12, 10, 17, wax, 2);
    // The flame reaches from y 2 to 10 and covers the upper end of the wick, which is why the wick
    // comes first.
    f.Flat().Line({16, 12}, {16, 9}, 1, kDark).Ellipse(16, 6, 2.5f, 4, kFlame).Ellipse(16, 7, 1, 2, Hex(0xFFF4C0)).Flat(false);
    f.Ellipse(16, 29, 9, 2.5f, Hex(0x8A8A90));
}

void Pie(Figure& f, Color filling) {
    f.Poly({{2, 18}, {30, 18}, {27, 27}, {5, 27}}, Hex(0xC8904A));
    f.Ellipse(16, 17, 14, 6, Hex(0xE0A850));
    f.Flat();
    for (float x : {8.0f, 14.0f, 20.0f}) f.Line({x, 14}, {x + 4, 20}, 1.2f, filling);
    f.Flat(false);
}

void Cake(Figure& f, Color icing, bool candle) {
    f.Box(4, 14, 24, 14, Hex(0xF4E0C0), 2);
    f.Box(4, 11, 24, 6, icing, 2);
    f.Flat();
    // The drops are centred on the lower edge of the icing at y 17, so they hang 1.5 below it and
    // seem to run down the side. The candle stands on the icing's top at y 11.
    for (float x : {8.0f, 14.0f, 20.0f, 25.0f}) f.Circle(x, 17, 1.5f, icing);
    if (candle) f.Box(15, 4, 2, 7, Hex(0x5AB0F0)).Ellipse(16, 2.5f, 1.3f, 2, kFlame);
    f.Flat(false);
}

void Round(Figure& f, Color c, Color marks) {
    f.Circle(16, 17, 12, c);
    f.Flat();
    for (auto [x, y] : {std::pair{11.0f, 13.0f}, {19.0f, 12.0f}, {21.0f, 20.0f}, {13.0f, 21.0f}}) f.Circle(x, y, 1.6f, marks);
    f.Flat(false);
}

void Apple(Figure& f, Color c) {
    // The lobe at x 12 reaches to x 20.5, past the middle, so it and its mirror image merge into
    // one body. They meet at about y 10.5 on the centre line, which leaves a dip for the stalk
    // starting at y 10. Pumpkins use this shape too.
    f.Mirror().Circle(12, 18, 8.5f, c).Mirror(false);
    f.Line({16, 10}, {17, 4}, 1.5f, Hex(0x6A4420));
    f.Ellipse(21, 6, 4, 2, Hex(0x4AB048));
    f.Flat().Ellipse(10, 15, 2, 3, Lighter(c, 0.5f)).Flat(false);
}

void Drumstick(Figure& f, Color c) {
    f.Line({8, 24}, {4, 28}, 3, kWhite);
    f.Mirror(false).Circle(3, 29, 2, kWhite);
    f.Ellipse(18, 13, 10, 8, c);
    f.Flat().Ellipse(15, 10, 3, 2, Lighter(c, 0.4f)).Flat(false);
}

void Candy(Figure& f, Color c) {
    // The wrapper's point at x 9 lies under the sweet, which starts at x 8 and is drawn after it,
    // so no gap shows.
    f.Mirror().Poly({{3, 9}, {9, 16}, {3, 23}}, Shade(c, 0.85f)).Mirror(false);
    f.Ellipse(16, 16, 8, 7, c);
    f.Flat().Line({11, 12}, {21, 20}, 1.5f, kWhite).Flat(false);
}

void CandyCane(Figure& f) {
    f.Line({18, 30}, {18, 10}, 4, kWhite);
    f.Circle(13, 9, 5.5f, kWhite);
    // Two cuts turn the disc into a hook: one opens the middle, the other, x 7 to 11 and y 9 to
    // 15, takes away the lower left. The stripes have to come after them; along the stick they
    // start at y 12, 17, 22 and 27.
    f.Flat().Circle(13, 9, 2.5f, kCut).Box(7, 9, 4, 6, kCut);
    for (float y = 12; y < 30; y += 5) f.Line({16, y + 2}, {20, y}, 1.5f, Hex(0xD82838));
    f.Line({9, 6}, {12, 4}, 1.5f, Hex(0xD82838)).Line({17, 4}, {19, 8}, 1.5f, Hex(0xD82838));
    f.Flat(false);
}

void Cup(Figure& f, Color drink, bool cone) {
    if (cone) {
        f.Poly({{9, 14}, {23, 14}, {16, 30}}, Hex(0xD8AC68));
        f.Circle(16, 11, 7.5f, drink);
        return;
    }
    f.Box(7, 10, 16, 18, kWhite, 3);
    f.Circle(25, 18, 4, kWhite);
    // The cut makes a ring of the handle. It spans x 23 to 27 and the mug ends at x 23, so the mug
    // keeps its side; a larger cut would bite into it.
    f.Flat().Circle(25, 18, 2, kCut).Ellipse(15, 11, 7, 2, drink);
    f.Line({12, 7}, {13, 3}, 1, Hex(0xC8C8D0)).Line({17, 7}, {18, 3}, 1, Hex(0xC8C8D0)).Flat(false);
}

void Stick(Figure& f, Color head, int kind) {  // 0 spear, 1 rod, 2 lead, 3 carrot on a stick
    // One staff with its tip at (24, 7) serves all four kinds, and what they add is placed round
    // that tip. Kind 1 colours the staff itself with head. Kinds 2 and 3 never read head, so their
    // callers pass {}.
    f.Line({5, 28}, {24, 7}, 2, kind == 1 ? head : kWood);
    if (kind == 0) f.Poly({{22, 4}, {29, 2}, {27, 9}, {24, 10}}, head);
    if (kind == 1) f.Flat().Circle(24, 7, 3, Lighter(head, 0.6f)).Flat(false);
    if (kind == 2) f.Flat().Line({24, 7}, {28, 16}, 1, Hex(0xE8D8A8)).Line({28, 16}, {24, 24}, 1, Hex(0xE8D8A8)).Flat(false);
    if (kind == 3) {
        f.Flat().Line({24, 7}, {26, 18}, 0.8f, Hex(0xE8E8E8)).Flat(false);
        f.Poly({{24, 18}, {28, 18}, {26, 29}}, Hex(0xF08A2A));
        f.Ellipse(26, 17, 2.5f, 1.3f, Hex(0x4AB048));
    }
}

void Shield(Figure& f, Color c) {
    f.Poly({{5, 5}, {27, 5}, {27, 16}, {16, 29}, {5, 16}}, c);
    f.Flat().Line({16, 6}, {16, 27}, 1.2f, Shade(c, 0.7f)).Line({6, 14}, {26, 14}, 1.2f, Shade(c, 0.7f)).Flat(false);
}

// A bucket, holding what the name's end says (water for a plain one that is no ability's).
void Bucket(Figure& f, std::string_view name, Color c) {
    // Water stays unless a test below matches. "Bucket" is compared whole, so a longer name with
    // some other ending keeps the water.
    Color inside = Hex(0x3A88D0);
    if (name.ends_with("-lava")) inside = Hex(0xFF6A1A);
    else if (name.ends_with("-radiation")) inside = Hex(0x7CE83A);
    else if (name == "Bucket") inside = Hex(0x3A3A42);  // the ability's empty bucket
    f.Flat().Line({7, 12}, {16, 3}, 1.2f, kDark).Line({16, 3}, {25, 12}, 1.2f, kDark).Flat(false);
    f.Poly({{5, 11}, {27, 11}, {24, 29}, {8, 29}}, c);
    f.Flat().Ellipse(16, 12, 10.5f, 2, inside).Line({6, 16}, {26, 16}, 1, Shade(c, 0.75f)).Flat(false);
}

void Bottle(Figure& f, Color c, bool twin) {
    if (twin) {
        f.Mirror().Box(6, 7, 8, 22, c, 4).Box(8, 3, 4, 5, Hex(0x8A8A90), 1).Mirror(false);
        return;
    }
    f.Box(9, 9, 14, 20, c, 5);
    f.Box(13, 3, 6, 7, Hex(0x8A8A90), 1);
    f.Flat().Box(9, 15, 14, 5, Lighter(c, 0.45f)).Flat(false);
}

void Battery(Figure& f, Color c) {
    f.Box(8, 6, 16, 23, c, 2);
    f.Box(13, 2, 6, 4, kSilver, 1);
    f.Flat().Box(8, 6, 16, 7, Shade(c, 0.6f)).Line({16, 16}, {16, 24}, 1.5f, kWhite).Line({12, 20}, {20, 20}, 1.5f, kWhite).Flat(false);
}

void Gift(Figure& f, Color c) {
    f.Box(5, 12, 22, 17, c, 1);
    f.Box(3, 8, 26, 6, Shade(c, 0.85f), 1);
    // The ribbon runs over both lid and box, from y 8 to 29, so it comes after them.
    f.Flat().Box(14, 8, 4, 21, kGold).Flat(false);
    f.Mirror().Ellipse(11, 6, 4.5f, 2.5f, kGold).Mirror(false);
}

void Stocking(Figure& f, Color c) {
    f.Poly({{10, 6}, {20, 6}, {20, 20}, {27, 24}, {24, 30}, {10, 27}}, c);
    f.Box(8, 3, 14, 6, kWhite, 2);
}

void Tree(Figure& f, Color c, bool wreath) {
    if (wreath) {
        f.Circle(16, 16, 13, c);
        f.Flat().Circle(16, 16, 7, kCut);
        // The berries lie 10 to 11 from the centre, on the green band between the cut at 7 and the
        // edge at 13. Like the bow, they come after the cut, which would otherwise erase whatever
        // reached into the middle.
        for (auto [x, y] : {std::pair{6.0f, 12.0f}, {24.0f, 9.0f}, {25.0f, 21.0f}, {9.0f, 24.0f}}) f.Circle(x, y, 1.6f, Hex(0xD82838));
        f.Flat(false);
        f.Mirror().Poly({{11, 27}, {16, 25}, {14, 31}}, Hex(0xD82838)).Mirror(false);
        return;
    }
    f.Box(14, 25, 4, 5, kWood);
    f.Poly({{16, 2}, {28, 26}, {4, 26}}, c);
    f.Flat();
    for (auto [x, y] : {std::pair{13.0f, 14.0f}, {19.0f, 18.0f}, {11.0f, 22.0f}, {22.0f, 23.0f}}) f.Circle(x, y, 1.4f, kGold);
    f.Flat(false);
}

void Ball(Figure& f, Color c) {
    f.Circle(16, 17, 12.5f, c);
    f.Flat().Circle(12, 12, 3, Lighter(c, 0.65f)).Flat(false);
}

void Binoculars(Figure& f) {
    f.Mirror().Box(4, 9, 10, 17, Hex(0x3A3A42), 3).Circle(9, 25, 4.5f, Hex(0x5A8AC0)).Mirror(false);
    // The bridge, x 13 to 19, overlaps each tube by 1 px, since the left one ends at x 14 and its
    // mirror image starts at x 18.
    f.Box(13, 12, 6, 6, Hex(0x2A2A30), 1);
}

void Key(Figure& f, Color c) {
    f.Circle(9, 10, 7, c);
    // Cut before the shaft is drawn. The shaft starts 5.7 from the middle of the bow, inside its
    // radius of 7 and clear of the hole's 3, so it joins the bow without closing the hole.
    f.Flat().Circle(9, 10, 3, kCut).Flat(false);
    f.Line({13, 14}, {27, 28}, 3, c);
    f.Line({22, 23}, {25, 20}, 2.5f, c).Line({25, 26}, {28, 23}, 2.5f, c);
}

void Feather(Figure& f, Color c) {
    f.Ellipse(17, 14, 6, 12, c);
    f.Flat().Line({9, 30}, {20, 5}, 1, Shade(c, 0.6f)).Flat(false);
}

void Hourglass(Figure& f) {
    f.Box(6, 3, 20, 3, kWood, 1);
    f.Box(6, 26, 20, 3, kWood, 1);
    // Six corners trace both bulbs in one outline, which narrows to x 15 to 17 at y 16. The sand
    // lies in it as two triangles, one pointing down and one heaped up.
    f.Poly({{8, 6}, {24, 6}, {17, 16}, {24, 26}, {8, 26}, {15, 16}}, Hex(0xC8E8F8));
    f.Flat().Poly({{11, 9}, {21, 9}, {16, 15}}, Hex(0xE8C070)).Poly({{10, 25}, {22, 25}, {16, 20}}, Hex(0xE8C070)).Flat(false);
}

void Leaf(Figure& f, Color c) {
    f.Poly({{4, 28}, {6, 12}, {14, 4}, {28, 3}, {26, 16}, {17, 26}}, c);
    f.Flat().Line({4, 29}, {24, 6}, 1, Shade(c, 0.65f)).Flat(false);
}

void Snowflake(Figure& f, Color c) {
    f.Flat();
    // Three strokes with their midpoint at (16, 16) make the six arms.
    f.Line({16, 3}, {16, 29}, 2, c).Line({5, 9}, {27, 23}, 2, c).Line({5, 23}, {27, 9}, 2, c);
    f.Flat(false);
    f.Circle(16, 16, 3, c);
}

void Critter(Figure& f, Color fur, Color patch, int ears) {  // 0 round, 1 pointed, 2 floppy
    // Any other value of ears, such as the -1 some callers pass, gives none. The ears go down
    // before the head, whose top is at y 6 and hides their lower ends. patch colours the round and
    // floppy ears only; pointed ones take the fur's colour.
    if (ears == 1) f.Mirror().Poly({{6, 12}, {8, 2}, {14, 8}}, fur).Mirror(false);
    if (ears == 2) f.Mirror().Ellipse(6, 12, 3, 6, patch).Mirror(false);
    if (ears == 0) f.Mirror().Circle(8, 7, 4, patch).Mirror(false);
    f.Ellipse(16, 17, 12, 11, fur);
    f.Flat().Ellipse(16, 22, 6, 4, Lighter(fur, 0.35f));
    f.Mirror().Circle(11.5f, 15, 1.6f, kDark).Mirror(false).Ellipse(16, 21, 1.6f, 1, kDark).Flat(false);
}

void Companion(Figure& f, std::string_view name) {
    if (name == "Chicken") {
        Critter(f, kWhite, kWhite, -1);
        // The beak lies over the muzzle that Critter has just drawn, and the comb over the top of
        // the head, so both must follow it.
        f.Flat().Poly({{14, 19}, {18, 19}, {16, 23}}, Hex(0xF2A030)).Flat(false);
        f.Poly({{13, 6}, {15, 3}, {17, 6}, {19, 3}, {20, 7}}, Hex(0xD83030));
    } else if (name == "Cow") {
        Critter(f, kWhite, Hex(0x2A2A2A), 0);
        f.Flat().Ellipse(22, 11, 3, 2.5f, Hex(0x2A2A2A)).Ellipse(16, 23, 5, 3, Hex(0xF0B0B8)).Flat(false);
    } else if (name == "Pig") {
        Critter(f, Hex(0xF2A8B8), Hex(0xE890A0), 1);
        f.Flat().Ellipse(16, 21, 4, 3, Hex(0xE07890)).Mirror().Pixel(14, 21, kDark).Mirror(false).Flat(false);
    } else if (name == "Sheep") {
        f.Flat();
        // The wool comes before the face, which covers the inner part of each tuft and leaves a
        // fringe.
        for (auto [x, y] : {std::pair{7.0f, 10.0f}, {16.0f, 6.0f}, {25.0f, 10.0f}, {5.0f, 19.0f}, {27.0f, 19.0f}}) f.Circle(x, y, 5, kWhite);
        f.Flat(false);
        Critter(f, Hex(0xE8D8C8), kWhite, -1);
    } else if (name == "Wolf") {
        Critter(f, Hex(0xA8A8B0), Hex(0x8A8A94), 1);
    } else if (name == "Doge") {
        Critter(f, Hex(0xE0B060), Hex(0xC08A40), 1);
    } else if (name == "Horse") {
        Critter(f, Hex(0x9A6A40), Hex(0x6A4424), 1);
        f.Flat().Box(13, 3, 6, 8, Hex(0x3A2418), 2).Flat(false);
    } else if (name == "Squid") {
        f.Flat();
        // Five arms, from x 7 to 23. The body is drawn after them and reaches down to y 23, so it
        // covers the upper ends of the middle ones, which start at y 20.
        for (float x = 7; x < 27; x += 4) f.Line({x, 20}, {x - 1, 30}, 2, Hex(0x2A4A8A));
        f.Flat(false);
        f.Ellipse(16, 13, 11, 10, Hex(0x3A5AA8));
        f.Flat().Mirror().Circle(11, 14, 2, kWhite).Pixel(11, 14, kDark).Mirror(false).Flat(false);
    } else if (name == "Villager") {
        f.Box(7, 4, 18, 22, Hex(0xC89A78), 2);
        f.Flat().Box(7, 4, 18, 5, Hex(0x6A4A30)).Line({9, 12}, {23, 12}, 1, Hex(0x4A3020));
        f.Mirror().Pixel(11, 14, Hex(0x2A8A38)).Mirror(false).Flat(false);
        f.Box(14, 14, 4, 9, Hex(0xB08060), 1);
        f.Box(5, 26, 22, 5, Hex(0x7A4A2A), 1);
    } else {  // Panda
        // This branch has no test of its own: a name added to IsCompanion without a branch here
        // would come out as a panda.
        Critter(f, kWhite, kDark, 0);
        f.Flat().Mirror().Ellipse(11, 15, 3, 3.5f, kDark).Circle(11, 15, 1, kWhite).Mirror(false).Flat(false);
    }
}

// The boss items: a trophy cup in the boss's colour.
void Trophy(Figure& f, Color c) {
    f.Mirror().Circle(6, 10, 4, kGold).Mirror(false);
    f.Flat().Mirror().Circle(6, 10, 2, kCut).Mirror(false).Flat(false);
    f.Poly({{7, 4}, {25, 4}, {22, 17}, {10, 17}}, kGold);
    f.Box(14, 17, 4, 6, kGold);
    f.Box(9, 23, 14, 6, Hex(0x6A4424), 1);
    // The only part in the boss's colour; the cup, the handles and the base are the same for each
    // boss.
    f.Flat().Circle(16, 10, 4, c).Flat(false);
}

void Tnt(Figure& f) {
    f.Box(5, 6, 22, 22, Hex(0xD83028), 1);
    f.Flat().Box(5, 13, 22, 8, kWhite).Line({9, 15}, {9, 19}, 1, kDark).Line({8, 15}, {10, 15}, 1, kDark);
    f.Line({12, 15}, {12, 19}, 1, kDark).Line({12, 15}, {15, 19}, 1, kDark).Line({15, 15}, {15, 19}, 1, kDark);
    f.Line({19, 15}, {19, 19}, 1, kDark).Line({18, 15}, {20, 15}, 1, kDark);
    f.Line({16, 6}, {18, 2}, 1, kDark).Circle(19, 2, 1.3f, kFlame).Flat(false);
}

void Figurine(Figure& f, Color c) {  // a snow golem, a monster: a body of two balls with a face
    f.Circle(16, 22, 8, c);
    f.Circle(16, 10, 6.5f, c);
    f.Flat().Mirror().Pixel(14, 9, kDark).Mirror(false).Line({14, 13}, {18, 13}, 1, kDark).Flat(false);
}

void Horn(Figure& f, Color c) {
    f.Poly({{4, 22}, {8, 12}, {22, 6}, {28, 4}, {27, 10}, {12, 20}}, c);
    f.Flat().Line({9, 13}, {12, 19}, 1, Shade(c, 0.7f)).Line({15, 10}, {18, 16}, 1, Shade(c, 0.7f)).Flat(false);
}

void Eye(Figure& f, Color c) {
    f.Ellipse(16, 16, 14, 8, kWhite);
    f.Circle(16, 16, 6, c);
    f.Flat().Circle(16, 16, 3, kDark).Pixel(14, 14, kWhite).Flat(false);
}

void Mask(Figure& f, Color c) {
    f.Ellipse(16, 15, 13, 12, c);
    f.Flat().Mirror().Ellipse(10.5f, 13, 3.5f, 2.5f, kDark).Mirror(false).Line({11, 22}, {21, 22}, 1.5f, kDark);
    f.Line({16, 3}, {16, 8}, 1.5f, Lighter(c, 0.4f)).Flat(false);
}

void Crown(Figure& f, Color c) {
    f.Poly({{3, 26}, {29, 26}, {29, 8}, {22, 16}, {16, 5}, {10, 16}, {3, 8}}, kGold);
    f.Flat().Box(3, 21, 26, 3, Shade(kGold, 0.8f)).Flat(false);
    // The gem spans y 15.5 to 22.5 and overlaps the band that starts at y 21, so it has to be
    // drawn after it.
    Gem(f, 16, 19, 3.5f, c);
}

void Dagger(Figure& f, Color c) {
    f.Poly({{16, 2}, {20, 8}, {19, 20}, {13, 20}, {12, 8}}, kSilver);
    f.Box(8, 20, 16, 3, kGold, 1);
    f.Box(14, 23, 4, 6, c, 1);
    f.Circle(16, 30, 2, kGold);
}

void Chalice(Figure& f, Color c) {
    f.Poly({{6, 4}, {26, 4}, {22, 15}, {10, 15}}, kGold);
    f.Box(14, 15, 4, 9, kGold);
    f.Ellipse(16, 27, 9, 3, kGold);
    Gem(f, 16, 9, 3.5f, c);
}

void Scarab(Figure& f, Color c) {
    // The legs start at x 9, under the body that is drawn over them, so they seem to come out from
    // below it.
    f.Mirror().Line({9, 14}, {3, 10}, 1.2f, kDark).Line({9, 20}, {3, 24}, 1.2f, kDark).Mirror(false);
    f.Circle(16, 8, 5, Shade(c, 0.8f));
    f.Ellipse(16, 19, 9, 10, c);
    f.Flat().Line({16, 10}, {16, 29}, 1, Shade(c, 0.55f)).Flat(false);
}

void Tablet(Figure& f, Color c) {
    f.Box(6, 3, 20, 27, Hex(0x9A9AA0), 8);
    f.Flat();
    for (float y = 10; y < 27; y += 4) f.Line({10, y}, {22, y}, 1, c);
    f.Flat(false);
}

void Totem(Figure& f, Color c) {
    // Three blocks, 9 high and 10 apart, with a gap of 1 between them; the middle one has the full
    // colour. Comparing the float with 12 is exact, because the list holds that very value. The
    // wings at the end belong to the middle block and move with it.
    for (float y : {2.0f, 12.0f, 22.0f}) f.Box(9, y, 14, 9, y == 12 ? c : Shade(c, 0.8f), 2);
    f.Flat();
    for (float y : {5.0f, 15.0f, 25.0f}) f.Mirror().Box(11, y, 3, 2, kDark).Mirror(false).Line({13, y + 4}, {19, y + 4}, 1, kDark);
    f.Flat(false);
    f.Mirror().Poly({{9, 13}, {3, 11}, {9, 17}}, Hex(0xF2C232)).Mirror(false);
}

void Wand(Figure& f, Color c) {
    f.Line({6, 28}, {21, 11}, 2.5f, kWood);
    Star(f, c, 5);
}

void Geode(Figure& f, Color c) {
    f.Circle(16, 16, 13, Hex(0x8A8480));
    f.Circle(16, 16, 9, Shade(c, 0.6f));
    f.Flat();
    for (auto [x, y] : {std::pair{12.0f, 12.0f}, {19.0f, 13.0f}, {14.0f, 20.0f}, {20.0f, 19.0f}}) Gem(f, x, y, 3, c);
    f.Flat(false);
}

// ---- the name's words to a shape ----

using Painter = void (*)(Figure&, std::string_view, Color);
// One rule of the name search. The painter also gets the whole name, so that one entry can tell
// variants apart, as Cake does with Carrot and Birthday. The colour is the one ColourOf gave;
// entries with fixed colours leave it unnamed.
struct Shape {
    const char* word;
    Painter paint;
};

// The first word found in the name wins, so a word that contains another must stand before it:
// BakedPotato, Potato and Potion before Pot, Starfish before Star, Panel before Pan, LavaLamp
// before Lamp, CandyCorn before Candy. The order also settles names made of two words:
// "PumpkinPie" reaches Pie before Pumpkin and becomes a pie. A new entry therefore has to be
// checked against those above it, which may catch its names, and those below it, whose names it
// may catch. The lambdas capture nothing, which lets them be stored as plain function pointers.
constexpr Shape kShapes[] = {
    // The abilities' objects.
    {"Cog", [](Figure& f, std::string_view, Color) {
         // Four strokes through the centre give eight teeth. kHalf is the cosine of 45 degrees,
         // which makes the slanted strokes as long as the upright ones. The hole comes last, as it
         // must go through the strokes and the disc.
         constexpr float kHalf = 0.7071068f;
         for (Vector2 d : {Vector2{0, 1}, Vector2{1, 0}, Vector2{kHalf, kHalf}, Vector2{kHalf, -kHalf}})
             f.Line({16 - d.x * 14, 16 - d.y * 14}, {16 + d.x * 14, 16 + d.y * 14}, 5, Hex(0xF2C232));
         f.Circle(16, 16, 10, Hex(0xF2C232));
         f.Circle(16, 16, 4, kCut);
     }},
    {"Drill", [](Figure& f, std::string_view, Color) {
         f.Poly({{10, 22}, {22, 22}, {16, 31}}, kSilver);
         f.Flat().Line({12, 24}, {20, 25}, 1, Shade(kSilver, 0.6f)).Line({14, 27}, {18, 28}, 1, Shade(kSilver, 0.6f)).Flat(false);
         f.Box(6, 7, 20, 16, Hex(0x5A6068), 2);
         f.Box(9, 2, 14, 6, Hex(0xF2C232), 1);
         f.Flat().Box(9, 12, 14, 3, Hex(0xF2C232)).Circle(11, 18, 1.2f, Hex(0xE03030)).Flat(false);
     }},
    {"Anvil", [](Figure& f, std::string_view, Color) {
         f.Box(8, 22, 16, 7, Hex(0x4A4A54), 1);
         f.Box(12, 15, 8, 8, Hex(0x5A5A66));
         f.Poly({{1, 8}, {31, 8}, {29, 15}, {7, 15}, {1, 11}}, Hex(0x6A6A78));
         f.Flat().Line({8, 9}, {29, 9}, 1, Hex(0x9A9AA8)).Flat(false);
     }},
    {"BakedPotato", [](Figure& f, std::string_view, Color) {
         f.Ellipse(16, 19, 13, 9, Hex(0x8A5A2A));
         f.Flat().Ellipse(16, 16, 7, 3.5f, Hex(0xF4E8C0)).Box(13, 13, 6, 4, Hex(0xF8D860), 1).Flat(false);
     }},
    {"Potato", [](Figure& f, std::string_view, Color) {
         f.Ellipse(16, 17, 13, 10, Hex(0xC8A060));
         f.Flat();
         for (auto [x, y] : {std::pair{9.0f, 14.0f}, {20.0f, 11.0f}, {23.0f, 20.0f}, {13.0f, 22.0f}}) f.Circle(x, y, 1, Hex(0x8A6A30));
         f.Flat(false);
     }},
    {"Bed", [](Figure& f, std::string_view, Color) {
         f.Box(2, 6, 4, 22, kWood, 1);
         f.Box(2, 18, 28, 7, Hex(0xC0303A), 1);
         f.Box(6, 13, 8, 6, kWhite, 2);
         f.Box(26, 14, 4, 14, kWood, 1);
     }},
    {"Teleport", [](Figure& f, std::string_view, Color) {
         f.Ellipse(16, 16, 11, 14, Hex(0x6A3AC8));
         f.Flat().Ellipse(16, 16, 8, 11, Hex(0x9A6AF0)).Ellipse(16, 16, 5, 7, Hex(0xC8A8FF)).Ellipse(16, 16, 2, 3, kWhite);
         f.Pixel(4, 4, kWhite).Pixel(27, 6, kWhite).Pixel(26, 27, kWhite).Flat(false);
     }},
    {"Potion", [](Figure& f, std::string_view n, Color c) {
         f.Box(13, 2, 6, 4, kWood, 1);
         f.Box(12, 5, 8, 6, Hex(0xC8E8F8), 1);
         f.Circle(16, 20, 10, Hex(0xC8E8F8));
         if (!Has(n, "Empty")) f.Flat().Ellipse(16, 22, 8.5f, 7, c).Flat(false);
         f.Flat().Circle(12, 17, 1.5f, kWhite).Flat(false);
     }},
    {"Spark", [](Figure& f, std::string_view, Color) { Star(f, Hex(0xFFD040), 5); }},
    {"Enchant", [](Figure& f, std::string_view, Color) {
         Book(f, Hex(0x6A3AA8));
         f.Flat().Pixel(24, 2, Hex(0xF8E8FF)).Pixel(28, 8, Hex(0xC8A8FF)).Pixel(3, 3, Hex(0xC8A8FF)).Flat(false);
     }},
    {"Randomizer", [](Figure& f, std::string_view, Color) {
         f.Box(5, 5, 22, 22, kWhite, 4);
         f.Flat();
         for (auto [x, y] : {std::pair{10.0f, 10.0f}, {22.0f, 10.0f}, {16.0f, 16.0f}, {10.0f, 22.0f}, {22.0f, 22.0f}}) f.Circle(x, y, 2, kDark);
         f.Flat(false);
     }},
    {"Reload", [](Figure& f, std::string_view, Color) {
         f.Circle(16, 16, 12, Hex(0x3AB0E0));
         f.Circle(16, 16, 7, kCut);
         // This cut opens the left side of the ring between y 13 and 19. The arrowhead is drawn
         // afterwards, pointing down into the gap; before the cut it would be erased.
         f.Box(2, 13, 10, 6, kCut);
         f.Poly({{1, 13}, {12, 13}, {6.5f, 20}}, Hex(0x3AB0E0));
     }},
    {"Buffer", [](Figure& f, std::string_view, Color) {
         Shield(f, Hex(0x5A7AD0));
         f.Flat().Line({11, 11}, {21, 11}, 2, kGold).Line({16, 7}, {16, 22}, 2, kGold).Flat(false);
     }},
    {"Discovery", [](Figure& f, std::string_view, Color) {
         // The handle starts 8.5 from the middle of the lens, so the rim of radius 10, drawn after
         // it, hides its end.
         f.Line({19, 19}, {29, 29}, 4, kWood);
         f.Circle(13, 13, 10, Hex(0x8A8A94));
         f.Circle(13, 13, 7, Hex(0xB8E4F8));
         f.Flat().Line({9, 10}, {11, 8}, 1.2f, kWhite).Flat(false);
     }},
    {"FrostAura", [](Figure& f, std::string_view, Color) { Snowflake(f, Hex(0xB8E4F8)); }},
    {"CarrotOnStick", [](Figure& f, std::string_view, Color) { Stick(f, {}, 3); }},
    {"TNT", [](Figure& f, std::string_view, Color) { Tnt(f); }},
    {"Amulet", [](Figure& f, std::string_view, Color c) { Amulet(f, c); }},
    {"Badge", [](Figure& f, std::string_view, Color c) { Amulet(f, c); }},
    {"WitchHat", [](Figure& f, std::string_view, Color c) { Hat(f, c, true); }},
    {"PartyHat", [](Figure& f, std::string_view, Color) { Hat(f, Hex(0x3A8EE6), true); }},
    {"SantaHat", [](Figure& f, std::string_view, Color c) { Hat(f, c, true); }},
    {"TinFoilHat", [](Figure& f, std::string_view, Color) { Hat(f, Hex(0xC8CCD4), true); }},
    {"HeadScarf", [](Figure& f, std::string_view, Color c) { Hat(f, c, false); }},
    {"Helmet", [](Figure& f, std::string_view n, Color c) { Dome(f, Has(n, "Space") ? kWhite : Has(n, "Diving") ? Hex(0xC8903A) : c, true); }},
    {"Hazmat", [](Figure& f, std::string_view, Color c) { Dome(f, c, true); }},
    {"Mask", [](Figure& f, std::string_view, Color c) { Mask(f, c); }},
    {"BunnyEars", [](Figure& f, std::string_view, Color) { Critter(f, Hex(0xF4F0F4), Hex(0xF2B8C8), 2); }},
    {"Egg", [](Figure& f, std::string_view n, Color c) {
         if (Has(n, "Basket")) Bowl(f, kWood, Hex(0xF0A0C8));
         else Egg(f, c);
     }},
    {"Skull", [](Figure& f, std::string_view n, Color c) {
         // "SkullCandle" stops at this entry and never reaches Candle further down, so the flame
         // is added here, over the top of the head at y 3.5.
         Skull(f, Has(n, "Candle") ? kWhite : c);
         if (Has(n, "Candle")) f.Flat().Ellipse(16, 2.5f, 1.5f, 2.5f, kFlame).Flat(false);
     }},
    {"Flower", [](Figure& f, std::string_view, Color c) { Flower(f, c); }},
    {"Bonsai", [](Figure& f, std::string_view, Color c) { Tree(f, c, false); }},
    {"Wart", [](Figure& f, std::string_view, Color c) { Flower(f, c); }},
    {"Banner", [](Figure& f, std::string_view, Color c) { Banner(f, c); }},
    {"Statue", [](Figure& f, std::string_view, Color c) { Statue(f, c); }},
    {"Idol", [](Figure& f, std::string_view, Color c) { Statue(f, c); }},
    {"Sculpture", [](Figure& f, std::string_view, Color c) { Statue(f, c); }},
    {"Golem", [](Figure& f, std::string_view, Color) { Figurine(f, kWhite); }},
    {"Monster", [](Figure& f, std::string_view, Color) { Figurine(f, Hex(0x8CC84A)); }},
    {"Shell", [](Figure& f, std::string_view, Color c) { Shell(f, c); }},
    {"Conch", [](Figure& f, std::string_view, Color) { Shell(f, Hex(0xF0B0A0)); }},
    {"Starfish", [](Figure& f, std::string_view, Color) { Star(f, Hex(0xF08A6A), 6); }},
    {"Star", [](Figure& f, std::string_view, Color) { Star(f, Hex(0xF4F0C0), 6); }},
    {"Snowflake", [](Figure& f, std::string_view, Color) { Snowflake(f, Hex(0xB8E4F8)); }},
    {"HorseShoe", [](Figure& f, std::string_view n, Color) { Ring(f, Has(n, "Golden") ? kGold : kSilver, true); }},
    {"Ring", [](Figure& f, std::string_view, Color c) { Ring(f, c, false); }},
    {"Bowl", [](Figure& f, std::string_view, Color c) { Bowl(f, c, Hex(0xE8C070)); }},
    {"Pot", [](Figure& f, std::string_view, Color c) { Bowl(f, c, Hex(0x5A3A20)); }},
    {"Cornucopia", [](Figure& f, std::string_view n, Color) { Horn(f, Has(n, "Greater") ? kGold : Hex(0xC8904A)); }},
    {"Panel", [](Figure& f, std::string_view, Color) {
         f.Poly({{4, 8}, {28, 6}, {26, 24}, {6, 26}}, Hex(0x2A4A8A));
         f.Flat().Line({16, 7}, {16, 25}, 1, Hex(0x8AB0E0)).Line({5, 16}, {27, 15}, 1, Hex(0x8AB0E0)).Flat(false);
     }},
    {"Pan", [](Figure& f, std::string_view, Color) { Bowl(f, Hex(0x8A8A90), Hex(0xE8C070)); }},
    {"Paper", [](Figure& f, std::string_view, Color c) { Sheet(f, c, false); }},
    {"Map", [](Figure& f, std::string_view, Color c) { Sheet(f, c, true); }},
    {"Book", [](Figure& f, std::string_view, Color c) { Book(f, c); }},
    {"Record", [](Figure& f, std::string_view, Color c) { Disc(f, c); }},
    {"Clock", [](Figure& f, std::string_view, Color c) { Clock(f, c); }},
    {"Compass", [](Figure& f, std::string_view, Color) { Clock(f, kSilver); }},
    {"Lantern", [](Figure& f, std::string_view n, Color) { Lantern(f, Has(n, "Cursed") ? Hex(0x9AE070) : Hex(0xF8E8A0)); }},
    {"LavaLamp", [](Figure& f, std::string_view, Color c) { Lantern(f, c); }},
    {"Lamp", [](Figure& f, std::string_view, Color) {  // a miner's lamp on its helmet
         Dome(f, Hex(0xE8B830), false);
         f.Circle(16, 13, 4.5f, Hex(0xFFF6C0));
     }},
    {"Candle", [](Figure& f, std::string_view, Color) { Candle(f, kWhite); }},
    {"Pie", [](Figure& f, std::string_view, Color c) { Pie(f, c); }},
    {"Cake", [](Figure& f, std::string_view n, Color) { Cake(f, Has(n, "Carrot") ? Hex(0xF08A2A) : Hex(0xF07090), Has(n, "Birthday")); }},
    {"Cookie", [](Figure& f, std::string_view, Color c) { Round(f, c, Hex(0x4A2A18)); }},
    {"Crumbs", [](Figure& f, std::string_view, Color) { Round(f, Hex(0xE8C070), Hex(0xB08040)); }},
    {"Apple", [](Figure& f, std::string_view, Color c) { Apple(f, c); }},
    {"Spice", [](Figure& f, std::string_view, Color c) { Bottle(f, c, false); }},
    {"Pumpkin", [](Figure& f, std::string_view, Color c) { Apple(f, c); }},
    {"Beef", [](Figure& f, std::string_view n, Color c) { Drumstick(f, Has(n, "Cooked") ? Hex(0x8A4A28) : c); }},
    {"Turkey", [](Figure& f, std::string_view n, Color c) { Drumstick(f, Has(n, "Cooked") ? Hex(0xB86A30) : c); }},
    {"Sandwich", [](Figure& f, std::string_view, Color) { Pie(f, Hex(0x9A6A4A)); }},
    {"CandyCane", [](Figure& f, std::string_view, Color) { CandyCane(f); }},
    {"CandyCorn", [](Figure& f, std::string_view, Color) {
         // White, orange and yellow are stacked from the back: the orange covers the white from y
         // 19 down, and the yellow covers the orange from y 24.
         f.Poly({{16, 3}, {26, 28}, {6, 28}}, Hex(0xF8F4E8));
         f.Flat().Poly({{10, 19}, {22, 19}, {26, 28}, {6, 28}}, Hex(0xF08A2A)).Poly({{8, 24}, {24, 24}, {26, 28}, {6, 28}}, Hex(0xF2D040)).Flat(false);
     }},
    {"Candy", [](Figure& f, std::string_view, Color c) { Candy(f, c); }},
    {"Coffee", [](Figure& f, std::string_view, Color c) { Cup(f, c, false); }},
    {"Cone", [](Figure& f, std::string_view, Color) { Cup(f, Hex(0x7AC8F0), true); }},
    {"Spear", [](Figure& f, std::string_view, Color c) { Stick(f, c, 0); }},
    {"Harpoon", [](Figure& f, std::string_view, Color c) {
         Stick(f, c, 0);
         f.Flat().Line({10, 22}, {4, 14}, 1, Hex(0xE8D8A8)).Line({4, 14}, {8, 6}, 1, Hex(0xE8D8A8)).Flat(false);
     }},
    {"Rod", [](Figure& f, std::string_view, Color c) { Stick(f, c, 1); }},
    {"Lead", [](Figure& f, std::string_view, Color) { Stick(f, {}, 2); }},
    {"Shield", [](Figure& f, std::string_view, Color) { Shield(f, Hex(0x4A9A38)); }},
    {"Bucket", [](Figure& f, std::string_view n, Color) { Bucket(f, n, Hex(0xB8BCC4)); }},
    {"Canteen", [](Figure& f, std::string_view, Color) { Bottle(f, Hex(0x6A8A48), false); }},
    {"Tanks", [](Figure& f, std::string_view, Color) { Bottle(f, Hex(0xE8E8F0), true); }},
    {"Battery", [](Figure& f, std::string_view, Color) { Battery(f, Hex(0x3A9A48)); }},
    {"Core", [](Figure& f, std::string_view, Color c) { Battery(f, c); }},
    {"Shaker", [](Figure& f, std::string_view, Color c) { Bottle(f, c, false); }},
    {"Stocking", [](Figure& f, std::string_view, Color) { Stocking(f, Hex(0xD02830)); }},
    {"Pinata", [](Figure& f, std::string_view, Color) { Gift(f, Hex(0xE050A0)); }},
    {"Gift", [](Figure& f, std::string_view, Color c) { Gift(f, c); }},
    {"Runic", [](Figure& f, std::string_view, Color c) { Gem(f, 16, 16, 13, Mix(Hex(0x8A5AE0), c, 0.45f)); }},
    {"Tree", [](Figure& f, std::string_view, Color c) { Tree(f, c, false); }},
    {"Wreath", [](Figure& f, std::string_view, Color) { Tree(f, Hex(0x2E8A3A), true); }},
    {"Ornament", [](Figure& f, std::string_view, Color c) {
         Ball(f, c);
         f.Box(13, 2, 6, 4, kGold, 1);
     }},
    {"Snowball", [](Figure& f, std::string_view, Color) { Ball(f, Hex(0xEEF6FC)); }},
    {"Balloon", [](Figure& f, std::string_view, Color c) {
         f.Flat().Line({16, 26}, {14, 31}, 1, kDark).Flat(false);
         f.Ellipse(16, 13, 10, 12, c);
     }},
    {"Binoculars", [](Figure& f, std::string_view, Color) { Binoculars(f); }},
    {"Gloves", [](Figure& f, std::string_view, Color c) {
         f.Mirror().Box(3, 8, 11, 16, c, 4).Box(3, 22, 11, 6, kWhite, 1).Mirror(false);
     }},
    {"Scarf", [](Figure& f, std::string_view, Color c) {
         f.Line({4, 10}, {28, 10}, 6, c);
         f.Line({20, 12}, {24, 28}, 5, c);
         f.Flat().Line({21, 24}, {25, 24}, 1, kWhite).Line({5, 10}, {27, 10}, 1, Lighter(c, 0.5f)).Flat(false);
     }},
    {"Dish", [](Figure& f, std::string_view, Color) {
         f.Line({16, 18}, {16, 30}, 2, Hex(0x8A8A90));
         f.Ellipse(16, 13, 13, 8, kSilver);
         f.Flat().Line({16, 13}, {22, 5}, 1, kDark).Circle(22, 5, 1.5f, Hex(0xD83030)).Flat(false);
     }},
    {"Grave", [](Figure& f, std::string_view, Color) {
         f.Box(7, 4, 18, 24, Hex(0x8A8A94), 8);
         f.Flat().Line({16, 9}, {16, 19}, 1.5f, Hex(0x5A5A62)).Line({12, 13}, {20, 13}, 1.5f, Hex(0x5A5A62)).Flat(false);
         f.Ellipse(16, 28, 13, 3, Hex(0x4A8A38));
     }},
    {"SnoMon", [](Figure& f, std::string_view, Color) {
         Figurine(f, kWhite);
         // Drawn over the eyes that Figurine has put at y 9.
         f.Flat().Box(10, 8, 12, 2.5f, Hex(0xE02828)).Flat(false);  // its visor
     }},
    {"Claws", [](Figure& f, std::string_view, Color c) {
         for (float x : {6.0f, 14.0f, 22.0f}) f.Poly({{x, 28}, {x + 5, 28}, {x + 7, 12}, {x + 4, 3}, {x + 3, 14}}, c);
     }},
    {"Figurine", [](Figure& f, std::string_view, Color c) { Statue(f, c); }},
    {"Mirror", [](Figure& f, std::string_view, Color c) {
         f.Line({16, 22}, {16, 30}, 3, kWood);
         f.Ellipse(16, 12, 10, 11, c);
         f.Ellipse(16, 12, 7, 8, Hex(0xC8E8F8));
         f.Flat().Line({12, 9}, {15, 6}, 1, kWhite).Flat(false);
     }},
    {"Stew", [](Figure& f, std::string_view, Color) { Bowl(f, kWood, Hex(0xA86A3A)); }},
    {"Key", [](Figure& f, std::string_view, Color c) { Key(f, c); }},
    {"Amphora", [](Figure& f, std::string_view, Color c) {
         // The handles are cut open before the body and the neck are drawn, so the cuts can't take
         // anything out of those.
         f.Mirror().Circle(8, 10, 3, c).Mirror(false);
         f.Flat().Mirror().Circle(8, 10, 1.5f, kCut).Mirror(false).Flat(false);
         f.Ellipse(16, 19, 9, 10, c);
         f.Box(12, 4, 8, 6, c, 1);
         f.Flat().Line({8, 18}, {24, 18}, 1.5f, kDark).Flat(false);
     }},
    {"Plant", [](Figure& f, std::string_view, Color c) { Flower(f, c); }},
    {"Fruit", [](Figure& f, std::string_view, Color c) { Round(f, c, Lighter(c, 0.5f)); }},
    {"Hourglass", [](Figure& f, std::string_view, Color) { Hourglass(f); }},
    {"Cell", [](Figure& f, std::string_view, Color c) { Battery(f, c); }},
    {"EyeOf", [](Figure& f, std::string_view, Color c) { Eye(f, c); }},
    {"Stone", [](Figure& f, std::string_view, Color) {
         f.Box(3, 12, 26, 10, Hex(0x8A8A94), 3);
         f.Flat().Line({6, 15}, {26, 15}, 1, Hex(0xA8A8B0)).Flat(false);
     }},
    {"Insect", [](Figure& f, std::string_view, Color c) {
         Round(f, Hex(0xE0A040), Shade(c, 0.6f));
         Scarab(f, Shade(c, 0.8f));
     }},
    {"Catcher", [](Figure& f, std::string_view, Color c) {
         f.Circle(16, 12, 10, c);
         // The cut turns the disc into a hoop, and the threads are then drawn across the opening;
         // in the other order they would be lost.
         f.Flat().Circle(16, 12, 7.5f, kCut).Line({9, 8}, {23, 16}, 0.8f, kWhite).Line({9, 16}, {23, 8}, 0.8f, kWhite);
         for (float x : {10.0f, 16.0f, 22.0f}) f.Line({x, 22}, {x, 30}, 1, kDark);
         f.Flat(false);
         f.Mirror().Ellipse(10, 29, 2, 3, kWhite).Mirror(false).Ellipse(16, 29, 2, 3, kWhite);
     }},
    {"Scale", [](Figure& f, std::string_view, Color c) {
         f.Poly({{16, 3}, {28, 12}, {24, 28}, {8, 28}, {4, 12}}, c);
         f.Flat().Poly({{16, 6}, {25, 13}, {16, 14}, {7, 13}}, Lighter(c, 0.35f)).Flat(false);
     }},
    {"Relic", [](Figure& f, std::string_view, Color c) { Chalice(f, c); }},
    {"Horn", [](Figure& f, std::string_view, Color c) { Horn(f, c); }},
    {"Airhorn", [](Figure& f, std::string_view, Color) { Horn(f, Hex(0xE84050)); }},
    {"Foot", [](Figure& f, std::string_view, Color c) {
         f.Ellipse(16, 19, 8, 11, c);
         f.Mirror().Ellipse(11, 8, 3, 4, c).Mirror(false);
         f.Flat().Line({16, 1}, {16, 8}, 1, kGold).Flat(false);
     }},
    {"Reindeer", [](Figure& f, std::string_view, Color c) {
         // The antlers go down first, so that the head and ears cover their feet. The red nose
         // comes after Critter and covers the dark one at the same place.
         f.Flat().Mirror().Line({9, 8}, {4, 1}, 1.5f, Hex(0x6A4424)).Line({6, 4}, {9, 1}, 1.5f, Hex(0x6A4424)).Mirror(false).Flat(false);
         Critter(f, c, Shade(c, 0.8f), 1);
         f.Flat().Circle(16, 21, 2.5f, Hex(0xE02828)).Flat(false);
     }},
    {"LeafPile", [](Figure& f, std::string_view, Color) {
         f.Ellipse(16, 24, 14, 6, Hex(0xC86A20));
         Leaf(f, Hex(0xE08A28));
     }},
    {"Leaf", [](Figure& f, std::string_view, Color) { Leaf(f, Hex(0xE8B030)); }},
    {"Cooldown", [](Figure& f, std::string_view, Color) {  // the hourglass turned back
         Hourglass(f);
         f.Flat().Line({27, 8}, {27, 22}, 1.5f, Hex(0x3AC85A)).Poly({{23, 20}, {31, 20}, {27, 26}}, Hex(0x3AC85A)).Flat(false);
     }},
    {"InstantMob", [](Figure& f, std::string_view, Color) { Critter(f, Hex(0x5AAA48), Hex(0x3E8A32), -1); }},
    {"Asteroid", [](Figure& f, std::string_view, Color c) {
         f.Poly({{6, 5}, {19, 2}, {29, 9}, {29, 21}, {21, 29}, {9, 29}, {2, 20}, {3, 10}}, c);
         f.Flat().Circle(11, 11, 3.5f, Shade(c, 0.75f)).Circle(20, 19, 4.5f, Shade(c, 0.75f)).Flat(false);
     }},
};

bool IsCompanion(std::string_view name) {
    // Whole names only: "Horse" is a companion, while "LuckyHorseShoe" is not and goes on to the
    // word table. Each name listed here needs its branch in Companion.
    for (const char* c : {"Chicken", "Cow", "Pig", "Sheep", "Wolf", "Doge", "Horse", "Squid", "Villager", "Panda"})
        if (name == c) return true;
    return false;
}

// ---- gear pieces ----

void EquipmentPiece(Figure& f, PPSEquipment piece, Color m) {
    const Color dark = Shade(m, 0.7f);
    // There is no default: a value outside the eight pieces draws nothing and leaves the figure as
    // it was. The tools and the sword lie on a slant, with the grip at the lower left.
    switch (piece) {
        case PPSEquipment::Helmet:
            f.Ellipse(16, 15, 12, 11, m);
            // The cut takes away the lower part of the ellipse, from y 15 down, and leaves the
            // cap. The cheek guards reach down to y 26 on both sides, so they have to be drawn
            // after it or they would be cut away too.
            f.Flat().Box(4, 15, 24, 11, kCut).Flat(false);
            f.Mirror().Box(4, 14, 5, 12, m, 1).Mirror(false);
            f.Flat().Box(4, 14, 24, 2, dark).Flat(false);
            break;
        case PPSEquipment::Chestplate:
            f.Poly({{3, 5}, {11, 3}, {16, 7}, {21, 3}, {29, 5}, {27, 13}, {24, 12}, {24, 29}, {8, 29}, {8, 12}, {5, 13}}, m);
            f.Flat().Line({16, 8}, {16, 28}, 1, dark).Flat(false);
            break;
        case PPSEquipment::Leggings:
            f.Box(7, 3, 18, 6, m, 1);
            // The inner edge runs from x 16 at the top to x 15 at the feet, so the leg and its
            // mirror image part by 2 px at the bottom.
            f.Mirror().Poly({{7, 8}, {16, 8}, {15, 29}, {8, 29}}, m).Mirror(false);
            f.Flat().Box(7, 6, 18, 2, dark).Flat(false);
            break;
        case PPSEquipment::Boots:
            f.Mirror().Poly({{3, 10}, {10, 10}, {10, 22}, {14, 24}, {14, 28}, {2, 28}}, m).Mirror(false);
            f.Flat().Mirror().Box(2, 26, 12, 2, dark).Mirror(false).Flat(false);
            break;
        case PPSEquipment::Shovel:
            // The shaft comes first and the blade covers its upper end; the hoe and the axe are
            // built in the same order.
            f.Line({6, 27}, {20, 13}, 2.5f, kWood);
            f.Line({4, 29}, {8, 25}, 2.5f, Shade(kWood, 0.7f));
            f.Poly({{18, 11}, {25, 4}, {30, 6}, {28, 11}, {21, 18}}, m);
            break;
        case PPSEquipment::Hoe:
            f.Line({6, 28}, {24, 8}, 2.5f, kWood);
            f.Poly({{20, 7}, {28, 3}, {30, 12}, {26, 11}, {24, 7}}, m);
            break;
        case PPSEquipment::Axe:
            f.Line({6, 28}, {22, 10}, 2.5f, kWood);
            f.Poly({{17, 6}, {24, 2}, {30, 10}, {26, 17}, {21, 12}}, m);
            break;
        case PPSEquipment::Sword:
            // Blade and grip lie on one line, where x + y is 32, and meet at (8, 24). The guard
            // crosses that line at a right angle next to this point, and is drawn over the blade.
            f.Line({8, 24}, {26, 6}, 3.5f, m);
            f.Flat().Line({10, 22}, {25, 7}, 1, Lighter(m, 0.5f)).Flat(false);
            f.Line({5, 20}, {12, 27}, 2.5f, dark);
            f.Line({3, 29}, {8, 24}, 2.5f, kWood);
            break;
    }
}

} // namespace item_figures
} // namespace

std::shared_ptr<engine::Texture2D> ItemArt::PaintEquipment(PPSEquipment piece, engine::Color material) {
    item_figures::Figure f(kSize, kSize);
    DrawEquipment(f, piece, material);
    return f.Paint();
}

void ItemArt::DrawEquipment(engine::art::Figure& f, PPSEquipment piece, engine::Color material) {
    item_figures::EquipmentPiece(f, piece, material);
}

void ItemArt::DrawNamed(engine::art::Figure& f, std::string_view name) {
    using namespace item_figures;
    const Color c = ColourOf(name);
    // Tried before the word table, and by the whole name, so a companion can't be caught by a word
    // that its name happens to contain.
    if (IsCompanion(name)) {
        Companion(f, name);
        return;
    }
    // This comes before the word table too, so the words in a boss's name choose only the colour.
    // A name like "DragonItem" would get the cup with a green badge, Dragon's colour. Names that
    // hold "PPS" are let through to the table even if they end in "Item".
    if (name.ends_with("Item") && !Has(name, "PPS")) {  // a boss's item
        Trophy(f, c);
        return;
    }
    for (const Shape& s : kShapes)
        if (Has(name, s.word)) {
            // The painter gets the colour worked out from the whole name, not from the word that
            // matched.
            s.paint(f, name, c);
            return;
        }
    // A keepsake nothing above names: a cut stone.
    Gem(f, 16, 16, 13, c);
}

namespace {
// Shared by PaintNamed and NamedFigure, so that the texture and the bitmap of a name are drawn by
// the same steps.
engine::art::Figure Named(std::string_view name) {
    engine::art::Figure f(ItemArt::kSize, ItemArt::kSize);
    ItemArt::DrawNamed(f, name);
    return f;
}
} // namespace

std::shared_ptr<engine::Texture2D> ItemArt::PaintNamed(std::string_view name) { return Named(name).Paint(); }

engine::art::Bitmap ItemArt::NamedFigure(std::string_view name) { return Named(name).Finished(); }

// The key must equal an entry in full, capitals included. Unlike DrawNamed there is no stand-by
// picture: an unknown key gives null, which the caller has to expect. The colour comes from the
// caller and not from the key.
std::shared_ptr<engine::Texture2D> ItemArt::PaintArtifact(std::string_view key, engine::Color stone) {
    using namespace item_figures;
    struct Kind {
        const char* key;
        void (*paint)(Figure&, Color);
    };
    // Shapes that take just a figure and a colour are entered directly. Ring has a third
    // parameter, so it needs the lambda. What the stone colours differs by shape: the whole ball
    // of ORB, but only the grip of DAGGER and the glass of LANTERN.
    static constexpr Kind kKinds[] = {
        {"AMULET", Amulet},
        {"CHALICE", Chalice},
        {"CROWN", Crown},
        {"DAGGER", Dagger},
        {"EYE", Eye},
        {"FEATHER", Feather},
        {"GEODE", Geode},
        {"HORN", Horn},
        {"IDOL", Statue},
        {"KEY", Key},
        {"LANTERN", Lantern},
        {"MASK", Mask},
        {"ORB", Ball},
        {"RING", [](Figure& f, Color c) { Ring(f, c, false); }},
        {"SCARAB", Scarab},
        {"SHELL", Shell},
        {"SKULL", Skull},
        {"TABLET", Tablet},
        {"TOTEM", Totem},
        {"WAND", Wand},
    };
    for (const Kind& k : kKinds)
        if (key == k.key) {
            Figure f(kSize, kSize);
            k.paint(f, stone);
            return f.Paint();
        }
    return nullptr;
}
