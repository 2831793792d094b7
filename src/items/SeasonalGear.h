#pragma once
// The gear of the seasonal events: seven seasonal items that add picks per second per level
// (never sold: chests, event blocks and the festive egg award them) and thirty-seven seasonal
// treasures, each owned or not, adding a share of the base picks per second. Also the items and
// treasures the season in play makes available to chests, and the rare keys. Levels and flags
// live in GameData; main thread.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "chests/ItemCost.h"
#include "items/RareKey.h"
#include "items/SeasonalItem.h"
#include "items/SeasonalTreasure.h"

namespace engine {
class ResourceRequest;
class Sprite;
} // namespace engine
enum class SpecialEvent : int32_t;

class SeasonalGear {
public:
    static constexpr const char* seasonImgPath = "Textures/Items/Seasonal/";

    // ---- the lists of each season, in their order ----
    static const std::vector<SeasonalItem> SeasonHarvest_Items;
    static const std::vector<SeasonalItem> SeasonWinter_Items;
    static const std::vector<SeasonalItem> SeasonEaster_Items;
    static const std::vector<SeasonalItem> SeasonalItem_unstackables;   // chests stop once one is held
    static const std::vector<SeasonalItem> SeasonalItem_ChestBlacklist; // chests never drop them
    static const std::vector<SeasonalTreasure> SeasonHarvest_Treasures;
    static const std::vector<SeasonalTreasure> SeasonHalloween_Treasures;
    static const std::vector<SeasonalTreasure> SeasonWinter_Treasures;
    static const std::vector<SeasonalTreasure> SeasonHeart_Treasures;
    static const std::vector<SeasonalTreasure> SeasonLucky_Treasures;
    static const std::vector<SeasonalTreasure> SeasonEaster_Treasures;
    static const std::vector<SeasonalTreasure> SeasonalBossRush_Treasures;
    static const std::vector<SeasonalTreasure> SeasonalParty_Treasures;
    static const std::vector<SeasonalTreasure> skipList;                     // the treasures without a price
    static const std::vector<SeasonalTreasure> SeasonalTreasure_ChestBlacklist;

    // What the season in play offers chests; empty until the first season set-up. Replaced, not
    // cleared, at each set-up, so a copy taken earlier keeps the old contents.
    static inline std::shared_ptr<const std::vector<SeasonalItem>> SeasonalItem_availableList =
        std::make_shared<const std::vector<SeasonalItem>>();
    static inline std::shared_ptr<const std::vector<SeasonalTreasure>> SeasonalTreasure_availableList =
        std::make_shared<const std::vector<SeasonalTreasure>>();

    static void populateSeasonalItemAvailability(SpecialEvent season);
    // The chest roll's candidates: the available items less the unstackables held and the
    // blacklist; the available treasures less the blacklist and those owned.
    static std::vector<SeasonalItem> ChestItemCandidates();
    static std::vector<SeasonalTreasure> ChestTreasureCandidates();

    static int32_t GetSeasonalItemStrength(SeasonalItem item);
    // The treasure's share of the base picks per second (0.05 = 5 %).
    static double GetSeasonalTreasureStrength(SeasonalTreasure item);
    // The treasure's shared price (not a copy); only treasures with a price may be asked for.
    static ItemCost& GetTreasureCost(SeasonalTreasure item);
    static bool HasTreasureCost(SeasonalTreasure item);
    // Pays and marks the treasure owned (the two runic treasures award 50 runic instead of
    // income); false with the insufficient-funds sound when the player cannot pay. The season
    // and ownership are the store's to check.
    static bool AttemptTreasurePurchase(SeasonalTreasure seasonItemID);

    static std::shared_ptr<engine::Sprite> GetItemImg(SeasonalItem item);
    static std::shared_ptr<engine::Sprite> GetTreasureImg(SeasonalTreasure item);
    static std::string TreasureImgPath(SeasonalTreasure item);
    static bool IsIconCached(SeasonalItem item);
    static bool IsTreasureIconCached(SeasonalTreasure item);
    static std::shared_ptr<engine::ResourceRequest> GetItemImageAsync(SeasonalItem item);
    static std::shared_ptr<engine::ResourceRequest> GetTreasureImgAsync(SeasonalTreasure item);

    static void ResetForTests();

private:
    static inline std::map<SeasonalItem, std::shared_ptr<engine::Sprite>> itemImgCache{};
    static inline std::map<SeasonalTreasure, std::shared_ptr<engine::Sprite>> treasureImgCache{};
};

// The rare keys: owned or not (GameData::rareKeyLevels), shown in the gear inventory.
class RareKeyItems {
public:
    static constexpr const char* rareKeyImgPath = "Textures/Items/Keys/";

    struct RareKeyData {
        RareKey type{};
        ItemCost cost;
        std::shared_ptr<engine::Sprite> icon;  // empty until first loaded
    };
    // The key's record; null for a value that is not a key.
    static RareKeyData* Data(RareKey key);
    // The key's picture, loaded and kept once found; a missing one is looked for again next time.
    static std::shared_ptr<engine::Sprite> GetKeyIcon(RareKey rKey);
    static bool IsIconCached(RareKey key);
    static std::shared_ptr<engine::ResourceRequest> GetKeyIconAsync(RareKey key);

    static void ResetForTests();
};
