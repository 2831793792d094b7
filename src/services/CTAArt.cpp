#include "services/CTAArt.h"

#include <vector>

#include "engine/Texture.h"
#include "engine/art/Bitmap.h"
#include "engine/art/GeneratedArt.h"
#include "engine/art/Pictograms.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::art::Bitmap;
using engine::art::FromHex;
using engine::art::Mix;
using engine::art::Shade;
using C = ConditionalCTA;

constexpr int kSize = engine::art::kIconSize;
const Color kInk = FromHex(0xF8F8FA);
const Color kGold = FromHex(0xF2C94C);

// Each kind's tile colour, in ConditionalCTA order: the follow prompts in their network's hue,
// the invitations green and red, the other game teal.
constexpr uint32_t kTiles[] = {0x2F9BE0, 0xC13A84, 0x3557A8, 0x6A62D8, 0xE8582A, 0x3C9A52, 0x1F9A8E, 0xC83A56};
static_assert(std::size(kTiles) == engine::EnumCount<C>());

// A bird in flight: follow us.
void Bird(Bitmap& b, Color tile) {
    b.FillPolygon({{19, 34}, {7, 24}, {11, 39}}, kInk, true);
    b.FillEllipse(30, 36, 15, 10, kInk, true);
    b.FillCircle(42, 25, 7.5f, kInk, true);
    b.FillPolygon({{48, 22}, {57, 25}, {48, 28.5f}}, kGold, true);
    b.FillPolygon({{21, 32}, {35, 29}, {27, 43}}, Shade(tile, 0.85f), true);
    b.FillCircle(44, 23.5f, 1.6f, Shade(tile, 0.5f), true);
}

// A camera: follow our pictures.
void Camera(Bitmap& b, Color tile) {
    b.FillRoundRect(Rect{22, 15, 14, 8}, 2, kInk, true);
    b.FillRoundRect(Rect{11, 20, 42, 30}, 8, kInk, true);
    b.FillCircle(32, 35, 10.5f, tile, true);
    b.FillCircle(32, 35, 6.5f, kInk, true);
    b.FillCircle(32, 35, 3, tile, true);
    b.FillCircle(46, 26, 2.2f, tile, true);
}

// A raised thumb: like us.
void Thumb(Bitmap& b, Color tile) {
    b.FillRoundRect(Rect{11, 30, 9, 22}, 2, kInk, true);
    b.FillPolygon({{23, 31}, {29, 14}, {35, 13}, {37, 20}, {35, 31}}, kInk, true);
    b.FillRoundRect(Rect{23, 29, 25, 23}, 5, kInk, true);
    for (float y : {36.0f, 41.5f, 47.0f}) b.StrokeLine({35, y}, {47, y}, 1.4f, Shade(tile, 0.9f), true);
}

// A game pad: play with us.
void Pad(Bitmap& b, Color tile) {
    b.FillCircle(18, 42, 8.5f, kInk, true);
    b.FillCircle(46, 42, 8.5f, kInk, true);
    b.FillRoundRect(Rect{9, 22, 46, 22}, 10, kInk, true);
    b.FillRoundRect(Rect{14, 31.5f, 12, 3.5f}, 1, tile, true);
    b.FillRoundRect(Rect{18.25f, 27.25f, 3.5f, 12}, 1, tile, true);
    b.FillCircle(42, 30, 2.8f, tile, true);
    b.FillCircle(48, 35.5f, 2.8f, tile, true);
}

// A speech bubble: talk with us.
void Bubble(Bitmap& b, Color tile) {
    b.FillPolygon({{20, 40}, {16, 55}, {32, 42}}, kInk, true);
    b.FillRoundRect(Rect{9, 13, 46, 31}, 11, kInk, true);
    for (float x : {21.0f, 32.0f, 43.0f}) b.FillCircle(x, 28.5f, 3.6f, tile, true);
}

// Two friends and a plus: bring your friends.
void Friends(Bitmap& b, Color tile) {
    const Color back = Mix(kInk, tile, 0.35f);
    b.FillCircle(37, 20, 7, back, true);
    b.FillPolygon({{25, 48}, {27, 36}, {32, 31}, {42, 31}, {47, 36}, {49, 48}}, back, true);
    b.FillCircle(23, 24, 8.5f, kInk, true);
    b.FillPolygon({{8, 54}, {10, 42}, {16, 36}, {30, 36}, {36, 42}, {38, 54}}, kInk, true);
    b.StrokeLine({48, 38}, {48, 54}, 4.5f, kGold, true);
    b.StrokeLine({40, 46}, {56, 46}, 4.5f, kGold, true);
}

// A play button: another game to play.
void Play(Bitmap& b, Color tile) {
    b.FillCircle(32, 32, 19, kInk, true);
    b.FillPolygon({{26, 21}, {26, 43}, {44, 32}}, tile, true);
}

// The friends' pickaxe and a heart: a pickaxe for inviting friends.
void Pickaxe(Bitmap& b, Color tile) {
    b.StrokeLine({15, 52}, {40, 23}, 5, FromHex(0x8A5A2B), true);
    b.FillPolygon({{23, 15}, {36, 12}, {49, 17}, {57, 29}, {49, 25}, {40, 21}, {29, 19}}, FromHex(0xDDE2EA), true);
    b.FillPolygon({{36, 17}, {44, 19}, {41, 26}, {33, 24}}, Shade(tile, 0.6f), true);
    // The heart, lower right.
    b.FillCircle(41.5f, 42, 5, kInk, true);
    b.FillCircle(50.5f, 42, 5, kInk, true);
    b.FillPolygon({{37, 44}, {55, 44}, {46, 54}}, kInk, true);
}

std::shared_ptr<engine::Texture2D> Paint(const std::string& rest) {
    const auto kind = engine::EnumParse<C>(rest);
    if (!kind) return nullptr;
    const Color tile = FromHex(kTiles[static_cast<size_t>(engine::EnumToInt(*kind))]);
    Bitmap b(kSize, kSize);
    // A tile lit from above with a darker lip, as the game's buttons are.
    b.FillRoundRect(Rect{2, 2, 60, 60}, 14, Shade(tile, 0.55f), true);
    b.FillRoundRect(Rect{2, 2, 60, 57}, 14, tile, true);
    b.FillRoundRect(Rect{6, 5, 52, 22}, 11, Mix(tile, Color::White(), 0.14f), true);
    switch (*kind) {
        case C::SocialTwitter: Bird(b, tile); break;
        case C::SocialInstagram: Camera(b, tile); break;
        case C::SocialFacebook: Thumb(b, tile); break;
        case C::SocialDiscord: Pad(b, tile); break;
        case C::SocialReddit: Bubble(b, tile); break;
        case C::InviteFriend: Friends(b, tile); break;
        case C::SocialRadiv: Play(b, tile); break;
        case C::InviteFriendsPickaxe: Pickaxe(b, tile); break;
    }
    b.Outline(engine::art::kOutlineInk);
    return b.ToTexture(engine::FilterMode::Bilinear);
}

} // namespace

void CTAArt::Register() { engine::art::GeneratedArt::Register(kFolder, Paint); }

std::string CTAArt::PicturePath(ConditionalCTA kind) { return kFolder + std::string(engine::EnumName(kind)); }
