#pragma once
// The armour and weapon gear: eight pieces that earn picks per second by level. The rate of every
// level, the level limit that prestige opens, the price (a base per piece, paid in a block kind
// that changes with the level), the material name of each level and the pictures. The owned
// levels live in GameData::ppsEquipmentLevels; nothing here changes them. Main thread (the
// tables are fixed once built; the pictures load by path).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "items/PPSEquipment.h"

namespace engine {
class Sprite;
}
struct ItemCost;
enum class BlockIndex : int32_t;

class PPSGear {
public:
    // Levels per gear tier.
    static constexpr int32_t maxPPSTierLevel = 34;
    // Indices below this are armour, the rest weapons.
    static constexpr int32_t PPSArmorWeaponSplit = 4;

    static constexpr const char* equipTexPath = "Textures/Items/Equipment/";
    static constexpr const char* equipGlowTexPath = "Textures/Items/Equipment/_glow/";
    static constexpr const char* companTexPath = "Textures/Items/Companions/";
    static constexpr const char* treasureTexPath = "Textures/Items/Treasures/";

    // The highest level an item can reach: one tier per prestige level plus one, the same for
    // every item (34 at prestige 0, 68 at prestige 1).
    static int32_t FinalLevelForItem(PPSEquipment itemType);
    // Picks per second of an item at a level; 0 below level 1. Each full tier climbed adds the
    // top rate once, the tail its own table value.
    static float GetPPSrateForItem(PPSEquipment item, int32_t level);
    // Whether the store offers the next level now.
    static bool ShowInStore(PPSEquipment item);
    // A new price for buying `level` (the store passes the current level + 1).
    static ItemCost GetCostForPPS(PPSEquipment item, int32_t level);
    // The material term that names a tail level; the caller translates it.
    static const std::string& GetLocTermForTailLevel(PPSEquipment itemType, int32_t tailLevel);
    // The pictures of the item at a level: level 0 shows tail 1; from tier 1 on a glow behind it in
    // the tier's colour, else no glow and white. The last flag does not change the result.
    static void GetTextures(PPSEquipment iType, int32_t level, std::shared_ptr<engine::Sprite>& img,
                            std::shared_ptr<engine::Sprite>& glowImg, engine::Color& glowColor, bool isInventory);
    // The picture of one tail, falling back to the piece's picture "0" when that one is missing.
    static std::shared_ptr<engine::Sprite> GetPPSTexture(PPSEquipment iType, int32_t tail);
    static std::shared_ptr<engine::Sprite> GetGlowImage(PPSEquipment iType, int32_t tailLevel);
    // The same pictures as resource paths, for images that draw by path ("" for no glow).
    static void GetTexturePaths(PPSEquipment iType, int32_t level, std::string& img, std::string& glowImg,
                                engine::Color& glowColor);
    static std::string GetPPSTexturePath(PPSEquipment iType, int32_t tail);
    static std::string GetGlowImagePath(PPSEquipment iType, int32_t tailLevel);
    static bool IsArmor(PPSEquipment type);

    // The glow picture's number of a piece at a tail.
    static int32_t GlowNumber(PPSEquipment iType, int32_t tail);
    // The block a level's tail is paid in.
    static BlockIndex PriceBlockForTail(PPSEquipment item, int32_t tail);

    // The reference gear level of each biome, by biome value; readers index with min(biome, 12).
    static const std::vector<int32_t>& biomeMaps();
};
