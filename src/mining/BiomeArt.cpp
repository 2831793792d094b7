/*
 * Paints a placeholder backdrop for a biome from a row of colours and a skyline kind. Register
 * hooks a loader onto the folder; when a path is asked for, the loader takes the biome out of it,
 * LookOf turns that biome's row into the painter's look and PaintBackdrop makes the texture. The
 * path builders and the loader share the same constants, so a change to one of those changes both
 * sides together.
 */
#include "mining/BiomeArt.h"

#include "engine/Texture.h"
#include "engine/art/Bitmap.h"
#include "engine/art/GeneratedArt.h"

namespace {

using engine::art::Skyline;

// Rows are filled by position, so the field order must match the tables; the five colours share a
// type, and swapping two would still compile.
struct BiomeLook {
    uint32_t top, horizon, far, near, ground;
    Skyline skyline;
    bool stars, sun;
};

// Each biome's sky, skylines and ground, in Biomes order. The grounds are dark so that the field's
// light text reads over them.
constexpr BiomeLook kLooks[] = {
    {0x6FB8E8, 0xCDEBF5, 0x86B870, 0x4F8A3C, 0x231B12, Skyline::Hills, false, true},       // Plain
    {0xE8A860, 0xF8E0A8, 0xD9B26A, 0xB88A48, 0x3A2814, Skyline::Dunes, false, true},       // Desert
    {0x8FB8E0, 0xE4EEF8, 0x9AB0CC, 0x5A7090, 0x1A2232, Skyline::Peaks, false, false},      // Snow
    {0x121214, 0x2A2724, 0x3A3532, 0x24211E, 0x0E0D0C, Skyline::Caverns, false, false},    // Cave
    {0x2A0808, 0x7A2412, 0x5A1A12, 0x36100C, 0x140404, Skyline::Spires, false, false},     // Nether
    {0xE89858, 0xF8C898, 0xC0643A, 0x8A4426, 0x2E160C, Skyline::Mesas, false, true},       // Mesa
    {0x5AA86A, 0xB0DCA8, 0x3F7A3A, 0x22502A, 0x0E2012, Skyline::Trees, false, false},      // Jungle
    {0x5AB4E4, 0x24648E, 0x1C5674, 0x123E56, 0x08182A, Skyline::Waves, false, false},      // Ocean
    {0x04050A, 0x1A1C2A, 0x5A5A62, 0x38383E, 0x141416, Skyline::Craters, true, false},     // Moon
    {0xB8683A, 0xE4A06E, 0x9A4A2A, 0x6A2C1A, 0x240E06, Skyline::Craters, false, true},     // Mars
    {0x1E100C, 0x8A3A1A, 0x3A2420, 0x22130E, 0x0E0604, Skyline::Spires, false, false},     // Volcano
    {0x22163E, 0x8A5A9A, 0x3A2A5A, 0x22183A, 0x0E0A18, Skyline::Trees, true, false},       // TwilightForest
    {0x08050E, 0x2A1A3A, 0x3E2E52, 0x1E1428, 0x0C0812, Skyline::Pillars, true, false},     // TheEnd
    {0x6A7238, 0xB8B878, 0x5A5A3A, 0x36361F, 0x16160C, Skyline::Ruins, false, true},       // Wasteland
    {0x3E8EE0, 0xCDE6FA, 0xF4F8FC, 0xB4C4DA, 0x24324E, Skyline::Clouds, false, true},      // Sky
    {0x2E1C10, 0x5A3A20, 0x4A2E18, 0x2E1C0E, 0x140C06, Skyline::Shelves, false, false},    // RudaviduvOrav
    {0x7ACCEE, 0xD4F2FA, 0x6AC87A, 0x3A9A48, 0x12301A, Skyline::Rainbow, false, true},     // Lucky
};
// Checks the number of rows only. Their order must follow the enum by hand, since LookOf uses the
// biome's value as the row index.
static_assert(std::size(kLooks) == engine::EnumCount<Biomes>());

// The Snow in a winter event: the same peaks under a starry night, whiter.
constexpr BiomeLook kWinterSnow{0x14204A, 0x5A78B0, 0xE8EEF6, 0xB8C8DC, 0x18202E, Skyline::Peaks, true, false};

} // namespace

std::string BiomeArt::BackdropPath(Biomes biome) {
    return std::string(kFolder) + std::string(engine::EnumName(biome)) + kBackdropName;
}

std::string BiomeArt::WinterBackdropPath() { return BackdropPath(Biomes::Snow) + kWinterName; }

namespace {
// The last value is a hash of the biome's name, not of its number, so it survives a reordering of
// the enum; both Snow looks get the same one.
engine::art::BackdropLook Look(Biomes biome, const BiomeLook& l) {
    const std::string_view name = engine::EnumName(biome);
    using engine::art::FromHex;
    return {FromHex(l.top), FromHex(l.horizon), FromHex(l.far), FromHex(l.near), FromHex(l.ground), l.skyline, l.stars, l.sun,
            engine::art::HashName(name.data(), name.size())};
}
} // namespace

engine::art::BackdropLook BiomeArt::LookOf(Biomes biome) { return Look(biome, kLooks[static_cast<size_t>(biome)]); }

void BiomeArt::Register() {
    engine::art::GeneratedArt::Register(kFolder, [](const std::string& rest) -> std::shared_ptr<engine::Texture2D> {
        // Matched whole and first: this path ends in "BackdropWinter", which the suffix test below
        // would refuse.
        if (kFolder + rest == WinterBackdropPath()) return engine::art::PaintBackdrop(Look(Biomes::Snow, kWinterSnow));
        const std::string suffix = kBackdropName;
        // "Desert/Backdrop" has 15 characters and the suffix 9, which leaves "Desert". A path no
        // longer than the suffix has no biome name, and stopping there also keeps the unsigned
        // subtraction from wrapping.
        if (rest.size() <= suffix.size() || rest.compare(rest.size() - suffix.size(), suffix.size(), suffix) != 0) return nullptr;
        const auto biome = engine::EnumParse<Biomes>(std::string_view(rest).substr(0, rest.size() - suffix.size()));
        return biome ? engine::art::PaintBackdrop(LookOf(*biome)) : nullptr;
    });
}
