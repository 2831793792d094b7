/*
 * Paints the bosses and their fight pieces from code. Paint receives the part of a path after the
 * folder and finds the matching table entry; that entry's size makes a Figure, its painter draws
 * on it, and the result goes back as a texture. Register ties Paint to the folder, and the path
 * builders and Paths produce the names it looks up. Painters work in pixel coordinates with y
 * growing downwards, and later shapes cover earlier ones, so the order of the calls is part of the
 * picture. Flat and Mirror stay on until switched off, so each painter turns off what it turned
 * on.
 */
#include "bosses/BossArt.h"

#include <algorithm>
#include <memory>

#include "engine/Enum.h"
#include "engine/Texture.h"
#include "engine/art/Bitmap.h"
#include "engine/art/FigureArt.h"
#include "engine/art/GeneratedArt.h"
#include "engine/art/ToolArt.h"

namespace {
namespace boss_pictures {

using engine::Color;
using engine::Vector2;
using engine::art::Figure;

// An ordinary function, not a constant expression, so colours made with it are worked out at run
// time and cannot go into the constexpr tables below.
Color Hex(uint32_t rgb) { return engine::art::FromHex(rgb); }

// Set during static initialisation. A static initialiser in another source file must not run a
// painter, since the order between files is not fixed and these colours might not be set yet.
const Color kEyeWhite = Hex(0xF4F4F0), kPupil = Hex(0x17131A), kMouth = Hex(0x3A1216), kTooth = Hex(0xFFFFF4);

// Two eyes looking a little down at the player, with brows when cross.
void Eyes(Figure& f, float cx, float cy, float apart, float r, bool cross) {
    // The caller's flat state is not kept: the helper ends with Flat off, so a painter that wants
    // more flat shapes after the eyes has to call Flat again, as Meatloaf does for its mouth.
    f.Flat();
    f.Circle(cx - apart, cy, r, kEyeWhite).Circle(cx + apart, cy, r, kEyeWhite);
    // The pupil sits 0.35 r below the middle with half the radius, so its lowest point is 0.85 r
    // down and it stays inside the white for any r. With r = 3.2 that is 2.72.
    f.Circle(cx - apart, cy + r * 0.35f, r * 0.5f, kPupil).Circle(cx + apart, cy + r * 0.35f, r * 0.5f, kPupil);
    if (cross) {
        // The outer end is 1.7 higher than the inner one, which slants each brow down towards the
        // middle. For the plain meatloaf (cx 26, cy 21, apart 7, r 3.2) the left brow runs from
        // (15.8, 16.3) to (22.2, 18).
        f.Line({cx - apart - r, cy - r - 1.5f}, {cx - apart + r, cy - r + 0.2f}, 1.2f, kPupil);
        f.Line({cx + apart + r, cy - r - 1.5f}, {cx + apart - r, cy - r + 0.2f}, 1.2f, kPupil);
    }
    f.Flat(false);
}

// A mouth of bared teeth, left to right at its height.
void Teeth(Figure& f, float x0, float x1, float y, float h) {
    f.Flat().Box(x0, y, x1 - x0, h, kMouth, 1);
    // Teeth are two wide with a gap of one, and fill the upper 45 percent of the mouth. From 17 to
    // 31 they start at 18, 21, 24 and 27; 30 fails the test. With a whole-number width the last
    // tooth ends at or before x1.
    for (float x = x0 + 1; x < x1 - 1; x += 3) f.Box(x, y, 2, h * 0.45f, kTooth);
    f.Flat(false);
}

// Deterministic specks over a box: a darker fleck where the hash says so.
void Specks(Figure& f, float x, float y, float w, float h, Color c, uint32_t seed, float share) {
    f.Flat();
    // The box may reach past the shape, because only pixels already more than half opaque get a
    // fleck. So the shape must be drawn first; on an empty area nothing appears. The hash depends
    // on the seed and the pixel alone, which keeps the pattern the same on every paint.
    for (int py = static_cast<int>(y); py < static_cast<int>(y + h); ++py)
        for (int px = static_cast<int>(x); px < static_cast<int>(x + w); ++px)
            if (engine::art::Hash01(seed, static_cast<uint32_t>(px), static_cast<uint32_t>(py)) < share &&
                f.bitmap().Get(px, py).a > 0.5f)
                f.Pixel(px, py, c);
    f.Flat(false);
}

// ---- the bosses ----

void Meatloaf(Figure& f, bool birthday) {
    // The birthday loaf starts six rows lower to leave room for the hat and candle on the same 52
    // by 36 canvas. The other heights hang on this value, and the base stays put: the body runs
    // from 9 for 25 rows or from 15 for 19 rows, ending at 34 both times.
    const float top = birthday ? 12 : 6;
    f.Ellipse(26, 33, 25, 2.6f, Hex(0xE4E4EA));  // the plate
    f.Box(3, top + 3, 46, 31 - top, Hex(0x8B4A2B), 9);
    Specks(f, 4, top + 8, 44, 24 - top, Hex(0x6A3319), 11, 0.12f);
    f.Box(5, top, 42, 9, Hex(0xB02A1E), 4);  // the glaze
    for (float x : {11.0f, 20.0f, 33.0f, 41.0f}) f.Circle(x, top + 9, 1.8f, Hex(0xB02A1E));
    Eyes(f, 26, top + 15, 7, 3.2f, true);
    f.Flat().Line({20, top + 23}, {32, top + 22}, 1.5f, kMouth).Flat(false);
    if (birthday) {
        // A party hat askew on the loaf, and a candle.
        f.Poly({{13, 13}, {27, 11}, {17, 0}}, Hex(0x3A8EE6));
        f.Flat().Line({15, 8}, {22, 7}, 1.4f, Hex(0xF2D23A)).Line({14, 11}, {25, 10}, 1.2f, Hex(0xE8506A)).Flat(false);
        f.Circle(17, 1, 1.6f, Hex(0xF2D23A));
        // Runs from row 4 to row 12, which is the top of the glaze when top is 12, so the candle
        // stands on the loaf. Moving top means moving the hat and candle too, as they use fixed
        // numbers.
        f.Box(36, 4, 3, 8, Hex(0xF4F0E6));
        f.Flat().Ellipse(37.5f, 2.5f, 1.3f, 2.2f, Hex(0xFFB030)).Flat(false);
    }
}

// The twelve hours: the turns of a clock face, as unit steps (no trigonometry in a painter).
constexpr float kHalf = 0.5f, kRoot3Half = 0.8660254f;
// The index is the hour, with twelve at 0, and the steps go clockwise. As y grows downwards,
// twelve is {0, -1} and six is {0, 1}.
constexpr Vector2 kHours[] = {{0, -1},         {kHalf, -kRoot3Half}, {kRoot3Half, -kHalf}, {1, 0},
                              {kRoot3Half, kHalf}, {kHalf, kRoot3Half},  {0, 1},               {-kHalf, kRoot3Half},
                              {-kRoot3Half, kHalf}, {-1, 0},            {-kRoot3Half, -kHalf}, {-kHalf, -kRoot3Half}};

// Bells and feet are drawn before the case so that its disc covers their inner edges. Everything
// on the dial is measured from its centre at (22, 23).
void Chronos(Figure& f) {
    f.Mirror().Circle(9, 6, 5.5f, Hex(0xD9A441)).Box(8, 39, 6, 5, Hex(0x7A5A2A), 1).Mirror(false);  // bells, feet
    f.Circle(22, 23, 19, Hex(0xD9A441));
    f.Circle(22, 23, 15, Hex(0xF4EBD0));
    f.Flat();
    for (int h = 0; h < 12; ++h) {
        const Vector2 d = kHours[h];
        // Every third mark begins further in and is thicker. All of them end 14 from the centre,
        // inside the face of radius 15; the mark for three runs from (33.5, 23) to (36, 23).
        const float inner = h % 3 == 0 ? 11.5f : 12.8f;
        f.Line({22 + d.x * inner, 23 + d.y * inner}, {22 + d.x * 14, 23 + d.y * 14}, h % 3 == 0 ? 1.6f : 1.0f, Hex(0x5A4A30));
    }
    f.Line({22, 23}, {22 + kHours[2].x * 11, 23 + kHours[2].y * 11}, 1.3f, kPupil);  // ten past
    // The short hand points exactly at ten, index 10, so with the long hand at index 2 the clock
    // reads ten past ten.
    f.Line({22, 23}, {22 + kHours[10].x * 7, 23 + kHours[10].y * 7}, 1.8f, kPupil);
    f.Circle(22, 23, 1.6f, Hex(0xB03030));
    f.Flat(false);
    Eyes(f, 22, 29, 5.5f, 2.6f, true);
    f.Flat().Line({18, 35}, {26, 35}, 1.2f, kMouth).Flat(false);
}

// The flag changes nothing but the palette, so both witches have the same outline on the same
// canvas and one edit to a shape alters both. The painting goes from back to front: robe, hair,
// face, then the hat over the forehead.
void Witch(Figure& f, bool spooky) {
    const Color robe = Hex(spooky ? 0x2E5A1E : 0x5B2A86), hat = Hex(spooky ? 0x1E3A14 : 0x3A1B5C);
    const Color skin = Hex(spooky ? 0xC8E0A0 : 0x9FD07A), band = Hex(spooky ? 0xF08020 : 0xE0B030);
    f.Poly({{4, 34}, {22, 34}, {18, 18}, {8, 18}}, robe);
    f.Mirror().Box(5, 13, 3, 11, Hex(0x2B1B3A), 1).Mirror(false);  // her hair
    f.Circle(13, 17, 5.2f, skin);
    f.Flat().Box(11, 24, 4, 2, band).Flat(false);  // the clasp
    f.Line({21, 22}, {24, 31}, 1.4f, Hex(0x6A4420));  // a wand
    f.Flat().Circle(21, 21, 1.6f, band).Flat(false);
    f.Ellipse(13, 12, 11.5f, 2.2f, hat);
    f.Poly({{6, 11.5f}, {20, 11.5f}, {16, 3}, {21, 0.5f}, {12, 2}}, hat);
    f.Flat().Box(7.5f, 8.5f, 11, 2, band).Flat(false);
    f.Flat().Pixel(11, 16, kPupil).Pixel(15, 16, kPupil).Pixel(13, 18, Hex(0x5A8A40));
    f.Line({11, 20}, {15, 20}, 1, kMouth).Flat(false);
}

void RipTide(Figure& f, bool lucky) {
    // The lucky form swaps green for blue, while the foam colour is shared by both.
    const Color water = Hex(lucky ? 0x2E9A4C : 0x2A72C8), deep = Hex(lucky ? 0x1E6A34 : 0x1C4E94), foam = Hex(0xE8F6FF);
    f.Mirror().Poly({{4, 30}, {11, 22}, {12, 36}}, deep).Mirror(false);  // fins
    f.Circle(24, 25, 15, water);
    f.Poly({{7, 24}, {12, 9}, {25, 3}, {39, 7}, {43, 16}, {36, 12}, {27, 12}, {19, 19}}, foam);
    f.Flat();
    // The middle bubble rides four rows higher, at 10 instead of 14. Comparing floats for equality
    // works here because x is taken straight from the list and 24 is held exactly.
    for (float x : {15.0f, 24.0f, 33.0f}) f.Circle(x, 14 - (x == 24 ? 4 : 0), 1.3f, Hex(0xB8DAF4));
    f.Flat(false);
    Eyes(f, 24, 23, 5.5f, 3, true);
    Teeth(f, 17, 31, 30, 4);
    if (lucky) {
        // Only the outer disc is mirrored. The third one lies on the centre line, 24 of 48, so
        // mirroring is switched off before it and it is drawn once.
        f.Flat().Mirror().Circle(22.5f, 5.5f, 1.6f, Hex(0x7CE06A)).Mirror(false).Circle(24, 4, 1.6f, Hex(0x7CE06A)).Flat(false);
    }
}

void Qpid(Figure& f) {
    f.Mirror().Ellipse(7, 15, 6, 8.5f, Hex(0xF4F4FF)).Mirror(false);  // wings
    f.Circle(18, 23, 8.5f, Hex(0xF7C6B0));
    f.Box(11, 24, 14, 7, Hex(0xFFFFFF), 3);  // the nappy
    f.Circle(18, 12, 7, Hex(0xF7C6B0));
    // One mirrored curl gives the two at the sides, and the middle curl at 18 of 36 is drawn
    // without mirroring.
    f.Mirror().Circle(14.5f, 6, 3, Hex(0xF2C94C)).Mirror(false).Circle(18, 5, 3, Hex(0xF2C94C));
    f.Flat().Mirror().Pixel(15, 12, kPupil).Circle(13.5f, 14.5f, 1.2f, Hex(0xF08A9A)).Mirror(false);
    f.Line({16.5f, 16}, {19.5f, 16}, 1, kMouth).Flat(false);
    // The bow and a heart-tipped arrow.
    f.Line({5, 12}, {3, 22}, 1.5f, Hex(0x8C5A2A)).Line({3, 22}, {5, 32}, 1.5f, Hex(0x8C5A2A));
    f.Flat().Line({5, 12}, {5, 32}, 0.8f, Hex(0xE8E8E8)).Flat(false);
    f.Line({4, 22}, {28, 22}, 1.2f, Hex(0xA07040));
    f.Heart(31, 22, 7, Hex(0xE0304A));
}

void QpidHeart(Figure& f) {
    f.Mirror().Ellipse(5, 13, 5, 7.5f, Hex(0xF4F4FF)).Mirror(false);
    // The wings go first so the heart hides their inner parts; the face and the arrow come after
    // it and lie on top.
    f.Heart(18, 17, 30, Hex(0xE0304A));
    f.Flat().Ellipse(11, 10, 2.5f, 1.8f, Hex(0xF48A9A)).Flat(false);
    Eyes(f, 18, 16, 5, 2.8f, false);
    f.Flat().Line({15, 23}, {18, 25}, 1.2f, kMouth).Line({18, 25}, {21, 23}, 1.2f, kMouth).Flat(false);
    f.Line({1, 32}, {35, 4}, 1.2f, Hex(0xA07040));  // the arrow through it
    f.Poly({{35, 4}, {30, 4.5f}, {34, 8}}, Hex(0xC8C8D0));
}

void BoleMole(Figure& f) {
    f.Ellipse(22, 19, 14, 13, Hex(0x5A4A42));
    f.Mirror().Ellipse(8, 25, 5, 3, Hex(0xF2A0A8)).Mirror(false);  // its paws
    f.Flat().Mirror();
    // Mirror is still on from the line above, so these three claws also appear on the other paw.
    // It is switched off only after the loop.
    for (float x : {4.0f, 6.5f, 9.0f}) f.Line({x, 26.5f}, {x - 0.5f, 29}, 0.9f, Hex(0xF4F0E0));
    f.Mirror(false).Flat(false);
    f.Ellipse(22, 9, 11, 5, Hex(0xE8B830));  // its miner's helmet and lamp
    f.Circle(22, 6, 2.4f, Hex(0xFFF6C0));
    f.Flat().Box(12, 13, 8, 4, kPupil, 1).Box(24, 13, 8, 4, kPupil, 1).Line({20, 14}, {24, 14}, 1, kPupil);
    f.Pixel(14, 14, Hex(0x9AA8C0)).Pixel(26, 14, Hex(0x9AA8C0)).Flat(false);
    f.Ellipse(22, 21.5f, 5, 3.5f, Hex(0xF2A0A8));
    f.Flat().Circle(22, 20, 1.8f, Hex(0xC05070)).Flat(false);
    // Painted after the body, which reaches down to 32, so that the mound, starting at 25.5, hides
    // its lower part. The flecks have to come after this, since Specks marks only painted pixels.
    f.Ellipse(22, 30, 21, 4.5f, Hex(0x6B4A2E));  // the mound it rises from
    Specks(f, 2, 27, 40, 5, Hex(0x4A3220), 13, 0.2f);
}

void Gorg(Figure& f) {
    f.Mirror().Poly({{8, 11}, {0, 4}, {3, 14}}, Hex(0x2E5A24)).Poly({{9, 6}, {13, 6}, {6, 0}}, Hex(0xE8DCC0)).Mirror(false);
    f.Ellipse(20, 14, 16, 10.5f, Hex(0x4C8C3A));
    f.Ellipse(20, 19, 10, 4.5f, Hex(0x7CB85A));
    // A single eye, so it is built here from three discs, largest first, and not with Eyes, which
    // draws a pair.
    f.Flat().Circle(20, 11, 6, kEyeWhite).Circle(20, 11.5f, 3.4f, Hex(0xD04030)).Circle(20, 11.5f, 1.6f, kPupil);
    f.Line({13, 4.5f}, {27, 4.5f}, 1.4f, Hex(0x24461C)).Flat(false);
    Teeth(f, 13, 27, 19, 3.5f);
}

void GorgArms(Figure& f) {
    f.Line({4, 3.5f}, {52, 3.5f}, 3.5f, Hex(0x3F7A30));
    f.Mirror().Circle(4, 3.5f, 3.2f, Hex(0x2A5220)).Mirror(false);
    f.Flat().Mirror().Pixel(1, 6, Hex(0xE8DCC0)).Pixel(3, 6, Hex(0xE8DCC0)).Mirror(false).Flat(false);
}

void GorgCreep(Figure& f) {
    f.Mirror().Box(3, 11, 3, 3, Hex(0x3A2050), 1).Mirror(false);
    f.Circle(7, 8, 5.5f, Hex(0x9A58C0));
    f.Line({7, 3}, {10, 0.5f}, 1, Hex(0x8A7A60));
    f.Flat().Pixel(10, 0, Hex(0xFFC040)).Mirror().Pixel(5, 7, kEyeWhite).Pixel(5, 8, kPupil).Mirror(false).Flat(false);
}

void KillWall(Figure& f) {
    f.Box(0, 1, 112, 3, Hex(0xD83028));
    f.Flat();
    // The pattern repeats every eight pixels, four dark and four of the bar's red, and each stripe
    // leans three to the right over the bar's three rows. The last one starts at 104 and ends at
    // 111, inside the width of 112. A new width in the table needs the same change here and in the
    // bar.
    for (float x = 0; x < 112; x += 8) f.Poly({{x, 4}, {x + 4, 4}, {x + 7, 1}, {x + 3, 1}}, Hex(0x2A1A1A));
    f.Flat(false);
}

void Radiv(Figure& f) {
    const Color fur = Hex(0xD98C33), cream = Hex(0xF2D7A6);
    f.Mirror().Box(10, 37, 7, 7, fur, 2).Ellipse(13.5f, 42, 3.5f, 1.8f, cream).Mirror(false);
    f.Ellipse(20, 31, 12, 10.5f, fur);
    f.Flat().Ellipse(20, 32, 6, 7, cream).Flat(false);
    f.Flat().Box(12, 23, 16, 3, Hex(0xC0302A)).Circle(20, 27, 1.7f, Hex(0xF2C94C)).Flat(false);
    // The head comes after the collar, and its lower edge at 24 laps over the collar, which begins
    // at 23, so no gap shows between them.
    f.Circle(20, 14, 10, fur);
    f.Mirror().Ellipse(9, 14, 3.5f, 7, Hex(0x8C5423)).Mirror(false);
    f.Ellipse(20, 18.5f, 6, 4.5f, cream);
    f.Flat().Circle(20, 16, 1.9f, kPupil).Mirror().Pixel(16, 11, kPupil).Pixel(15, 10, Hex(0xFFFFFF)).Mirror(false).Flat(false);
    f.Ellipse(22, 23.5f, 2, 2.8f, Hex(0xE86A7A));
}

void Paper(Figure& f) {
    f.Poly({{3, 3}, {23, 3}, {29, 9}, {29, 45}, {3, 45}}, Hex(0xF6F3E8));
    // The sheet's outline cuts the corner from (23, 3) to (29, 9); this triangle fills the inner
    // side of that cut as the folded flap, so the two shapes share those corner points.
    f.Poly({{23, 3}, {23, 9}, {29, 9}}, Hex(0xD8D4C4));
    f.Flat();
    // Eight rules, at 13, 17 and so on to 41. The next would fall on 45, the bottom edge of the
    // sheet.
    for (float y = 13; y < 44; y += 4) f.Line({4, y}, {28, y}, 0.7f, Hex(0xB4CCE8));
    f.Line({8, 4}, {8, 44}, 0.8f, Hex(0xE89090));
    f.Box(11, 19, 2, 4, kPupil).Box(19, 19, 2, 4, kPupil);
    f.Line({12, 28}, {15, 30}, 1, kMouth).Line({15, 30}, {20, 27}, 1, kMouth);
    f.Flat(false);
    f.Line({17, 41}, {27, 31}, 2.4f, Hex(0xF2C232));  // its pencil
    f.Flat().Line({27, 31}, {29, 29}, 2.2f, Hex(0xF0A0A8)).Line({16, 42}, {17, 41}, 1.8f, Hex(0x3A3030)).Flat(false);
}

void Sono(Figure& f) {
    f.Poly({{5, 7}, {35, 7}, {33, 0.5f}, {7, 0.5f}}, Hex(0x8A222A));  // the raised lid
    f.Box(2, 5, 36, 39, Hex(0xB8323C), 4);
    f.Mirror().Box(5, 43, 4, 5, Hex(0x4A1418), 1).Mirror(false);
    f.Flat();
    for (float x = 9; x < 32; x += 3) f.Line({x, 43.5f}, {x, 46}, 1, Hex(0x5A1A20));
    f.Mirror().Circle(6, 3.5f, 1.5f, kEyeWhite).Pixel(6, 4, kPupil).Mirror(false);
    f.Mirror().Circle(4.5f, 10, 1.6f, Hex(0xF2C94C)).Mirror(false);
    f.Flat(false);
}

void Record(Figure& f) {
    f.Circle(18, 18, 17.5f, Hex(0x151518));
    f.Flat();
    // Full discs make the grooves: a lighter one, then a dark one smaller by 1, leaves a thin
    // ring. This works only from the outside in. The radii are 15, 12.5, 10 and 7.5, and the last
    // dark disc of 6.5 leaves room for the label of 6.
    for (float r = 15; r > 7; r -= 2.5f) {
        f.Circle(18, 18, r, Hex(0x24242A));
        f.Circle(18, 18, r - 1, Hex(0x151518));
    }
    f.Circle(18, 18, 6, Hex(0xD23C3C)).Circle(18, 18, 1.3f, Hex(0x0A0A0C));
    f.Line({8, 10}, {12, 6.5f}, 1, Hex(0x4A4A56));
    f.Flat(false);
}

void FrankPie(Figure& f) {
    f.Mirror().Box(0, 17, 5, 5, Hex(0x9AA0A8), 1).Mirror(false);  // the bolts
    f.Poly({{5, 22}, {39, 22}, {35, 35}, {9, 35}}, Hex(0x9AA0A8));
    f.Flat();
    for (float x = 11; x < 35; x += 4) f.Line({x, 24}, {x - 0.5f, 33}, 0.8f, Hex(0x767C86));
    f.Flat(false);
    // The crust follows the tin and its ridges, so its lower edge covers the tin's rim and the
    // upper ends of the ridges.
    f.Ellipse(22, 18, 18, 11, Hex(0xE0A850));
    f.Flat().Ellipse(22, 19, 13, 6.5f, Hex(0x8CC84A));  // its green face
    f.Line({12, 14}, {32, 14}, 1, Hex(0x3A5A1E));       // a stitched brow
    // Five stitches, at 14, 18, 22, 26 and 30, each crossing the brow at height 14 from 12.5 to
    // 15.5.
    for (float x = 14; x < 32; x += 4) f.Line({x, 12.5f}, {x, 15.5f}, 0.8f, Hex(0x3A5A1E));
    f.Flat(false);
    Eyes(f, 22, 18, 5, 2.4f, false);
    f.Flat().Line({17, 23}, {27, 23}, 1.2f, kMouth).Flat(false);
    f.Flat().Mirror().Line({9, 9}, {12, 6}, 1, Hex(0xB07A30)).Mirror(false).Flat(false);
}

// ---- the fights' pieces ----

void BunnyBody(Figure& f) {
    f.Mirror().Ellipse(6, 21.5f, 4.5f, 2.2f, Hex(0xF0D8DE)).Mirror(false);
    f.Ellipse(12, 13, 10.5f, 10, Hex(0xF4F4F4));
    f.Flat().Ellipse(12, 15, 5.5f, 6, Hex(0xFFFFFF)).Flat(false);
    f.Mirror().Ellipse(4, 11, 2.2f, 3.5f, Hex(0xF4F4F4)).Mirror(false);
}

// Both faces share the head, cheeks and mouth and have the same 17 by 15 size, so one can take the
// other's place without a shift. Only the eyes differ.
void BunnyHead(Figure& f, bool dead) {
    f.Ellipse(8.5f, 7.5f, 8, 7, Hex(0xFAFAFA));
    f.Flat();
    if (dead) {
        // Each cross is centred on (5, 6) or (12, 6), in the same columns as the middles of the
        // living eyes.
        for (float x : {5.0f, 12.0f}) f.Line({x - 1.5f, 4.5f}, {x + 1.5f, 7.5f}, 1, kPupil).Line({x + 1.5f, 4.5f}, {x - 1.5f, 7.5f}, 1, kPupil);
    } else {
        f.Box(4, 4, 2, 3, Hex(0xC02040)).Box(11, 4, 2, 3, Hex(0xC02040));
    }
    f.Mirror().Circle(3, 10, 1.3f, Hex(0xF4B8C4)).Mirror(false);
    f.Line({7, 12}, {10, 12}, 1, kMouth);
    f.Flat(false);
}

void BunnyEar(Figure& f) {
    f.Ellipse(3, 7, 2.5f, 6.5f, Hex(0xF4F4F4));
    f.Flat().Ellipse(3, 7.5f, 1, 4.5f, Hex(0xF2B8C8)).Flat(false);
}

void Nose(Figure& f) { f.Ellipse(2, 1.5f, 2, 1.5f, Hex(0xF08AA0)); }

void TopHat(Figure& f) {
    f.Box(0.5f, 7, 13, 2.5f, Hex(0x1A1A20), 1);
    f.Box(3, 0.5f, 8, 7.5f, Hex(0x1A1A20), 1);
    f.Flat().Box(3, 5, 8, 1.6f, Hex(0xB02030)).Flat(false);
}

void Crown(Figure& f) {
    f.Poly({{1, 6.5f}, {13, 6.5f}, {13, 0.5f}, {10, 3}, {7, 0.5f}, {4, 3}, {1, 0.5f}}, Hex(0xF2C232));
    f.Flat().Pixel(7, 4, Hex(0xD02040)).Pixel(3, 4, Hex(0x3080E0)).Pixel(11, 4, Hex(0x30C060)).Flat(false);
}

void Beanie(Figure& f) {
    f.Ellipse(7.5f, 5, 7, 5, Hex(0xD8404A));
    f.Flat().Box(0.5f, 3.5f, 14, 2.5f, Hex(0xF4F0E6)).Flat(false);
    f.Circle(7.5f, 1.2f, 1.5f, Hex(0xF4F0E6));
}

// Six petals: two mirrored pairs and two on the centre line, 3.5 of 7. The centre goes on last to
// cover the place where they meet.
void Flower(Figure& f, Color petals) {
    f.Mirror().Circle(2.2f, 2.4f, 1.7f, petals).Circle(2.2f, 4.6f, 1.7f, petals).Mirror(false);
    f.Circle(3.5f, 1.5f, 1.7f, petals).Circle(3.5f, 5.5f, 1.7f, petals);
    f.Flat().Circle(3.5f, 3.5f, 1.2f, Hex(0xF2C232)).Flat(false);
}

void Hologram(Figure& f) {
    const Color glow = Hex(0x9AD8FF);
    f.Flat();
    // Follows the outline of the Bunny picture in the boss table, with the same canvas and nearly
    // the same ellipses. If the bunny's shape changes, this one has to be changed by hand.
    f.Ellipse(14, 31, 12, 10, glow).Ellipse(14, 17, 9, 8, glow);
    f.Mirror().Ellipse(9, 6, 2.5f, 6, glow).Mirror(false);
    // Brightens every third row, from 1 to 40, but only where something is painted, so the lines
    // stop at the outline. The limits 42 and 28 repeat the size in the parts table and must follow
    // it.
    for (int y = 1; y < 42; y += 3)
        for (int x = 0; x < 28; ++x)
            if (f.bitmap().Get(x, y).a > 0) f.Pixel(x, y, Hex(0xD8F2FF));
    f.Flat(false);
}

void WitchTarget(Figure& f) {
    f.Circle(9, 9, 8, Hex(0xECECEC));
    f.Flat().Circle(9, 9, 5, Hex(0xFFFFFF)).Circle(6.5f, 6.5f, 1.8f, Hex(0xFFFFFF)).Flat(false);
    f.Flat().Line({3, 12}, {6, 15}, 1, Hex(0xC8C8C8)).Flat(false);
}

void WitchWall(Figure& f, bool floor) {
    // The size is read from the canvas, so one painter serves both the 8 by 96 wall and the 118 by
    // 7 floor.
    const float w = static_cast<float>(f.width()), h = static_cast<float>(f.height());
    // Pale stone, drawn in the biome wall's colour.
    f.Box(0, 0, w, h, Hex(0xF0ECE8));
    f.Flat();
    // Mortar between the stones, every other course offset.
    const float course = floor ? 7 : 8, stone = floor ? 10 : 8;
    // The row counter is a float because it shares the declaration with y, hence the cast before
    // the remainder. The wall gets twelve courses of 8; the floor is 7 high and gets a single one.
    for (float y = 0, row = 0; y < h; y += course, ++row) {
        f.Line({0, y}, {w, y}, 0.8f, Hex(0x9A9090));
        // Odd courses begin half a stone in. On the wall, with stones of 8, the joint is at 0 in
        // one course and at 4 in the next.
        for (float x = (static_cast<int>(row) % 2) * stone / 2; x < w; x += stone) f.Line({x, y}, {x, y + course}, 0.8f, Hex(0x9A9090));
    }
    f.Flat(false);
}

void Steak(Figure& f) {
    f.Ellipse(7, 7.5f, 6.5f, 5.5f, Hex(0xF4E6D0));
    f.Ellipse(7, 7.5f, 5.2f, 4.3f, Hex(0xB02A28));
    f.Flat().Line({4, 6}, {9, 9}, 0.8f, Hex(0xD85A50)).Flat(false);
    f.Circle(11.5f, 3.5f, 1.8f, Hex(0xF8F4EA));
}

void Sausage(Figure& f) {
    f.Line({3, 10}, {11, 4}, 5, Hex(0xC8604A));
    f.Flat().Line({4, 8}, {9, 4.5f}, 1, Hex(0xE8988A)).Pixel(1, 12, Hex(0x8A3A2A)).Pixel(13, 2, Hex(0x8A3A2A)).Flat(false);
}

void Biscuit(Figure& f) {
    f.Line({3.5f, 7}, {10.5f, 7}, 3.5f, Hex(0xD8AC68));
    f.Mirror().Circle(2.5f, 5, 2.2f, Hex(0xD8AC68)).Circle(2.5f, 9, 2.2f, Hex(0xD8AC68)).Mirror(false);
    f.Flat().Pixel(6, 7, Hex(0xA87A40)).Pixel(8, 7, Hex(0xA87A40)).Flat(false);
}

void Chocolate(Figure& f) {
    f.Box(2, 1, 10, 12, Hex(0x5A321C), 1);
    f.Flat();
    for (float y : {5.0f, 9.0f}) f.Line({2, y}, {12, y}, 0.8f, Hex(0x3A1E10));
    f.Line({7, 1}, {7, 13}, 0.8f, Hex(0x3A1E10));
    // Comes after the grooves to cover the end of the upright one, which runs on down to 13 under
    // the foil.
    f.Box(2, 9.5f, 10, 3.5f, Hex(0xC8C8D8));  // its foil
    f.Flat(false);
}

void Card(Figure& f) {
    f.Box(0.5f, 0.5f, 23, 23, Hex(0xF7F5EA), 2);
    // The second box is one pixel smaller on each side and in the card's own colour, so what
    // remains of the first is a thin frame.
    f.Flat().Box(2, 2, 20, 20, Hex(0xEFECDD), 1).Box(3, 3, 18, 18, Hex(0xF7F5EA), 1).Flat(false);
    f.Poly({{18, 23.5f}, {23.5f, 18}, {23.5f, 23.5f}}, Hex(0xD8D4C4));
}

void Pencil(Figure& f) {
    f.Box(5, 1, 26, 4, Hex(0xF2C232));
    f.Poly({{31, 1}, {31, 5}, {35.5f, 3}}, Hex(0xF0D8B0));
    f.Box(1, 1, 4, 4, Hex(0xF0A0A8), 1);
    f.Flat().Line({6, 3}, {30, 3}, 0.6f, Hex(0xD8A020)).Pixel(35, 3, Hex(0x3A3030)).Flat(false);
}

// A hit heart differs only in its two colours, so the shape and size stay the same when one
// picture replaces the other.
void QpidArrowHeart(Figure& f, bool struck) {
    f.Heart(7, 7.5f, 13, Hex(struck ? 0xFFF0A0 : 0xE0304A));
    f.Flat().Circle(4.5f, 5, 1.3f, Hex(struck ? 0xFFFFFF : 0xF48A9A)).Flat(false);
}

void Drop(Figure& f) {
    f.Circle(7, 7.5f, 6, Hex(0x3AA8E0));
    f.Poly({{3, 4}, {7, -1}, {11, 4}}, Hex(0x3AA8E0));
    f.Flat().Line({4, 9}, {8, 11}, 1, Hex(0xE8F6FF)).Circle(5, 5.5f, 1.2f, Hex(0xE8F6FF)).Flat(false);
}

void Holder(Figure& f) {
    f.Circle(4.5f, 4.5f, 4, Hex(0xF2C94C));
    f.Flat().Circle(4.5f, 4.5f, 2, Hex(0xC8962A)).Pixel(4, 4, Hex(0xFFF4C0)).Flat(false);
}

void NeedleArm(Figure& f) { f.Box(1, 0, 2, 16, Hex(0xD8D8E0)); }
void NeedlePoint(Figure& f) { f.Circle(2, 2, 1.8f, Hex(0xF4F4FA)); }
void Spindle(Figure& f) { f.Circle(3, 3, 2.6f, Hex(0x8A8A94)); }

// Both moles share body and size; the special one has golden fur and a crown. The crown comes
// last, as its base at 2.5 lies over the top of the head at 2.
void Mole(Figure& f, bool special) {
    const Color fur = Hex(special ? 0xE8B830 : 0x6A5248);
    f.Ellipse(7, 8, 6, 6, fur);
    f.Mirror().Ellipse(2, 11, 2, 1.5f, Hex(0xF2A0A8)).Mirror(false);
    f.Ellipse(7, 9.5f, 2.4f, 1.8f, Hex(0xF2A0A8));
    f.Flat().Pixel(7, 8, Hex(0xC05070)).Mirror().Pixel(5, 5, kPupil).Mirror(false).Flat(false);
    if (special) f.Flat().Poly({{4, 2.5f}, {10, 2.5f}, {10, 0}, {8.5f, 1.2f}, {7, 0}, {5.5f, 1.2f}, {4, 0}}, Hex(0xF8F0A0)).Flat(false);
}

void Mound(Figure& f) {
    f.Ellipse(10, 3, 9.5f, 2.2f, Hex(0x6B4A2E));
    f.Flat().Ellipse(10, 2.5f, 5, 1.2f, Hex(0x2A1A10)).Flat(false);
}

void Pie(Figure& f) {
    f.Poly({{1, 5}, {13, 5}, {11.5f, 8.5f}, {2.5f, 8.5f}}, Hex(0x9AA0A8));
    f.Ellipse(7, 4.5f, 6.5f, 3.5f, Hex(0xE0A850));
    f.Flat().Line({4, 4}, {6, 3}, 0.8f, Hex(0xA8742A)).Line({8, 3}, {10, 4}, 0.8f, Hex(0xA8742A)).Flat(false);
}

// Has the same canvas and outer box as Lid, so the lid covers it exactly when both are put at the
// same spot and scale. Change the two sizes together.
void HidingPlace(Figure& f) {
    f.Box(0.5f, 0.5f, 23, 17, Hex(0x4A3220), 1);
    f.Flat().Box(2.5f, 2.5f, 19, 13, Hex(0x2A1A10)).Flat(false);
}

void Lid(Figure& f) {
    f.Box(0.5f, 0.5f, 23, 17, Hex(0x8A5E34), 1);
    f.Flat();
    for (float y : {6.0f, 12.0f}) f.Line({1, y}, {23, y}, 0.8f, Hex(0x5A3A1E));
    f.Line({2, 16}, {22, 2}, 1.4f, Hex(0x6A4424));
    // Mirrored, these two nails become four, one near each corner; rows 2 and 15 are equally far
    // from the edges of an 18-row canvas.
    f.Mirror().Pixel(2, 2, Hex(0xC8C8D0)).Pixel(2, 15, Hex(0xC8C8D0)).Mirror(false);
    f.Flat(false);
}

void Burst(Figure& f) {
    f.Flat();
    // Two four-pointed stars laid over each other in the same white, so they merge into one with
    // eight points: long ones along the axes and shorter ones between them.
    f.Poly({{8, 0}, {10, 6}, {16, 8}, {10, 10}, {8, 16}, {6, 10}, {0, 8}, {6, 6}}, Hex(0xFFFFFF));
    f.Poly({{3, 3}, {8, 6}, {13, 3}, {10, 8}, {13, 13}, {8, 10}, {3, 13}, {6, 8}}, Hex(0xFFFFFF));
    f.Flat(false);
}

// ---- the table ----

using Painter = void (*)(Figure&);

// Size and painter belong together: the painters use fixed coordinates, so a new width or height
// alone does not scale the drawing but leaves it off centre or cut.
struct BossPicture {
    BossType boss;
    int width, height;
    // A plain function pointer with a single parameter. Painters that take a flag or a colour are
    // therefore wrapped in lambdas in the tables, and those lambdas cannot capture anything.
    Painter paint;
};

// A boss type without an entry here has no picture and no portrait, and Paint returns null for it.
// List each type once: PictureOf stops at the first match, while Paths would list the repeated one
// twice.
constexpr BossPicture kBosses[] = {
    {BossType::Bunny, 28, 42, [](Figure& f) {
         f.Mirror().Ellipse(9, 6, 2.6f, 6, Hex(0xF4F4F4)).Mirror(false);
         f.Flat().Mirror().Ellipse(9, 6.5f, 1, 4, Hex(0xF2B8C8)).Mirror(false).Flat(false);
         f.Ellipse(14, 31, 12, 10, Hex(0xF4F4F4));
         f.Ellipse(14, 17, 9, 8, Hex(0xFAFAFA));
         f.Flat().Box(9, 14, 2, 3, Hex(0xC02040)).Box(17, 14, 2, 3, Hex(0xC02040)).Ellipse(14, 19, 1.5f, 1, Hex(0xF08AA0)).Flat(false);
     }},
    {BossType::Witch, 26, 34, [](Figure& f) { Witch(f, false); }},
    {BossType::Meatloaf, 52, 36, [](Figure& f) { Meatloaf(f, false); }},
    {BossType::Riptide, 48, 40, [](Figure& f) { RipTide(f, false); }},
    {BossType::QPID, 36, 36, Qpid},
    {BossType::BoleMole, 44, 32, BoleMole},
    {BossType::GORG, 40, 26, Gorg},
    {BossType::Radiv, 40, 44, Radiv},
    {BossType::Paper, 32, 48, Paper},
    {BossType::Chronos, 44, 44, Chronos},
    {BossType::Sono, 40, 48, Sono},
    {BossType::BdayMeatloaf, 52, 36, [](Figure& f) { Meatloaf(f, true); }},
    {BossType::SpookyWitch, 26, 34, [](Figure& f) { Witch(f, true); }},
    {BossType::FrankPie, 44, 36, FrankPie},
    {BossType::QPIDHeart, 36, 36, QpidHeart},
    {BossType::RipTideLucky, 48, 40, [](Figure& f) { RipTide(f, true); }},
};

struct PartPicture {
    const char* path;  // after the folder: "<boss>/<part>"
    int width, height;
    Painter paint;
};

// The path must match the requested text exactly, capitals included, as in "GORG/Arms". "Burst"
// belongs to no boss and has no slash, so PartPath cannot build its path; it is asked for as the
// folder plus the bare name.
constexpr PartPicture kParts[] = {
    {"Witch/Target", 18, 18, WitchTarget},
    {"Witch/Wall", 8, 96, [](Figure& f) { WitchWall(f, false); }},
    {"Witch/Floor", 118, 7, [](Figure& f) { WitchWall(f, true); }},
    {"Bunny/Body", 24, 24, BunnyBody},
    {"Bunny/Head", 17, 15, [](Figure& f) { BunnyHead(f, false); }},
    {"Bunny/DeathFace", 17, 15, [](Figure& f) { BunnyHead(f, true); }},
    {"Bunny/Ear", 6, 14, BunnyEar},
    {"Bunny/Nose", 4, 3, Nose},
    {"Bunny/TopHat", 14, 10, TopHat},
    {"Bunny/Crown", 14, 7, Crown},
    {"Bunny/Beanie", 15, 6, Beanie},
    {"Bunny/Daisy", 7, 7, [](Figure& f) { Flower(f, Hex(0xFAFAF0)); }},
    {"Bunny/Rose", 7, 7, [](Figure& f) { Flower(f, Hex(0xE02848)); }},
    {"Bunny/Violet", 7, 7, [](Figure& f) { Flower(f, Hex(0x8A4AD8)); }},
    {"Bunny/Hologram", 28, 42, Hologram},
    {"GORG/Arms", 56, 7, GorgArms},
    {"GORG/Creep", 14, 14, GorgCreep},
    {"GORG/KillWall", 112, 5, KillWall},
    {"Radiv/Steak", 14, 14, Steak},
    {"Radiv/Sausage", 14, 14, Sausage},
    {"Radiv/Biscuit", 14, 14, Biscuit},
    {"Radiv/Chocolate", 14, 14, Chocolate},
    {"Paper/Card", 24, 24, Card},
    {"Paper/Pencil", 36, 6, Pencil},
    {"QPID/Heart", 14, 14, [](Figure& f) { QpidArrowHeart(f, false); }},
    {"QPID/HeartStruck", 14, 14, [](Figure& f) { QpidArrowHeart(f, true); }},
    {"Riptide/Drop", 14, 14, Drop},
    {"Sono/Record", 36, 36, Record},
    {"Sono/Holder", 9, 9, Holder},
    {"Sono/NeedleArm", 4, 16, NeedleArm},
    {"Sono/NeedlePoint", 4, 4, NeedlePoint},
    {"Sono/Spindle", 6, 6, Spindle},
    {"BoleMole/Mole", 14, 14, [](Figure& f) { Mole(f, false); }},
    {"BoleMole/SpecialMole", 14, 14, [](Figure& f) { Mole(f, true); }},
    {"BoleMole/Mound", 20, 5, Mound},
    {"FrankPie/Pie", 14, 9, Pie},
    {"FrankPie/HidingPlace", 24, 18, HidingPlace},
    {"FrankPie/Lid", 24, 18, Lid},
    {"Burst", 16, 16, Burst},
};

// Compares with the enumerator's name, so renaming a BossType value also changes the path of its
// picture. The pointer leads into the static table and stays valid; it is null when no entry
// matches.
const BossPicture* PictureOf(std::string_view name) {
    for (const BossPicture& p : kBosses)
        if (engine::EnumName(p.boss) == name) return &p;
    return nullptr;
}

// Paints afresh on every call and keeps nothing, so two calls with the same arguments draw the
// picture twice.
std::shared_ptr<engine::Texture2D> PaintFigure(int width, int height, Painter paint) {
    Figure f(width, height);
    paint(f);
    return f.Paint();
}

// The boss centred on a square a pixel wider than its longer side, outlined there.
std::shared_ptr<engine::Texture2D> PaintPortrait(const BossPicture& p) {
    Figure f(p.width, p.height);
    p.paint(f);
    // The extra 2 leaves one free pixel on every side for the outline. The 26 by 34 witch gets a
    // square of 36 and sits at (5, 1); the 52 by 36 meatloaf gets 54 and sits at (1, 9). Even
    // sizes centre exactly, while an odd difference would be rounded down.
    const int side = std::max(p.width, p.height) + 2;
    engine::art::Bitmap square(side, side);
    square.Over(f.bitmap(), (side - p.width) / 2, (side - p.height) / 2);
    // Has to come after the picture is copied in, because the outline follows what is already on
    // the square, and before the texture is made from it.
    square.Outline(engine::art::kOutlineInk);
    return square.ToTexture(engine::FilterMode::Point);
}

std::shared_ptr<engine::Texture2D> Paint(const std::string& rest) {
    constexpr std::string_view kPortraits = "Portraits/";
    // The prefix is tested first and decides the matter: an unknown name after it gives null and
    // is not looked up among the parts. "Portraits/Witch" gives the portrait, "Witch" the full
    // picture and "Witch/Wall" a part.
    if (rest.starts_with(kPortraits)) {
        const BossPicture* p = PictureOf(std::string_view(rest).substr(kPortraits.size()));
        return p ? PaintPortrait(*p) : nullptr;
    }
    if (const BossPicture* p = PictureOf(rest)) return PaintFigure(p->width, p->height, p->paint);
    // The name is written out here, whereas Paths uses kGlow, so the two have to be changed
    // together.
    if (rest == "Glow") return engine::art::PaintGlow();
    for (const PartPicture& p : kParts)
        if (rest == p.path) return PaintFigure(p.width, p.height, p.paint);
    return nullptr;
}

} // namespace boss_pictures
} // namespace

