/*
 * Paints pictures on request from a name alone. Register ties each folder to a painter, which
 * reads the rest of the path, draws from the back layer to the front on a fresh bitmap, and
 * returns a texture, or null for a name it does not know. Medals and badges share the colour table
 * and Star; single eggs and the basket share Oval and the egg looks. Coordinates are pixels, with
 * y growing downwards.
 */
#include "events/EventArt.h"

#include <cmath>
#include <string_view>
#include <vector>

#include "engine/Enum.h"
#include "engine/Texture.h"
#include "engine/art/Bitmap.h"
#include "engine/art/GeneratedArt.h"
#include "events/EventController.h"

namespace {

using engine::art::FromHex;

// Body and trim of each event, in SpecialEvent order.
constexpr uint32_t kColours[][2] = {
    {0x808080, 0xC0C0C0},  // None
    {0xC8641E, 0xF2C94C},  // Harvest
    {0x4A90D9, 0xE8F4FF},  // Winter
    {0x6A2C91, 0xFF8A1E},  // Halloween
    {0x1E2A6A, 0xF2D24C},  // NewYear
    {0x2E9A48, 0xF2E6A0},  // Lucky
    {0xE88AC8, 0xFFF2A0},  // Easter
    {0xB0201E, 0xFFD0A0},  // BossRush
    {0x202040, 0xFF5A5A},  // Firework
    {0x8A5A2A, 0xF2B070},  // MeatloafParty
    {0xD8305A, 0xFFD0E0},  // Heart
};
// The painters index the table by the event's value, so an event added without a row stops the
// build here. Only the count is checked: rows in the wrong order would still compile and swap the
// events' colours.
static_assert(std::size(kColours) == engine::EnumCount<SpecialEvent>());

// Walks points * 2 corners around the centre, even ones on the outer radius and odd ones on the
// inner. Starting at -pi/2 puts the first tip straight up; with 5 points the corners are 36
// degrees apart and the tips 72.
std::vector<engine::Vector2> Star(float cx, float cy, float outer, float inner, int points) {
    std::vector<engine::Vector2> out;
    for (int i = 0; i < points * 2; ++i) {
        const float a = static_cast<float>(i) * 3.14159265f / static_cast<float>(points) - 1.5707963f;
        const float r = (i % 2 == 0) ? outer : inner;
        out.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return out;
}

std::shared_ptr<engine::Texture2D> PaintSeason(const std::string& rest) {
    const auto season = engine::EnumParse<SpecialEvent>(rest);
    if (!season) return nullptr;
    const auto& c = kColours[static_cast<size_t>(*season)];
    engine::art::Bitmap b(64, 64);
    // The darker disc reaches 4 pixels further out than the face painted over it, which leaves a
    // rim.
    b.FillCircle(32, 32, 30, engine::art::Shade(FromHex(c[0]), 0.6f), true);
    b.FillCircle(32, 32, 26, FromHex(c[0]), true);
    b.FillPolygon(Star(32, 32, 20, 8, 5), FromHex(c[1]), true);
    return b.ToTexture(engine::FilterMode::Bilinear);
}

// "<event><level>": the level is the number of points on the shield's star.
std::shared_ptr<engine::Texture2D> PaintBadge(const std::string& rest) {
    // Ends as the index of the first trailing digit: for "Winter12" it stops at 6, giving the name
    // "Winter" and level 12.
    size_t digits = rest.size();
    while (digits > 0 && rest[digits - 1] >= '0' && rest[digits - 1] <= '9') --digits;
    const auto season = engine::EnumParse<SpecialEvent>(std::string_view(rest).substr(0, digits));
    // One or two digits are required, which also keeps std::stoi from throwing on an empty or
    // overlong number.
    if (!season || digits == rest.size() || rest.size() - digits > 2) return nullptr;
    const int level = std::stoi(rest.substr(digits));
    const auto& c = kColours[static_cast<size_t>(*season)];
    engine::art::Bitmap b(64, 64);
    const std::vector<engine::Vector2> shield{{8, 6}, {56, 6}, {56, 34}, {32, 60}, {8, 34}};
    b.FillPolygon(shield, engine::art::Shade(FromHex(c[0]), 0.6f), true);
    const std::vector<engine::Vector2> face{{12, 10}, {52, 10}, {52, 33}, {32, 55}, {12, 33}};
    b.FillPolygon(face, FromHex(c[0]), true);
    // The level is added to three tips, so level 0 still draws a shape and level 2 gives a
    // five-pointed star.
    b.FillPolygon(Star(32, 28, 15, 6, 3 + level), FromHex(c[1]), true);
    return b.ToTexture(engine::FilterMode::Bilinear);
}

// An egg: a tall oval (a circle's polygon squeezed and pointed at the top) with two bands.
std::vector<engine::Vector2> Oval(float cx, float cy, float rx, float ry) {
    std::vector<engine::Vector2> out;
    for (int i = 0; i < 40; ++i) {
        const float a = static_cast<float>(i) * 6.2831853f / 40.0f;
        const float s = std::sin(a);
        // At s = -0.8 the cosine is 0.6 and this factor 0.8, so the half width is 0.48 rx; equally
        // far below the centre it is the full 0.6 rx.
        const float top = s < 0 ? 1.0f + 0.25f * s : 1.0f;  // narrower towards the top
        out.push_back({cx + rx * std::cos(a) * top, cy + ry * s});
    }
    return out;
}

constexpr uint32_t kEggLooks[][2] = {{0xF2A0C8, 0xFFFFFF}, {0x8AD0F2, 0xF2E64C}, {0xA6E28A, 0xE86A9A}, {0xF2C46A, 0x7A5AD8}};
constexpr uint32_t kGolden[2] = {0xE8B820, 0xFFF2A0};

// The bundle a hidden egg of the hunt stands for: three painted eggs in a woven basket, square.
std::shared_ptr<engine::Texture2D> PaintEggBundle() {
    engine::art::Bitmap b(64, 64);
    const engine::Color wicker = FromHex(0xB07A3E), dark = engine::art::Shade(wicker, 0.6f);
    for (int i = 0; i < 9; ++i) {  // the handle, an arch over the eggs
        // Nine chords follow a half ellipse from (56, 36) over the top near y = 6 to (8, 36), each
        // starting where the last one ended.
        const float a0 = 3.14159265f * static_cast<float>(i) / 9.0f, a1 = 3.14159265f * static_cast<float>(i + 1) / 9.0f;
        b.StrokeLine({32 + 24 * std::cos(a0), 36 - 30 * std::sin(a0)}, {32 + 24 * std::cos(a1), 36 - 30 * std::sin(a1)}, 3.5f,
                     dark, true);
    }
    // The middle egg is listed first so that the outer two overlap it.
    const struct {
        float x, y;
        int look;
    } eggs[] = {{32, 24, 2}, {19, 30, 0}, {45, 30, 1}};
    for (const auto& egg : eggs) {
        const uint32_t* look = kEggLooks[egg.look];
        b.FillPolygon(Oval(egg.x, egg.y, 10, 14), engine::art::Shade(FromHex(look[0]), 0.7f), true);
        b.FillPolygon(Oval(egg.x, egg.y, 9, 13), FromHex(look[0]), true);
        b.FillRoundRect({egg.x - 8, egg.y - 2, 16, 3}, 1.5f, FromHex(look[1]), true);
    }
    // Painted after the eggs to hide their lower ends, so that they seem to sit inside.
    b.FillPolygon({{4, 36}, {60, 36}, {53, 61}, {11, 61}}, dark, true);
    b.FillPolygon({{7, 38}, {57, 38}, {51, 59}, {13, 59}}, wicker, true);
    for (float y : {44.0f, 51.0f}) b.StrokeLine({8, y}, {56, y}, 1.5f, dark, true);
    for (float x = 16; x < 50; x += 8) b.StrokeLine({x, 38}, {x + (x - 32) * 0.1f, 59}, 1.5f, dark, true);
    return b.ToTexture(engine::FilterMode::Bilinear);
}

std::shared_ptr<engine::Texture2D> PaintEgg(const std::string& rest) {
    if (rest == "EggBundle") return PaintEggBundle();
    engine::art::Bitmap b(48, 64);
    const uint32_t* look = nullptr;
    // The length and digit tests keep the index within the four rows of kEggLooks; "Egg4" and
    // "Egg12" match nothing and end in null.
    if (rest == "Golden") look = kGolden;
    else if (rest.size() == 4 && rest.rfind("Egg", 0) == 0 && rest[3] >= '0' && rest[3] <= '3') look = kEggLooks[rest[3] - '0'];
    if (look) {
        b.FillPolygon(Oval(24, 34, 21, 28), engine::art::Shade(FromHex(look[0]), 0.7f), true);
        b.FillPolygon(Oval(24, 34, 19, 26), FromHex(look[0]), true);
        b.FillRoundRect({7, 28, 34, 5}, 2, FromHex(look[1]), true);
        b.FillRoundRect({9, 42, 30, 4}, 2, FromHex(look[1]), true);
    } else if (rest == "RabbitsFoot") {
        b.FillCircle(24, 40, 14, FromHex(0xE8D8C0), true);
        for (int i = 0; i < 3; ++i) b.FillCircle(12.0f + 12.0f * static_cast<float>(i), 20, 6, FromHex(0xE8D8C0), true);
    } else if (rest == "BunnyEars") {
        b.FillPolygon(Oval(14, 28, 7, 24), FromHex(0xF2F2F2), true);
        b.FillPolygon(Oval(34, 28, 7, 24), FromHex(0xF2F2F2), true);
        b.FillPolygon(Oval(14, 30, 3, 16), FromHex(0xF2A0C8), true);
        b.FillPolygon(Oval(34, 30, 3, 16), FromHex(0xF2A0C8), true);
    } else {
        return nullptr;
    }
    return b.ToTexture(engine::FilterMode::Bilinear);
}

} // namespace

void EventArt::Register() {
    engine::art::GeneratedArt::Register(kEggFolder, PaintEgg);
    engine::art::GeneratedArt::Register(EventController::kSeasonIconFolder, PaintSeason);
    engine::art::GeneratedArt::Register(kBadgeFolder, PaintBadge);
}
