#pragma once
// The 86 biome items: gear that belongs to one biome, bought level by level with one of that
// biome's blocks, each level adding a fixed number of picks per second. The owned levels live in
// GameData::biomeItems; a purchase here is the only place that raises them during play. Main
// thread.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "mining/BiomeItem.h"
#include "mining/Biomes.h"

namespace engine {
class ResourceRequest;
class Sprite;
} // namespace engine
struct ItemCost;

class PPSBiomeItems {
public:
    static constexpr const char* imgPath = "Textures/Items/Biome/";
    // Pictures loaded once and kept, a missing one included.
    static inline std::map<BiomeItem, std::shared_ptr<engine::Sprite>> spriteCache{};

    // The values of the items of a biome in ascending order (none for Lucky); a new list each call.
    static std::vector<int32_t> GetIntIndexesForBiome(Biomes biome);
    // Picks per second of an item at a level: level x the item's strength.
    static int32_t GetPPSrateForItem(BiomeItem item, int32_t level);
    // Whether the store offers the next level now: the biome is unlocked (a special biome: a block
    // of its price is held) and the level is at most the prestige level.
    static bool ShowInStore(BiomeItem item);
    // A new price for the item's next level.
    static ItemCost GetCost(BiomeItem item);
    // Buys one level; false, with nothing paid, when not offered or not affordable (the latter
    // with the insufficient-funds sound).
    static bool AttemptPurchase(BiomeItem item);

    static std::shared_ptr<engine::Sprite> GetSprite(BiomeItem item);
    static std::string SpritePath(BiomeItem item);
    static bool HasSpriteCached(BiomeItem item);
    // Nothing when cached, else a background load whose result is not cached.
    static std::shared_ptr<engine::ResourceRequest> GetspriteAsync(BiomeItem item);

    static Biomes BiomeOf(BiomeItem item);
    static int32_t Strength(BiomeItem item);

    static void ResetForTests() { spriteCache.clear(); }
};
