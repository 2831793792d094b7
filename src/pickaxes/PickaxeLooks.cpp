// The pickaxes' pictures, glow and power icons, found by resource path and cached. A picture that
// does not exist is none, never an error; a missing menu picture falls back to the plain one.
#include <string>

#include "engine/Enum.h"
#include "engine/Resources.h"
#include "engine/Texture.h"
#include "pickaxes/PickaxeController.h"

namespace {

std::string LowerName(Pickaxe p) {
    std::string name(engine::EnumName(p));
    for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return name;
}

std::shared_ptr<engine::Texture2D> TextureOf(const std::shared_ptr<engine::Sprite>& sprite) {
    return sprite ? sprite->texture : nullptr;
}

} // namespace

std::shared_ptr<engine::Texture2D> PickaxeController::PickaxeStrIcon() {
    return engine::Resources::Load<engine::Texture2D>("Textures/GUI/str-icon");
}

std::shared_ptr<engine::Texture2D> PickaxeController::PickaxeCritIcon() {
    return engine::Resources::Load<engine::Texture2D>("Textures/GUI/crit-icon");
}

void PickaxeController::PreCachePickaxeSprites() {
    std::map<Pickaxe, std::shared_ptr<engine::Sprite>> sprites;
    for (Pickaxe p : engine::EnumValues<Pickaxe>()) sprites[p] = LoadSprite(p, GetLevel(p), true);
    PickaxeSprites = std::move(sprites);
}

std::string PickaxeController::PicturePath(Pickaxe p, std::optional<int32_t> level, bool gui) {
    const PickaxeBlueprint& entry = GetBlueprint(p);
    int32_t at = level ? *level : GetLevel(p);
    // A locked pickaxe (or a level no pickaxe reaches) shows its first picture.
    if (at < 1 || at > entry.maxLevel) at = 1;
    // Fire's menu picture is the same at every level.
    if (gui && p == Pickaxe::Fire && entry.specialTexture) at = 1;
    std::string path = imgPath + LowerName(p) + "_" + std::to_string(GetWrapAroundLevelForGlow(at));
    if (gui && entry.specialTexture) {
        std::string menu = path + "_gui";
        if (engine::Resources::Load<engine::Sprite>(menu)) return menu;
    }
    return path;
}

std::shared_ptr<engine::Sprite> PickaxeController::LoadSprite(Pickaxe p, std::optional<int32_t> level, bool gui) {
    return engine::Resources::Load<engine::Sprite>(PicturePath(p, level, gui));
}

std::shared_ptr<engine::Texture2D> PickaxeController::LoadTexture(Pickaxe p, std::optional<int32_t> level, bool gui) {
    return TextureOf(LoadSprite(p, level, gui));
}

std::shared_ptr<engine::Sprite> PickaxeController::GetPickaxeSprite(Pickaxe p, bool fresh, bool gui) {
    if (fresh) PickaxeSprites[p] = LoadSprite(p, std::nullopt, false);
    // A menu picture of its own changes only when an upgrade drops it from its cache.
    auto& cache = gui && HasSpecialTexture(p) ? PickaxeSpecialGUISprites : PickaxeSprites;
    auto it = cache.find(p);
    if (it == cache.end()) it = cache.emplace(p, LoadSprite(p, std::nullopt, gui)).first;
    return it->second;
}

std::shared_ptr<engine::Texture2D> PickaxeController::GetPickaxeTexture(Pickaxe p, bool fresh, bool gui) {
    return TextureOf(GetPickaxeSprite(p, fresh, gui));
}

std::shared_ptr<engine::Texture2D> PickaxeController::GetModelImage(Pickaxe p) {
    if (!HasSpecialTexture(p)) return GetPickaxeTexture(p, true, false);
    return LoadTexture(p, std::nullopt, false);
}

int32_t PickaxeController::GetWrapAroundLevelForGlow(int32_t level) {
    if (level <= pickaxeGlowStart) return level;
    const int32_t wrapped = level % pickaxeGlowStart;
    return wrapped == 0 ? pickaxeGlowStart : wrapped;
}

bool PickaxeController::HasGlow(Pickaxe p) { return GetLevel(p) > pickaxeGlowStart; }

engine::Color PickaxeController::GetGlowColor(Pickaxe p) { return GlowColorForLevel(GetLevel(p)); }

engine::Color PickaxeController::GlowColorForLevel(int32_t level) {
    if (level <= pickaxeGlowStart) return engine::Color::White();
    int32_t tier = level / pickaxeGlowStart - (level % pickaxeGlowStart == 0 ? 1 : 0);
    const auto tiers = static_cast<int32_t>(pickaxeGlowTiers.size());
    if (tier >= tiers) tier %= tiers;
    return pickaxeGlowTiers[static_cast<size_t>(tier)];
}

std::string PickaxeController::PowIconPath(Pickaxe p, bool outline) {
    return powIconImgPath + GetBlueprint(p).powIconPath + (outline ? "_outline" : "");
}

std::shared_ptr<engine::Texture2D> PickaxeController::GetPowIcon(Pickaxe p, bool outline) {
    const std::string key = PowIconPath(p, outline);
    auto it = PickaxePowTextures.find(key);
    // An icon that does not exist is remembered as none: its texture is looked for once.
    if (it == PickaxePowTextures.end())
        it = PickaxePowTextures.emplace(key, engine::Resources::Load<engine::Texture2D>(key)).first;
    return it->second;
}

std::shared_ptr<engine::Sprite> PickaxeController::GetPowIconSprite(Pickaxe p, bool outline) {
    const std::string key = PowIconPath(p, outline);
    if (auto it = PickaxePowSprites.find(key); it != PickaxePowSprites.end()) return it->second;
    auto sprite = engine::Resources::Load<engine::Sprite>(key);
    if (sprite) PickaxePowSprites[key] = sprite;
    return sprite;
}
