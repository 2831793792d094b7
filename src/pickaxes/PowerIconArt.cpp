/*
 * Turns a power icon's name into a 64-pixel badge without any image files. Register copies the
 * catalogue's icon names into a shared set and hands the art generator a callback; for a requested
 * path the callback splits off the outline suffix, looks the name up in the set and passes it to
 * Paint. Paint takes colour and emblem from a hash of the name, so a name gives the same picture
 * on every run, and a short word table overrides that choice for names that say what they show.
 * Register has to run first: with an empty set the callback answers every request with null.
 */
#include "pickaxes/PowerIconArt.h"

#include <cmath>
#include <set>
#include <string_view>
#include <vector>

#include "engine/Texture.h"
#include "engine/art/Bitmap.h"
#include "engine/art/GeneratedArt.h"
#include "pickaxes/PickaxeController.h"

namespace {

using engine::Color;
using engine::Vector2;
using engine::art::Bitmap;

enum class Emblem { Star, Bolt, Drop, Diamond, Cross, Triangle };
// The hash picks an emblem by its index here, so reordering or inserting entries changes the
// picture of icons that match no word below.
constexpr Emblem kEmblems[] = {Emblem::Star, Emblem::Bolt, Emblem::Drop, Emblem::Diamond, Emblem::Cross, Emblem::Triangle};

// Unit directions of a five-pointed star's points and notches, from the top, clockwise (painters
// use no trigonometry, so their pixels are the same on every machine).
constexpr Vector2 kStar[10] = {{0.0f, -1.0f},      {0.5878f, -0.8090f}, {0.9511f, -0.3090f}, {0.9511f, 0.3090f},
                               {0.5878f, 0.8090f}, {0.0f, 1.0f},        {-0.5878f, 0.8090f}, {-0.9511f, 0.3090f},
                               {-0.9511f, -0.3090f}, {-0.5878f, -0.8090f}};

// Icons whose name says what they show; the others take an emblem and a colour from a hash.
struct NamedIcon {
    // Matched anywhere in the icon's name, not only at its start.
    const char* word;
    Emblem emblem;
    uint32_t rgb;
};
// The first matching row wins, so the order matters: a name holding both "fire" and "star" gets
// the drop, as "fire" stands earlier.
constexpr NamedIcon kNamedIcons[] = {
    {"fire", Emblem::Drop, 0xE8541C},      {"molten", Emblem::Drop, 0xD8401A},   {"candle", Emblem::Drop, 0xF0A030},
    {"lightning", Emblem::Bolt, 0xF5D33A}, {"strikes", Emblem::Bolt, 0xC8C0F0},  {"laser", Emblem::Bolt, 0xFF3A3A},
    {"star", Emblem::Star, 0xF5C93A},      {"solar", Emblem::Star, 0xF5A93A},    {"divine", Emblem::Star, 0xF8E8A0},
    {"heart", Emblem::Diamond, 0xE8487A},  {"clover", Emblem::Cross, 0x3FA34D},  {"leaf", Emblem::Drop, 0x6AB03A},
    {"wave", Emblem::Drop, 0x2E8AD8},      {"acid", Emblem::Drop, 0x9AE02A},     {"biohaz", Emblem::Triangle, 0x7AF03A},
};

std::vector<Vector2> Points(std::initializer_list<Vector2> points) { return points; }

// Coordinates are pixels of the 64 by 64 badge with y growing downwards, so they would not follow
// a change of kSize.
void PaintEmblem(Bitmap& b, Emblem emblem, Color ink) {
    switch (emblem) {
        case Emblem::Star: {
            std::vector<Vector2> star;
            for (int i = 0; i < 10; ++i) {
                // Even entries are points, odd ones notches: i = 0 lands at (32, 15), i = 5 at
                // (32, 40.5). The centre sits at y 33 because the lower points reach down only
                // about 14.6 pixels against 18 upwards.
                const float r = i % 2 == 0 ? 18.0f : 7.5f;
                star.push_back({32.0f + kStar[i].x * r, 33.0f + kStar[i].y * r});
            }
            b.FillPolygon(star, ink, true);
            break;
        }
        case Emblem::Bolt:
            b.FillPolygon(Points({{38, 10}, {20, 36}, {31, 36}, {26, 54}, {44, 27}, {33, 27}, {40, 10}}), ink, true);
            break;
        case Emblem::Drop:
            // The triangle's base at y 34 lies just inside the circle drawn next, so the two
            // shapes join into one drop without a step.
            b.FillPolygon(Points({{32, 11}, {21, 34}, {43, 34}}), ink, true);
            b.FillCircle(32, 38, 12, ink, true);
            break;
        case Emblem::Diamond:
            b.FillPolygon(Points({{32, 12}, {47, 32}, {32, 52}, {17, 32}}), ink, true);
            break;
        case Emblem::Cross:
            b.FillRoundRect({26, 13, 12, 38}, 3, ink, true);
            b.FillRoundRect({13, 26, 38, 12}, 3, ink, true);
            break;
        case Emblem::Triangle:
            b.FillPolygon(Points({{32, 12}, {51, 48}, {13, 48}}), ink, true);
            break;
    }
}

std::set<std::string>& Known() {
    static std::set<std::string> names;  // filled once by Register, read by the painter
    return names;
}

} // namespace