// Does not check the table: a type without a picture still gets a path, and the gap shows only
// when Paint returns null.
std::string BossArt::PicturePath(BossType boss) { return kFolder + std::string(engine::EnumName(boss)); }

// The middle piece must stay the same as kPortraits in Paint, or portraits will no longer be
// found.
std::string BossArt::PortraitPath(BossType boss) { return kFolder + std::string("Portraits/") + std::string(engine::EnumName(boss)); }

// Both pointers must be non-null, since they are turned into or joined to a std::string. The
// result matches a part only if boss and part are spelled as in kParts.
std::string BossArt::PartPath(const char* boss, const char* part) { return kFolder + std::string(boss) + "/" + part; }

// Built from the same tables that Paint searches, so a new entry is listed without a change here.
// The 16 bosses give two paths each, and with 39 parts and the glow that makes 72.
std::vector<std::string> BossArt::Paths() {
    std::vector<std::string> paths;
    for (const auto& p : boss_pictures::kBosses) {
        paths.push_back(PicturePath(p.boss));
        paths.push_back(PortraitPath(p.boss));
    }
    for (const auto& p : boss_pictures::kParts) paths.push_back(kFolder + std::string(p.path));
    paths.push_back(kGlow);
    return paths;
}

// Uses the same folder that the path builders put in front, which is why the names Paint compares
// start after it.
void BossArt::Register() { engine::art::GeneratedArt::Register(kFolder, boss_pictures::Paint); }
