#include "ui/IconArt.h"

#include <string_view>
#include <vector>

#include "abilities/Rarity.h"
#include "core/ResourceManager.h"
#include "engine/Texture.h"
#include "engine/art/Bitmap.h"
#include "engine/art/GeneratedArt.h"

namespace {

using engine::art::FromHex;
using engine::art::IconLook;
using engine::art::Pictogram;

// The usual ink and accent of each pictogram, in Pictogram order. Currencies wear their block's
// colour (runic, ender pearls, artifact dust); strength and critical wear their stat colours.
constexpr uint32_t kColours[][2] = {
    {0x6A4A1A, 0xF2C94C},  // Picks: a gold coin
    {0x7A4AE8, 0xE8DCFF},  // Runic
    {0x7A4AE8, 0xE8DCFF},  // RunicPile
    {0x9C6A35, 0xF2C94C},  // Chest
    {0xE8D8A8, 0xD03A2A},  // Map
    {0xC8CCD4, 0x5A6270},  // Settings
    {0x4CB050, 0xF2E6A0},  // Store
    {0xB07A40, 0xE8C890},  // Inventory: a block
    {0xF2B933, 0xFFF6C8},  // Gear: a miner's helmet
    {0x3A6FD8, 0xFFE04A},  // Abilities
    {0xD8DCE4, 0xFF3737},  // Strength
    {0xFF9A00, 0xFFE9A0},  // Critical
    {0x9AA0AA, 0xFFD23F},  // StarFilled
    {0x9AA0AA, 0xFFD23F},  // StarEmpty
    {0x1E8A7A, 0x9AF0E0},  // EnderPearl
    {0xD8B86A, 0xFFFFFF},  // ArtifactDust
    {0xF4F6FA, 0x3B5998},  // Friends: the social network's login
    {0xC8CCD4, 0x2A2C34},  // Lock: steel, a dark keyhole
    {0x4CD060, 0xFFFFFF},  // Tick: done
    {0xFFF2B0, 0xFFFFFF},  // Pointer: the discovery wheel's
    {0xFFF2B0, 0xC8A040},  // Hub: the discovery wheel's
    {0x3A6FD8, 0xFFFFFF},  // Video: an ad to watch
    {0xF8D040, 0xF89A20},  // Sun: its rays
    {0xF2E6B0, 0x2A3050},  // Moon: on the night's blue
};
static_assert(std::size(kColours) == engine::EnumCount<Pictogram>());

// The menu bar's buttons by the names MainScreen gives them.
struct HudButton {
    std::string_view name;
    Pictogram glyph;
};
constexpr HudButton kHudButtons[] = {
    {"Inventory", Pictogram::Inventory}, {"Store", Pictogram::Store}, {"Player", Pictogram::Gear},
    {"Chest", Pictogram::Chest},         {"Biome", Pictogram::Map},   {"Settings", Pictogram::Settings},
};
// A dark slate face, tinted toward the button's pictogram so the buttons tell apart.
const engine::Color kFace{0.17f, 0.19f, 0.25f, 1};

// The pictures the screens load by their own names.
struct NamedIcon {
    std::string_view name;
    Pictogram glyph;
};
constexpr NamedIcon kNamedIcons[] = {
    {"RunicIcon", Pictogram::Runic},          {"RunicPile", Pictogram::RunicPile}, {"str-icon", Pictogram::Strength},
    {"crit-icon", Pictogram::Critical},       {"star-filled", Pictogram::StarFilled},
    {"star-empty", Pictogram::StarEmpty},     {"fbicon", Pictogram::Friends},
};

std::shared_ptr<engine::Texture2D> PaintHud(const std::string& rest) {
    constexpr std::string_view kSelected = "Selected";
    std::string_view name = rest;
    const bool selected = name.size() > kSelected.size() && name.substr(name.size() - kSelected.size()) == kSelected;
    if (selected) name.remove_suffix(kSelected.size());
    for (const HudButton& button : kHudButtons)
        if (button.name == name) {
            const IconLook look = IconArt::LookOf(button.glyph);
            return engine::art::PaintButton(look, engine::art::Mix(kFace, look.ink, 0.22f), selected);
        }
    return nullptr;
}

// The legacy popups' button: a plain wide face with a darker lip, for the label drawn over it.
std::shared_ptr<engine::Texture2D> PaintEmptyButton() {
    constexpr float W = 192, H = 64;
    engine::art::Bitmap b(static_cast<int>(W), static_cast<int>(H));
    const engine::Color face = engine::art::Mix(kFace, FromHex(0x4A86D8), 0.55f);
    b.FillRoundRect({0, 0, W, H}, 14, engine::art::Shade(face, 0.55f), true);
    b.FillRoundRect({0, 0, W, H - 5}, 14, face, true);
    b.FillRoundRect({4, 3, W - 8, H * 0.4f}, 11, engine::art::WithAlpha(engine::Color::White(), 0.12f), true);
    return b.ToTexture(engine::FilterMode::Bilinear);
}

// The ribbon a popup's button wears while it pays a reward: a red band with forked tails folded
// behind it and a gold star, for the corner it wraps.
std::shared_ptr<engine::Texture2D> PaintBannerWrap() {
    constexpr float W = 128, H = 52;
    engine::art::Bitmap b(static_cast<int>(W), static_cast<int>(H));
    const engine::Color band = FromHex(0xD83A3A), tail = engine::art::Shade(band, 0.62f);
    b.FillPolygon({{0, 16}, {26, 16}, {26, 46}, {0, 46}, {9, 31}}, tail, true);
    b.FillPolygon({{W, 16}, {W - 26, 16}, {W - 26, 46}, {W, 46}, {W - 9, 31}}, tail, true);
    b.FillRoundRect({14, 6, W - 28, 34}, 6, band, true);
    b.FillRoundRect({18, 9, W - 36, 8}, 4, engine::art::Mix(band, engine::Color::White(), 0.35f), true);
    // Ten directions a tenth of a turn apart, the first straight up: tips and notches in turn.
    constexpr engine::Vector2 kTips[] = {{0, -1},         {0.5878f, -0.809f}, {0.9511f, -0.309f}, {0.9511f, 0.309f},
                                         {0.5878f, 0.809f}, {0, 1},           {-0.5878f, 0.809f}, {-0.9511f, 0.309f},
                                         {-0.9511f, -0.309f}, {-0.5878f, -0.809f}};
    std::vector<engine::Vector2> star;
    for (size_t i = 0; i < std::size(kTips); ++i) {
        const float r = i % 2 == 0 ? 14.0f : 6.0f;
        star.push_back({W / 2 + kTips[i].x * r, 23 + kTips[i].y * r});
    }
    b.FillPolygon(star, FromHex(0xF2C232), true);
    b.Outline(FromHex(0x2A1010));
    return b.ToTexture(engine::FilterMode::Bilinear);
}

// A legacy scroll view's thumb: a pale rounded bar, for the stretch it is drawn at.
std::shared_ptr<engine::Texture2D> PaintScrollThumb() {
    engine::art::Bitmap b(12, 48);
    b.FillRoundRect({1, 1, 10, 46}, 5, engine::art::WithAlpha(FromHex(0xD8DCE4), 0.85f), true);
    return b.ToTexture(engine::FilterMode::Bilinear);
}

std::shared_ptr<engine::Texture2D> PaintGui(const std::string& rest) {
    if (rest == "empty_button") return PaintEmptyButton();
    if (rest == IconArt::kBannerWrapName) return PaintBannerWrap();
    if (rest == IconArt::kScrollThumbName) return PaintScrollThumb();
    // The runic machine's pip while no video can be watched there.
    if (rest == IconArt::kRunicDimName)
        return engine::art::PaintIcon({Pictogram::Runic, FromHex(0x5A5D66), FromHex(0x9A9EA8)});
    for (const NamedIcon& icon : kNamedIcons)
        if (icon.name == rest) return engine::art::PaintIcon(IconArt::LookOf(icon.glyph));
    const std::string icons = IconArt::kIconFolder, frames = IconArt::kFrameFolder;
    if (rest.compare(0, icons.size(), icons) == 0)
        if (auto glyph = engine::EnumParse<Pictogram>(std::string_view(rest).substr(icons.size())))
            return engine::art::PaintIcon(IconArt::LookOf(*glyph));
    if (rest.compare(0, frames.size(), frames) == 0)
        if (auto rarity = engine::EnumParse<Rarity>(std::string_view(rest).substr(frames.size())))
            return engine::art::PaintFrame(ResourceManager::GetColorForRarity(*rarity));
    return nullptr;
}

} // namespace

IconLook IconArt::LookOf(Pictogram glyph) {
    const auto i = static_cast<size_t>(glyph);
    return {glyph, FromHex(kColours[i][0]), FromHex(kColours[i][1])};
}

std::string IconArt::IconPath(Pictogram glyph) {
    return std::string(kGuiFolder) + kIconFolder + std::string(engine::EnumName(glyph));
}

void IconArt::Register() {
    engine::art::GeneratedArt::Register(kHudFolder, PaintHud);
    engine::art::GeneratedArt::Register(kGuiFolder, PaintGui);
}