std::shared_ptr<engine::Texture2D> PowerIconArt::Paint(const std::string& icon, bool outline) {
    const uint32_t h = engine::art::HashName(icon.data(), icon.size());
    // Hue and emblem use different bits of the hash, so they vary apart. With h = 5000 the hue is
    // 5000 % 360 = 320 and the emblem index (5000 >> 11) % 6 = 2, the drop.
    Color badge = engine::art::FromHsv(static_cast<float>(h % 360u), 0.6f + engine::art::Hash01(h, 1) * 0.25f, 0.85f);
    Emblem emblem = kEmblems[(h >> 11) % std::size(kEmblems)];
    for (const NamedIcon& named : kNamedIcons)
        if (icon.find(named.word) != std::string::npos) {
            emblem = named.emblem;
            // Icons of one kind differ in shade ("fire" and "bluefire").
            badge = engine::art::Mix(engine::art::FromHex(named.rgb), badge, 0.3f);
            break;
        }
    const Color dark = engine::art::Shade(badge, 0.35f);
    Bitmap b(kSize, kSize);
    if (outline) {
        // The badge's rim as a white ring.
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                // Distances run from pixel centres, hence the half. In the row y = 32 the pixels x
                // = 58 to 60 fall in the ring, the same 26 to 29 band that the filled badge leaves
                // as its rim.
                const float dx = static_cast<float>(x) + 0.5f - 32.0f, dy = static_cast<float>(y) + 0.5f - 32.0f;
                const float d = std::sqrt(dx * dx + dy * dy);
                if (d >= 26.0f && d <= 29.0f) b.Set(x, y, Color::White());
            }
    } else {
        // The smaller disc goes over the larger one and leaves a dark rim three pixels wide; the
        // bevel comes before the emblem, so the emblem stays flat.
        b.FillCircle(32, 32, 29, dark, true);
        b.FillCircle(32, 32, 26, badge, true);
        b.Bevel(3, 0.25f, 0.3f);
    }
    PaintEmblem(b, emblem, outline ? Color::White() : engine::art::Mix(Color::White(), badge, 0.15f));
    b.Outline(outline ? Color{0.1f, 0.1f, 0.12f, 1} : dark);
    return b.ToTexture(engine::FilterMode::Bilinear);
}

void PowerIconArt::Register() {
    auto& known = Known();
    // Cleared first, so registering again replaces the names instead of adding to them.
    known.clear();
    for (const auto& entry : PickaxeController::pLevels()) known.insert(entry->powIconPath);
    engine::art::GeneratedArt::Register(PickaxeController::powIconImgPath, [](const std::string& rest) {
        constexpr std::string_view kOutline = "_outline";
        // The strict size test keeps the subtraction from wrapping on short names and leaves a
        // bare "_outline" whole. "fire_outline" has 12 characters against 8, so the last 8 are
        // compared and "fire" remains.
        const bool outline = rest.size() > kOutline.size() && rest.compare(rest.size() - kOutline.size(), kOutline.size(), kOutline) == 0;
        const std::string icon = outline ? rest.substr(0, rest.size() - kOutline.size()) : rest;
        return Known().count(icon) ? Paint(icon, outline) : nullptr;
    });
}
