/*
 * Paints a small picture for each mob kind from plain shapes and hands it out by name. Register
 * ties Paint to the pictures' folder; Paint looks the rest of a path up in kMobs, runs that row's
 * painter on a fresh figure and returns the texture. Helpers draw the bodies, faces and extras
 * that several kinds share. Order matters in the painters: later shapes cover earlier ones. Flat
 * and Mirror are modes that stay on the figure until switched off, so a painter leaves both off
 * when it ends.
 */
#include "bosses/MobArt.h"

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Enum.h"
#include "engine/Texture.h"
#include "engine/art/Bitmap.h"
#include "engine/art/FigureArt.h"
#include "engine/art/GeneratedArt.h"

namespace {
namespace mob_pictures {

using engine::Color;
using engine::Vector2;
using engine::art::Figure;

// The painters write their coordinates as plain numbers for this grid, with the middle at 10, so
// changing the size alone would not scale the pictures.
constexpr int kMobArtSize = 20;

Color Hex(uint32_t rgb) { return engine::art::FromHex(rgb); }

const Color kWhite = Hex(0xF4F4F0), kDark = Hex(0x17131A), kMouthInk = Hex(0x3A1216);

// cy is the height of the pupils and apart their distance from the middle line. With cy 8.5 and
// apart 3 the white starts at (6, 7.5) and the pupil falls on pixel (7, 8), the cast dropping the
// fraction. The mouth already spans the middle, so it is drawn once, with Mirror off. Both modes
// are off on return, whatever the caller had set.
void Face(Figure& f, float cy, float apart, bool grin) {
    f.Flat().Mirror();
    f.Box(10 - apart - 1, cy - 1, 2.2f, 2.6f, kWhite).Pixel(static_cast<int>(10 - apart), static_cast<int>(cy), kDark);
    f.Mirror(false);
    if (grin) f.Line({8, cy + 3}, {12, cy + 3}, 1, kMouthInk);
    f.Flat(false);
}

// The common creep: a round body on two stubby feet, a paler belly and its face.
void Creep(Figure& f, Color body, Color belly) {
    // Feet first, so that the body covers their tops: they run from 15 to 19, while the body's
    // lowest point is at 18.
    f.Mirror().Box(5, 15, 4, 4, engine::art::Shade(body, 0.7f), 1).Mirror(false);
    f.Ellipse(10, 10.5f, 8, 7.5f, body);
    f.Flat().Ellipse(10, 13, 4.5f, 3.5f, belly).Flat(false);
    Face(f, 8.5f, 3, true);
}

// Call it after the body: the glass is a half-transparent colour laid over what is already
// painted. It spans 1 to 19 across, one pixel more on each side than the creep and the loaf, which
// both span 2 to 18.
void Helmet(Figure& f) {
    f.Flat().Ellipse(10, 9.5f, 9, 8.5f, engine::art::WithAlpha(Hex(0xBFE6FF), 0.55f));
    f.Line({4.5f, 5}, {6.5f, 3}, 1, Hex(0xFFFFFF)).Flat(false);
}

// Call it before the body. The ears reach from 0 down to 8 and the creep's top is at 3, so the
// body hides their roots.
void Ears(Figure& f, Color fur) {
    f.Mirror().Ellipse(6.5f, 4, 1.8f, 4, fur).Mirror(false);
    f.Flat().Mirror().Ellipse(6.5f, 4, 0.7f, 2.6f, Hex(0xF2B8C8)).Mirror(false).Flat(false);
}

// Three leaves: a mirrored pair and one on top. Mirror reflects about the middle of the picture,
// not about cx, so the pair meets only near cx 10. With cx 8 the leaves would land at 6.8 and
// 13.2.
void Clover(Figure& f, float cx, float cy) {
    f.Flat().Mirror().Circle(cx - 1.2f, cy, 1.3f, Hex(0x7CE06A)).Mirror(false).Circle(cx, cy - 1.2f, 1.3f, Hex(0x7CE06A)).Flat(false);
}

// The creep beneath keeps the common creep's two greens; the metal alone tells the armoured kinds
// apart.
void ArmouredCreep(Figure& f, Color metal) {
    Creep(f, Hex(0x5AAA48), Hex(0x8AD070));
    f.Ellipse(10, 5, 8, 4, metal);  // the helmet
    f.Flat().Box(5, 12, 10, 3, metal, 1).Flat(false);
    f.Flat().Pixel(7, 3, Hex(0xFFFFFF)).Flat(false);
}

// The belly is mixed from the body colour towards white, so a new toy needs one colour only. The
// key's shaft starts at 17, inside the body's edge at 18, which leaves no gap between them.
void Toy(Figure& f, Color body) {
    Creep(f, body, engine::art::Mix(body, Hex(0xFFFFFF), 0.45f));
    f.Line({17, 9}, {19.5f, 9}, 1.2f, Hex(0xB0B0B8));  // the wind-up key
    f.Flat().Box(18.5f, 6.5f, 1.5f, 5, Hex(0xD8D8E0)).Flat(false);
}

// Limbs come before the body and head, which cover their inner ends; the icing and buttons go on
// last. The astronaut kind reuses the whole figure, so a change here shows in both.
void Gingerbread(Figure& f) {
    const Color dough = Hex(0xB8743A);
    f.Mirror().Line({7, 11}, {2.5f, 9}, 3, dough).Line({8, 15}, {5.5f, 18.5f}, 3.2f, dough).Mirror(false);
    f.Box(6, 8, 8, 9, dough, 3);
    f.Circle(10, 5.5f, 4.5f, dough);
    f.Flat().Mirror().Pixel(8, 5, kDark).Mirror(false).Line({8.5f, 7.5f}, {11.5f, 7.5f}, 0.8f, Hex(0xF8F4F0));
    for (float y : {10.5f, 13.5f}) f.Circle(10, y, 0.8f, Hex(0xE02848));
    f.Mirror().Line({2, 8.5f}, {3.5f, 9.5f}, 0.7f, Hex(0xF8F4F0)).Mirror(false).Flat(false);
}

// The red top runs from 4.5 to 8.5 and overlaps the loaf, which starts at 6, so no gap shows. The
// eyes begin at 9.5, clear of it.
void MeatloafLoaf(Figure& f) {
    f.Mirror().Box(5, 15, 3, 4, Hex(0x5A2C16), 1).Mirror(false);
    f.Box(2, 6, 16, 11, Hex(0x8B4A2B), 4);
    f.Box(3, 4.5f, 14, 4, Hex(0xB02A1E), 2);
    Face(f, 10.5f, 3, true);
}

// The five points of a star and the notches between, as unit steps.
constexpr Vector2 kStarOuter[] = {{0, -1}, {0.9510565f, -0.3090170f}, {0.5877853f, 0.8090170f}, {-0.5877853f, 0.8090170f},
                                  {-0.9510565f, -0.3090170f}};
// Each notch lies clockwise right after the outer point of the same index, so taking outer k and
// then inner k walks the outline without crossing itself. Reordering one table alone would tangle
// the star.
constexpr Vector2 kStarInner[] = {{0.5877853f, -0.8090170f}, {0.9510565f, 0.3090170f}, {0, 1}, {-0.9510565f, 0.3090170f},
                                  {-0.5877853f, -0.8090170f}};

using Painter = void (*)(Figure&);
struct MobPicture {
    MobType kind;
    Painter paint;
};

// One row for each kind that has a picture; a kind without a row gets null from Paint. The lambdas
// capture nothing, which lets them turn into plain function pointers and the table stay constexpr.
constexpr MobPicture kMobs[] = {
    {MobType::Creep, [](Figure& f) { Creep(f, Hex(0x5AAA48), Hex(0x8AD070)); }},
    {MobType::CreepBunny, [](Figure& f) {
         Ears(f, Hex(0xF2EEF0));
         Creep(f, Hex(0xF2EEF0), Hex(0xFFFFFF));
     }},
    {MobType::CreepAstronaut, [](Figure& f) {
         Creep(f, Hex(0xE4E8F0), Hex(0xC8D0E0));
         Helmet(f);
     }},
    {MobType::CreepChest, [](Figure& f) {
         f.Mirror().Box(4, 15, 3, 4, Hex(0x6A4424), 1).Mirror(false);
         f.Box(2, 8, 16, 9, Hex(0x9C6A35), 1);
         f.Box(2, 3, 16, 6, Hex(0xB07A40), 3);
         // The lid reaches down to 9 and the chest begins at 8; the dark strip from 8 to 9.5
         // covers the overlap and serves as the seam.
         f.Flat().Box(2, 8, 16, 1.5f, Hex(0x2A1A10)).Mirror().Pixel(6, 8, Hex(0xFFE890)).Mirror(false);
         f.Box(9, 7, 2, 4, Hex(0xF2C232)).Mirror().Line({3, 3.5f}, {3, 16.5f}, 1, Hex(0xF2C232)).Mirror(false).Flat(false);
     }},
    {MobType::Tumbleweed, [](Figure& f) {
         f.Circle(10, 10, 8.5f, Hex(0xC89A58));
         f.Flat();
         // Six strokes, each turned further than the last: the first runs from (3, 3) to (17, 5),
         // the sixth from (15.5, 8) to (12, 15). Small whole numbers are exact in a float, so the
         // count is reliable.
         for (float k = 0; k < 6; ++k) f.Line({3 + k * 2.5f, 3 + k}, {17 - k, 5 + k * 2}, 0.8f, Hex(0x8A6230));
         f.Line({4, 14}, {16, 6}, 0.8f, Hex(0x8A6230)).Line({6, 3}, {12, 18}, 0.8f, Hex(0x8A6230)).Flat(false);
     }},
    {MobType::Guardian, [](Figure& f) {
         f.Flat().Mirror();
         // The spikes start at 3, inside the body's edge at 2.5, and are painted first so that the
         // body hides their roots.
         for (float y : {4.0f, 10.0f, 16.0f}) f.Line({3, y}, {0.5f, y - 1}, 1.2f, Hex(0xE8A050));
         f.Mirror(false).Line({10, 3}, {10, 0.5f}, 1.2f, Hex(0xE8A050)).Flat(false);
         f.Box(2.5f, 3, 15, 14, Hex(0x5AA89A), 3);
         f.Flat().Circle(10, 10, 3.5f, kWhite).Circle(10, 10, 1.6f, Hex(0xD05A30)).Flat(false);
         // One-sided, hence drawn without Mirror, and last, so it covers the middle spike on the
         // right.
         f.Poly({{17, 8}, {19.5f, 5}, {19.5f, 15}, {17, 12}}, Hex(0x3E8074));
     }},
    {MobType::Starfish, [](Figure& f) {
         std::vector<Vector2> star;
         for (int k = 0; k < 5; ++k) {
             // The unit steps are scaled here: points 9.5 from the centre (10, 10.5), notches 4.2.
             // The top point lands at (10, 1) and the first notch near (12.5, 7.1). A larger
             // second number makes a plumper star.
             star.push_back({10 + kStarOuter[k].x * 9.5f, 10.5f + kStarOuter[k].y * 9.5f});
             star.push_back({10 + kStarInner[k].x * 4.2f, 10.5f + kStarInner[k].y * 4.2f});
         }
         f.Poly(star, Hex(0xF08A6A));
         f.Flat().Mirror().Pixel(8, 9, kDark).Mirror(false).Line({9, 12}, {11, 12}, 0.8f, kMouthInk).Flat(false);
         f.Flat().Pixel(10, 4, Hex(0xF8C8B0)).Pixel(4, 8, Hex(0xF8C8B0)).Pixel(15, 8, Hex(0xF8C8B0)).Flat(false);
     }},
    {MobType::Ocelot, [](Figure& f) {
         const Color fur = Hex(0xE8B040);
         f.Mirror().Poly({{3, 8}, {4, 1}, {9, 5}}, fur).Mirror(false);
         f.Ellipse(10, 11, 8.5f, 7.5f, fur);
         f.Flat().Mirror().Box(4, 8, 2.5f, 2.2f, Hex(0x48B048)).Pixel(5, 8, kDark).Mirror(false);
         f.Pixel(10, 12, Hex(0xE07080)).Line({8, 14}, {12, 14}, 0.8f, Hex(0x6A3A20));
         f.Mirror().Pixel(4, 13, Hex(0x8A5A20)).Pixel(5, 15, Hex(0x8A5A20)).Pixel(6, 5, Hex(0x8A5A20)).Mirror(false).Flat(false);
     }},
    {MobType::Asteroid, [](Figure& f) {
         f.Poly({{4, 3}, {12, 1}, {18, 5}, {19, 12}, {14, 18}, {6, 18}, {1, 12}, {2, 6}}, Hex(0x8A8480));
         f.Flat().Circle(7, 7, 2.2f, Hex(0x66605C)).Circle(13, 12, 3, Hex(0x66605C)).Circle(6, 14, 1.5f, Hex(0x66605C));
         f.Pixel(6, 6, Hex(0xA8A29E)).Pixel(12, 11, Hex(0xA8A29E)).Flat(false);
     }},
    {MobType::GingerbreadMan, Gingerbread},
    {MobType::CreepWitch, [](Figure& f) {
         Creep(f, Hex(0x8A58A8), Hex(0xB088C8));
         f.Ellipse(10, 4.5f, 9, 1.6f, Hex(0x2A1A3A));
         f.Poly({{5.5f, 4.5f}, {14.5f, 4.5f}, {12, 0.5f}, {15, -0.5f}, {9, 0.5f}}, Hex(0x2A1A3A));
         f.Flat().Box(6, 3, 8, 1.3f, Hex(0xE0B030)).Flat(false);
     }},
    {MobType::Leaf, [](Figure& f) {
         f.Poly({{2, 17}, {3, 8}, {9, 2}, {18, 1}, {17, 10}, {11, 16}}, Hex(0xE08A28));
         f.Flat().Line({2, 18}, {15, 4}, 1, Hex(0xA85A18)).Line({7, 12}, {12, 12}, 0.8f, Hex(0xA85A18));
         f.Line({10, 9}, {9, 4}, 0.8f, Hex(0xA85A18)).Flat(false);
     }},
    {MobType::CreepTurkey, [](Figure& f) {
         // The fan goes before the creep, whose body hides its lower part. x takes exactly the
         // listed values, so comparing floats with == works: 3 and 17 get the darker colour, 7 and
         // 13 the lighter.
         for (float x : {3.0f, 7.0f, 13.0f, 17.0f}) f.Ellipse(x, 6, 2.4f, 5.5f, x == 3 || x == 17 ? Hex(0xD86A28) : Hex(0xE8B040));
         f.Ellipse(10, 5, 2.4f, 5.5f, Hex(0xC83A28));
         Creep(f, Hex(0x9A6A40), Hex(0xC89A6A));
         f.Flat().Box(9.5f, 10.5f, 1.2f, 2.5f, Hex(0xE03030)).Flat(false);
     }},
    {MobType::TurkeyMob, [](Figure& f) {
         // This bird is seen from the side, tail left and head right, so nothing in it is
         // mirrored.
         for (float y : {4.0f, 9.0f, 14.0f}) f.Ellipse(4, y, 4, 2.4f, y == 9 ? Hex(0xC83A28) : Hex(0xE8B040));
         f.Ellipse(11, 11, 7, 6, Hex(0x8A5A30));
         f.Circle(16, 6, 3, Hex(0x9A6A40));
         f.Poly({{18.5f, 5.5f}, {20, 7}, {18.5f, 7.5f}}, Hex(0xF2C232));
         f.Flat().Pixel(16, 5, kDark).Box(17.5f, 7.5f, 1.2f, 3, Hex(0xE03030)).Flat(false);
         f.Mirror(false).Line({10, 16.5f}, {9, 19}, 1, Hex(0xF2A030)).Line({13, 16.5f}, {14, 19}, 1, Hex(0xF2A030));
     }},
    {MobType::Potato, [](Figure& f) {
         f.Ellipse(10, 10.5f, 8.5f, 7, Hex(0xC8A060));
         f.Flat().Pixel(4, 9, Hex(0x8A6A30)).Pixel(15, 13, Hex(0x8A6A30)).Pixel(12, 5, Hex(0x8A6A30)).Flat(false);
         Face(f, 9, 3, true);
     }},
    {MobType::Discovery, [](Figure& f) {
         f.Poly({{10, 0.5f}, {18, 7}, {14.5f, 18}, {5.5f, 18}, {2, 7}}, Hex(0x5AC8F0));
         f.Flat().Poly({{10, 0.5f}, {13, 7}, {7, 7}}, Hex(0xB8ECFF)).Line({2, 7}, {18, 7}, 0.8f, Hex(0x2A8AB8)).Flat(false);
         Face(f, 11, 3, true);
         f.Flat().Pixel(18, 1, Hex(0xFFFFFF)).Pixel(1, 15, Hex(0xFFFFFF)).Flat(false);
     }},
    {MobType::GingerbreadAstronaut, [](Figure& f) {
         Gingerbread(f);
         // A bubble for the head alone, on the head's own centre and one pixel wider all round
         // (5.5 against 4.5); Helmet's would enclose most of the figure.
         f.Flat().Circle(10, 5.5f, 5.5f, engine::art::WithAlpha(Hex(0xBFE6FF), 0.55f)).Line({6.5f, 3}, {8, 1.5f}, 0.9f, Hex(0xFFFFFF)).Flat(false);
     }},
    {MobType::IronCreep, [](Figure& f) { ArmouredCreep(f, Hex(0xC8CCD4)); }},
    {MobType::GoldCreep, [](Figure& f) { ArmouredCreep(f, Hex(0xF2C232)); }},
    {MobType::DiamondCreep, [](Figure& f) { ArmouredCreep(f, Hex(0x6AE0F0)); }},
    {MobType::CreepQPIDMatch1, [](Figure& f) {
         Creep(f, Hex(0xE84A50), Hex(0xF29090));
         // The match kinds wear the same white heart, so the body and belly colours alone tell
         // them apart.
         f.Heart(10, 13.5f, 4, Hex(0xFFFFFF));
     }},
    {MobType::CreepQPIDMatch2, [](Figure& f) {
         Creep(f, Hex(0x4A80F0), Hex(0x90B4F8));
         f.Heart(10, 13.5f, 4, Hex(0xFFFFFF));
     }},
    {MobType::CreepQPIDMatch3, [](Figure& f) {
         Creep(f, Hex(0xF2D040), Hex(0xF8E890));
         f.Heart(10, 13.5f, 4, Hex(0xFFFFFF));
     }},
    {MobType::MeatloafCreep, MeatloafLoaf},
    {MobType::MeatloafAstronautCreep, [](Figure& f) {
         MeatloafLoaf(f);
         Helmet(f);
     }},
    {MobType::CreepToyTundra, [](Figure& f) { Toy(f, Hex(0xB8DCF8)); }},
    {MobType::CreepToyCave, [](Figure& f) { Toy(f, Hex(0x8A8A94)); }},
    {MobType::CreepToyForest, [](Figure& f) { Toy(f, Hex(0x4A9A48)); }},
    {MobType::CreepToyVolcano, [](Figure& f) { Toy(f, Hex(0xE0582A)); }},
    {MobType::CreepHeart, [](Figure& f) {
         f.Mirror().Box(6, 15, 3, 4, Hex(0xB02848), 1).Mirror(false);
         f.Heart(10, 9, 19, Hex(0xF0607A));
         Face(f, 8, 3, true);
     }},
    {MobType::CreepHeartGolden, [](Figure& f) {
         f.Mirror().Box(6, 15, 3, 4, Hex(0xB08020), 1).Mirror(false);
         f.Heart(10, 9, 19, Hex(0xF8C840));
         Face(f, 8, 3, true);
         f.Flat().Pixel(4, 4, Hex(0xFFFFFF)).Pixel(16, 2, Hex(0xFFFFFF)).Flat(false);
     }},
    {MobType::LuckyCreep, [](Figure& f) {
         Creep(f, Hex(0x3AB850), Hex(0x7ADA80));
         Clover(f, 10, 3);
     }},
};

// The first pass takes the name as it stands, the second without its "Hit" ending. For "CreepHit"
// the first finds no kind and the second finds Creep and tints it. Trying the full name first
// means that a kind whose own name ended in "Hit" would still get its plain picture.
std::shared_ptr<engine::Texture2D> Paint(const std::string& rest) {
    std::string_view name = rest;
    const bool hit = name.ends_with("Hit");
    for (int pass = 0; pass < 2; ++pass) {
        const std::string_view kind = pass == 0 ? name : name.substr(0, name.size() - (hit ? 3 : 0));
        for (const MobPicture& m : kMobs) {
            if (engine::EnumName(m.kind) != kind) continue;
            Figure f(kMobArtSize, kMobArtSize);
            m.paint(f);
            // A tap's flash: the mob bleached and warmed for a moment.
            if (pass == 1) f.Wash(Hex(0xFFE8E0), 0.55f);
            // Painted anew on each call; nothing is kept here.
            return f.Paint();
        }
        // Without the ending the second pass would only compare the same name again.
        if (!hit) break;
    }
    return nullptr;
}

} // namespace mob_pictures
} // namespace

// Paint compares against the same EnumName and the same "Hit" ending, so the two must change
// together.
std::string MobArt::PicturePath(MobType kind, bool hit) { return kFolder + std::string(engine::EnumName(kind)) + (hit ? "Hit" : ""); }

void MobArt::Register() { engine::art::GeneratedArt::Register(kFolder, mob_pictures::Paint); }
