/*
 * Registers one painter for each picture folder of the gear. A painter gets the part of the path
 * after its folder and returns a texture, or null when the name is not one it knows. Equipment and
 * glow names carry a number and are parsed here; the other folders only check the name against
 * enums and leave the drawing to ItemArt.
 */
#include "items/GearArt.h"

#include <charconv>

#include "engine/Enum.h"
#include "engine/Texture.h"
#include "engine/art/Bitmap.h"
#include "engine/art/GeneratedArt.h"
#include "items/ItemArt.h"
#include "mining/BlockArt.h"
#include "items/PPSEquipment.h"
#include "items/BossPPSItemData.h"
#include "items/PPSBiomeItems.h"
#include "items/PPSGear.h"
#include "items/SeasonalGear.h"
#include "mining/BiomeItem.h"
#include "state/Struts.h"

namespace {

using engine::art::Bitmap;

constexpr int kGearArtSize = 64;
// The highest glow number PaintGlow accepts; it keeps the strength there at 0.95 or less.
constexpr int kMaxGlow = 4;
// A tier's material: the colour of its price block's picture, or one hashed from its name where
// the blocks are not known (the gear's own tests).
engine::Color MaterialColour(BlockIndex block) {
    const std::string name(engine::EnumName(block));
    if (const auto look = BlockArt::LookFor(name)) return look->color;
    const uint32_t h = engine::art::HashName(name.data(), name.size());
    // The hash picks only the hue, in whole degrees, so a name gets the same colour on each call:
    // a hash of 725 gives hue 5. Saturation and brightness are fixed.
    return engine::art::FromHsv(static_cast<float>(h % 360u), 0.5f, 0.75f);
}

// Turns the name parser of one enum into a plain predicate, so that tests for different enums fit
// in one NameTest list.
template <engine::NamedEnum E>
bool Names(std::string_view name) { return engine::EnumParse<E>(name).has_value(); }

// "<piece><tail>": the tail's price block names the colour, so a tier reads as one material.
std::shared_ptr<engine::Texture2D> PaintEquipment(const std::string& rest) {
    for (PPSEquipment piece : engine::EnumValues<PPSEquipment>()) {
        const std::string_view name = engine::EnumName(piece);
        // Something must follow the piece's name, so a bare name is skipped. The first piece whose
        // name begins the text settles the result, as a bad tail returns null without trying later
        // pieces; no piece's name should therefore begin another's.
        if (rest.size() <= name.size() || rest.compare(0, name.size(), name) != 0) continue;
        int tail = -1;
        const char* first = rest.data() + name.size();
        const auto [end, ec] = std::from_chars(first, rest.data() + rest.size(), tail);
        // The number must run to the very end and lie in range before it reaches
        // PriceBlockForTail: "12x" stops early and "-1" parses but is negative, so both give null.
        if (ec != std::errc() || end != rest.data() + rest.size() || tail < 0 || tail > PPSGear::maxPPSTierLevel) return nullptr;
        return ItemArt::PaintEquipment(piece, MaterialColour(PPSGear::PriceBlockForTail(piece, tail)));
    }
    return nullptr;
}

// "<piece>-glow<n>": a soft white ring, stronger for the higher glow numbers.
std::shared_ptr<engine::Texture2D> PaintGlow(const std::string& rest) {
    const auto dash = rest.find("-glow");
    if (dash == std::string::npos || !Names<PPSEquipment>(std::string_view(rest).substr(0, dash))) return nullptr;
    int n = -1;
    // Skips the five characters of "-glow"; the number must fill all that is left.
    const char* first = rest.data() + dash + 5;
    const auto [end, ec] = std::from_chars(first, rest.data() + rest.size(), n);
    if (ec != std::errc() || end != rest.data() + rest.size() || n < 0 || n > kMaxGlow) return nullptr;
    Bitmap b(kGearArtSize, kGearArtSize);
    // Runs from 0.35 for glow 0 to 0.95 for glow 4. Each circle below gets a quarter of it as its
    // alpha, so 0.2375 at the most.
    const float strength = 0.35f + 0.15f * static_cast<float>(n);
    // Six circles around one centre, with radii 32, 29, 26, 23, 20 and 17.
    for (int ring = 0; ring < 6; ++ring)
        b.FillCircle(kGearArtSize / 2.0f, kGearArtSize / 2.0f, kGearArtSize / 2.0f - static_cast<float>(ring) * 3.0f,
                     engine::Color{1, 1, 1, strength * 0.25f}, true);
    return b.ToTexture(engine::FilterMode::Bilinear);
}

using NameTest = bool (*)(std::string_view);
// The first test that knows the name lets it through unchanged; null means that none did.
std::shared_ptr<engine::Texture2D> PaintNamed(const std::string& rest, std::initializer_list<NameTest> tests) {
    for (NameTest known : tests)
        if (known(rest)) return ItemArt::PaintNamed(rest);
    return nullptr;
}

// A picture name accepted by its exact spelling instead of through an enum.
bool IsLegacyRelic(std::string_view name) { return name == "legacyRelic"; }

} // namespace

void GearArt::Register() {
    using engine::art::GeneratedArt;
    GeneratedArt::Register(PPSGear::equipTexPath, PaintEquipment);
    GeneratedArt::Register(PPSGear::equipGlowTexPath, PaintGlow);
    GeneratedArt::Register(PPSBiomeItems::imgPath, [](const std::string& r) { return PaintNamed(r, {Names<BiomeItem>}); });
    // The two fixed spellings are compared before the enum tests, because they are drawn under
    // another figure's name.
    GeneratedArt::Register(SeasonalGear::seasonImgPath, [](const std::string& r) -> std::shared_ptr<engine::Texture2D> {
        // The winter's own pictures: its snowflake, and Papa Klawz in his hat.
        if (r == "snowflake") return ItemArt::PaintNamed("Snowflake");
        if (r == "PapaKlawz") return ItemArt::PaintNamed("SantaHat");
        return PaintNamed(r, {Names<SeasonalItem>, Names<SeasonalTreasure>});
    });
    GeneratedArt::Register(PPSGear::treasureTexPath, [](const std::string& r) {
        // Two enums and the relic share this folder. Only the name is passed on, so it makes no
        // difference which test accepts it.
        return PaintNamed(r, {Names<Struts::ChestTreasure>, Names<Struts::StorePowerups>, IsLegacyRelic});
    });
    GeneratedArt::Register(PPSGear::companTexPath, [](const std::string& r) { return PaintNamed(r, {Names<Struts::PPSCompanion>}); });
    GeneratedArt::Register(RareKeyItems::rareKeyImgPath, [](const std::string& r) { return PaintNamed(r, {Names<RareKey>}); });
    GeneratedArt::Register(BossPPSItemData::BASE_SPRITE_PATH, [](const std::string& r) { return PaintNamed(r, {Names<Struts::BossPPSItem>}); });
}
