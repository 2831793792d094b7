/*
 * Turns a texture path into a painted block picture. The painter registered for the prefix
 * receives the rest of the path, tries it as a crack frame, then asks LookFor to gather family,
 * colours, seed and wall place from the block's records. A path that resolves to neither gives a
 * null texture.
 */
#include "mining/BlockArt.h"

#include <charconv>

#include "engine/Resources.h"
#include "engine/Texture.h"
#include "engine/art/Bitmap.h"
#include "engine/art/GeneratedArt.h"
#include "mining/BlockCatalog.h"

namespace {

using engine::art::TileLook;
using engine::art::TilePart;

// Which piece of the block, or which frame, a wall material at this place shows.
void PlaceInWall(TileLook& look, BlockBreakType type, size_t index, size_t count) {
    switch (type) {
    case BlockBreakType::ThreeStiched:
        // Index 0 is the top, 1 the middle, and 2 or more the bottom.
        look.part = index == 0 ? TilePart::Top : (index == 1 ? TilePart::Middle : TilePart::Bottom);
        break;
    case BlockBreakType::Animated:
        look.frame = static_cast<int>(index);
        look.frames = static_cast<int>(count);
        break;
    case BlockBreakType::Alternative:
        // Each alternative is its own stone, not only a shade of the first.
        look.seed = engine::art::Hash(look.seed, static_cast<uint32_t>(index));
        break;
    case BlockBreakType::Single:
        break;
    }
}

// "Cracks/4" gives 4. "Cracks/" has no digits, "Cracks/4x" leaves text unread and "Cracks/10" is
// past the last stage, so all three give nothing.
std::optional<int32_t> CrackFrame(const std::string& rest) {
    const std::string folder = BlockArt::kCrackFolder;
    if (rest.compare(0, folder.size(), folder) != 0) return std::nullopt;
    int32_t frame = -1;
    const char* first = rest.data() + folder.size();
    const char* last = rest.data() + rest.size();
    auto [end, ec] = std::from_chars(first, last, frame);
    if (ec != std::errc() || end != last || first == last || frame < 0 || frame >= engine::art::kCrackStages) return std::nullopt;
    return frame;
}

} // namespace

std::string BlockArt::CrackPath(int32_t frame) {
    return std::string(BlockCatalog::kTexturePathPrefix) + kCrackFolder + std::to_string(frame);
}

std::optional<TileLook> BlockArt::LookFor(const std::string& rest) {
    // "Stone/StoneWallB" splits into the kind Stone and the material StoneWallB. Without a slash,
    // substr takes the whole text as the kind.
    const size_t slash = rest.find('/');
    const std::string kindName = rest.substr(0, slash);
    const auto kind = engine::EnumParse<BlockIndex>(kindName);
    if (!kind) return std::nullopt;
    // Through the resource cache, which any thread may use.
    const auto record = engine::Resources::Load<BlockScriptableObject>(BlockCatalog::kResourcePathPrefix + kindName);
    if (!record) return std::nullopt;
    TileLook look;
    look.family = record->MaterialFamily;
    look.host = record->HostColor;
    // Seeded from the kind's name, so a block paints the same way each time and its materials
    // share one pattern, except alternatives, which PlaceInWall reseeds.
    look.seed = engine::art::HashName(kindName.data(), kindName.size());
    // The block's own picture prefers the icon material's colour, then the first wall material;
    // with neither, the look keeps its default colour.
    if (slash == std::string::npos) {
        const auto design = engine::Resources::Load<BlockData>(BlockCatalog::kDataPathPrefix + kindName);
        if (design && design->IconMaterial) look.color = design->IconMaterial->color;
        else if (!record->BlockWallMaterial.empty()) look.color = record->BlockWallMaterial.front().color;
        return look;
    }
    const std::string material = rest.substr(slash + 1);
    // Wall materials are searched first, so a name found in both lists gets its place in the wall;
    // a break material gets only its colour.
    const auto& wall = record->BlockWallMaterial;
    for (size_t i = 0; i < wall.size(); ++i)
        if (wall[i].name == material) {
            look.color = wall[i].color;
            PlaceInWall(look, record->BlockBreakType, i, wall.size());
            return look;
        }
    for (const BlockMaterial& m : record->BlockBreakMaterial)
        if (m.name == material) {
            look.color = m.color;
            return look;
        }
    return std::nullopt;
}

void BlockArt::Register() {
    engine::art::GeneratedArt::Register(BlockCatalog::kTexturePathPrefix, [](const std::string& rest) -> std::shared_ptr<engine::Texture2D> {
        if (auto frame = CrackFrame(rest)) return engine::art::PaintCrack(*frame);
        auto look = LookFor(rest);
        return look ? engine::art::PaintTile(*look) : nullptr;
    });
}
