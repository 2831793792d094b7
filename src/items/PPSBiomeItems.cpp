/*
 * Answers questions about the biome items from one constant table: income, biome, price, store
 * visibility and picture. The table holds what is fixed, while the level owned of each item lives
 * in GameData::biomeItems at the same position, so the enum order, the table and that array have
 * to agree. A purchase runs through ShowInStore, then GetCost, then the spending in GameData, and
 * only then raises the level and has the income worked out again. Pictures are found by the item's
 * enum name and kept in spriteCache, which GetSprite fills.
 */
#include "items/PPSBiomeItems.h"

#include <array>
#include <limits>
#include <string>

#include "chests/ItemCost.h"
#include "chests/rewards/ItemCostTiers.h"
#include "core/AudioManager.h"
#include "core/ResourceManager.h"
#include "engine/Enum.h"
#include "engine/LegacyArithmetic.h"
#include "engine/Resources.h"
#include "engine/Texture.h"
#include "mining/BiomeController.h"
#include "mining/BlockIndex.h"
#include "progression/PrestigeController.h"
#include "services/Analytics.h"
#include "state/GameDataBiomes.h"
#include "state/GameDataInventory.h"
#include "state/GameDataItems.h"
#include "state/GameDataPicks.h"

namespace {

using Sound = ResourceManager::AudioLabel;

// One row of kItems. A row carries no item value and is matched by position alone, so rows must
// stand in the order of BiomeItem. The compiler rejects a surplus row, but it accepts two swapped
// rows, and a missing one would shift those after it and leave a zeroed row at the end.
struct Entry {
    Biomes biome;
    int32_t strength;   // picks per second added by each level
    BlockIndex block;   // the price block, the same at every level
    int32_t baseCost;   // the first level's price, raised level by level by the cost curve
};

// Every biome item, by item value. Lucky has none.
constexpr std::array<Entry, engine::EnumCount<BiomeItem>()> kItems = {{
    {Biomes::Plain, 3, BlockIndex::Wood, 25},  // CarrotOnStick
    {Biomes::Plain, 20, BlockIndex::Wood, 150},  // Paper
    {Biomes::Plain, 35, BlockIndex::Clay, 200},  // ClayPot
    {Biomes::Plain, 70, BlockIndex::Pumpkin, 50},  // PumpkinSpice
    {Biomes::Desert, 45, BlockIndex::Sand, 500},  // HeadScarf
    {Biomes::Desert, 55, BlockIndex::Cactus, 200},  // CactusShield
    {Biomes::Desert, 70, BlockIndex::Sand, 750},  // WaterCanteen
    {Biomes::Desert, 110, BlockIndex::Glass, 60},  // Binoculars
    {Biomes::Snow, 100, BlockIndex::Snow, 750},  // Snowball
    {Biomes::Snow, 140, BlockIndex::Snow, 1000},  // SnowCone
    {Biomes::Snow, 150, BlockIndex::Ice, 650},  // IceSculpture
    {Biomes::Snow, 230, BlockIndex::Ice, 1000},  // WinterGloves
    {Biomes::Cave, 350, BlockIndex::Gold, 300},  // MiningLamp
    {Biomes::Cave, 205, BlockIndex::Iron, 350},  // IronBucket
    {Biomes::Cave, 400, BlockIndex::Redstone, 350},  // GoldClock
    {Biomes::Cave, 300, BlockIndex::Bedrock, 75},  // SiftingPan
    {Biomes::Nether, 510, BlockIndex::Netherrack, 1300},  // NetherWart
    {Biomes::Nether, 525, BlockIndex::Glowstone, 840},  // BlazeRod
    {Biomes::Nether, 380, BlockIndex::Soulsand, 1300},  // NetherStar
    {Biomes::Nether, 450, BlockIndex::Netherquartz, 525},  // ObsidianAmulet
    {Biomes::Jungle, 660, BlockIndex::Junglelog, 860},  // JungleSpear
    {Biomes::Mesa, 500, BlockIndex::Tumbleweed, 200},  // Lead
    {Biomes::Mesa, 530, BlockIndex::Redsand, 1375},  // AncientMap
    {Biomes::Mesa, 475, BlockIndex::Hardenedclay, 1100},  // HardenedClayBowl
    {Biomes::Mesa, 700, BlockIndex::Topaz, 330},  // TopazIdol
    {Biomes::Jungle, 550, BlockIndex::Dandelion, 1450},  // DandelionFlower
    {Biomes::Jungle, 650, BlockIndex::Orchid, 600},  // OrchidFlower
    {Biomes::Jungle, 640, BlockIndex::Coffeebeans, 1450},  // Coffee
    {Biomes::Jungle, 770, BlockIndex::Podzol, 1430},  // DinoEgg
    {Biomes::Ocean, 750, BlockIndex::Liverock, 1200},  // Seashell
    {Biomes::Ocean, 750, BlockIndex::Starfishshard, 200},  // Starfish
    {Biomes::Ocean, 630, BlockIndex::Coral, 1800},  // Harpoon
    {Biomes::Ocean, 600, BlockIndex::Prismarine, 600},  // DivingHelmet
    {Biomes::Ocean, 700, BlockIndex::Sponge, 1500},  // MagicConch
    {Biomes::Moon, 635, BlockIndex::Moonrock, 1625},  // SpaceHelmet
    {Biomes::Moon, 540, BlockIndex::Aluminum, 1300},  // TinFoilHat
    {Biomes::Moon, 650, BlockIndex::Diorite, 1040},  // GoldenRecord
    {Biomes::Moon, 810, BlockIndex::Alienooze, 260},  // AlienEgg
    {Biomes::Cave, 260, BlockIndex::Coal, 400},  // Lantern
    {Biomes::Cave, 200, BlockIndex::Gravel, 300},  // SharpeningStone
    {Biomes::Mars, 1050, BlockIndex::Opal, 490},  // OpalAmulet
    {Biomes::Mars, 765, BlockIndex::Granite, 1190},  // Battery
    {Biomes::Mars, 700, BlockIndex::MartianSoil, 1750},  // SolarPanel
    {Biomes::Mars, 900, BlockIndex::CarbonIce, 1050},  // HydrogenTanks
    {Biomes::Mars, 720, BlockIndex::CarbonSnow, 840},  // MartianStatue
    {Biomes::Mars, 675, BlockIndex::AlienCrystal, 210},  // SatelliteDish
    {Biomes::Volcano, 800, BlockIndex::MagmaBlock, 1875},  // LavaLamp
    {Biomes::Volcano, 1000, BlockIndex::Cinnabar, 450},  // LavaSkull
    {Biomes::Volcano, 1400, BlockIndex::Pumice, 1125},  // ZeroRing
    {Biomes::TwilightForest, 730, BlockIndex::DawnStone, 500},  // SunBanner
    {Biomes::TwilightForest, 730, BlockIndex::DuskStone, 500},  // MoonBanner
    {Biomes::TwilightForest, 1120, BlockIndex::BrownMushroom, 1600},  // BrownMushroomSandwich
    {Biomes::TheEnd, 780, BlockIndex::Purpur, 2125},  // PurpurBowl
    {Biomes::TheEnd, 550, BlockIndex::ChorusFlower, 1275},  // ChorusBonsai
    {Biomes::Wasteland, 2100, BlockIndex::Uranium, 575},  // ReactorCore
    {Biomes::Wasteland, 740, BlockIndex::Saltpeter, 810},  // SaltShaker
    {Biomes::Wasteland, 230, BlockIndex::Thorium, 450},  // HazmatSuit
    {Biomes::Wasteland, 2000, BlockIndex::NuclearWaste, 300},  // NuclearRod
    {Biomes::Sky, 820, BlockIndex::SkyShard, 900},  // SkyRelic
    {Biomes::Sky, 1970, BlockIndex::SkyDust, 540},  // SkyMotherAmulet
    {Biomes::Sky, 1642, BlockIndex::EtherealPlanks, 450},  // RainbowShell
    {Biomes::Sky, 1314, BlockIndex::SkyStone, 1080},  // Balloon
    {Biomes::RudaviduvOrav, 660, BlockIndex::Midori, 540},  // CursedLantern
    {Biomes::RudaviduvOrav, 900, BlockIndex::CursedBook, 900},  // CursedSkull
    {Biomes::RudaviduvOrav, 1095, BlockIndex::SearedBrick, 900},  // RezodivazStatue
    {Biomes::TwilightForest, 1500, BlockIndex::Amber, 720},  // FossilizedInsect
    {Biomes::Snow, 90, BlockIndex::Birchwood, 200},  // Scarf
    {Biomes::Snow, 400, BlockIndex::Sapphire, 300},  // SapphireAmulet
    {Biomes::Ocean, 570, BlockIndex::OceanSand, 1200},  // SnorkelingMask
    {Biomes::Volcano, 1260, BlockIndex::VolcanicQuartz, 375},  // LavaAmulet
    {Biomes::TwilightForest, 700, BlockIndex::AcaciaWood, 2000},  // DreamCatcher
    {Biomes::TheEnd, 1040, BlockIndex::Amethyst, 1275},  // DragonScale
    {Biomes::Volcano, 1100, BlockIndex::Rhyolite, 900},  // Amphora
    {Biomes::Volcano, 1110, BlockIndex::Basalt, 825},  // PhoenixEgg
    {Biomes::Volcano, 950, BlockIndex::Andesite, 1050},  // VolcanicPlant
    {Biomes::TwilightForest, 900, BlockIndex::RedMushroom, 1280},  // MushroomStew
    {Biomes::TwilightForest, 1350, BlockIndex::CursedEarth, 640},  // CursedKey
    {Biomes::TwilightForest, 700, BlockIndex::Mycelium, 2000},  // CursedRod
    {Biomes::TheEnd, 1400, BlockIndex::Enderium, 1020},  // EnderiumFigurine
    {Biomes::TheEnd, 600, BlockIndex::EndstoneBricks, 2125},  // DragonClaws
    {Biomes::TheEnd, 500, BlockIndex::ChorusPlant, 1700},  // PoppedChorusFruit
    {Biomes::TheEnd, 500, BlockIndex::Endstone, 2125},  // DragonFigurine
    {Biomes::TwilightForest, 1500, BlockIndex::CircadianDust, 160},  // Hourglass
    {Biomes::Moon, 1500, BlockIndex::Asteroidshard, 100},  // PowerCell
    {Biomes::TwilightForest, 2000, BlockIndex::GreenMushroom, 400},  // GreenMushroomMirror
    {Biomes::Moon, 1125, BlockIndex::Cheese, 100},  // EyeOfGorgonzola
}};

// Null for a value outside the enum, so callers check before reading. The pointer leads into the
// constant table and stays valid for the whole run.
const Entry* EntryOf(BiomeItem item) {
    const auto i = engine::EnumIndexOf(item);
    return i < 0 ? nullptr : &kItems[static_cast<size_t>(i)];
}

// A negative index turns into a huge size_t, so the single comparison catches both an undefined
// item and a level array shorter than the enum. Either case counts as level 0, not owned.
int32_t LevelOf(BiomeItem item) {
    const auto i = static_cast<size_t>(engine::EnumIndexOf(item));
    return i < GameData::biomeItems.size() ? GameData::biomeItems[i] : 0;
}

// Indexed by the block's numeric value, unlike LevelOf, which uses the position in the enum. A
// value outside the inventory counts as none held.
int32_t HeldBlocks(BlockIndex block) {
    const auto i = static_cast<size_t>(engine::EnumToInt(block));
    return i < GameData::activeBlockInventory.size() ? GameData::activeBlockInventory[i] : 0;
}

} // namespace

// Linear in the level the caller passes, not the level owned, so it can also preview a later
// level: Paper, at 20 a level, gives 100 for level 5.
int32_t PPSBiomeItems::GetPPSrateForItem(BiomeItem item, int32_t level) {
    const Entry* e = EntryOf(item);
    if (!e) return 0;
    // Widened so that a damaged level cannot overflow.
    return engine::legacy::SaturateToInt32(static_cast<int64_t>(level) * e->strength);
}

// Gives positions in the table, in table order. A biome's rows need not be neighbours: Jungle
// yields 20, 25, 26, 27 and 28. The list is empty for a biome without items.
std::vector<int32_t> PPSBiomeItems::GetIntIndexesForBiome(Biomes biome) {
    std::vector<int32_t> indexes;
    for (size_t i = 0; i < kItems.size(); ++i)
        if (kItems[i].biome == biome) indexes.push_back(static_cast<int32_t>(i));
    return indexes;
}

// An undefined item also answers Plain, so that result does not prove that the item exists.
Biomes PPSBiomeItems::BiomeOf(BiomeItem item) {
    const Entry* e = EntryOf(item);
    return e ? e->biome : Biomes::Plain;
}

int32_t PPSBiomeItems::Strength(BiomeItem item) {
    const Entry* e = EntryOf(item);
    return e ? e->strength : 0;
}

// The price of the next level, not of the one owned: an unowned CarrotOnStick is priced at level 1
// from a base of 25 Wood.
ItemCost PPSBiomeItems::GetCost(BiomeItem item) {
    const Entry* e = EntryOf(item);
    if (!e) return ItemCost();
    // Widened before adding 1, as a stored level already at the int32 maximum would otherwise
    // overflow.
    const int32_t level = engine::legacy::SaturateToInt32(static_cast<int64_t>(LevelOf(item)) + 1);
    return ItemCost(e->block, ItemCostTiers::ScaledCostForItem(e->baseCost, level, true), true);
}

// Needs both an open biome and a level within the prestige limit. In a special biome, running out
// of the price block hides the item again, whatever its level.
bool PPSBiomeItems::ShowInStore(BiomeItem item) {
    const Entry* e = EntryOf(item);
    if (!e) return false;
    bool available = false;
    if (BiomeController::IsBiomeSpecialNonCannon(e->biome)) {
        // The special biomes lie outside the unlock line: holding their block is what opens them.
        available = HeldBlocks(e->block) > 0;
    } else {
        // A biome beyond the end of the unlock array counts as locked.
        const auto b = static_cast<size_t>(engine::EnumToInt(e->biome));
        available = b < GameData::biomesUnlocked.size() && GameData::biomesUnlocked[b];
    }
    // Each prestige level allows one more purchase. At prestige 0 an item shows at level 0 and is
    // gone at level 1; at prestige 2 it can be bought up to level 3.
    return available && LevelOf(item) <= PrestigeController::Level;
}

// Every check that can refuse comes before the payment, because nothing here gives the price back.
// A hidden item is refused silently; only a failed payment plays a sound.
bool PPSBiomeItems::AttemptPurchase(BiomeItem item) {
    const auto i = static_cast<size_t>(engine::EnumIndexOf(item));
    // A level array too short to hold the item could not keep what was paid for.
    if (!ShowInStore(item) || i >= GameData::biomeItems.size()) return false;
    // The price depends on the current level, so it has to be taken before the level goes up.
    if (!GameData::AttemptToSpendCurrency(GetCost(item), "BiomeSpecific")) {
        AudioManager::Play(Sound::InsufficientFunds);
        return false;
    }
    // A reference, read again for the analytics event below, so nothing in between may resize the
    // array. The event reports the new level: 1 for a first purchase.
    auto& level = GameData::biomeItems[i];
    if (level < std::numeric_limits<int32_t>::max()) ++level;
    // Has to follow the raise, or the income would be worked out from the old level.
    GameData::updatePPS();
    AudioManager::Play(Sound::ChestItemSpecial);
    Analytics::LogEvent(TunnelwightAnalyticsEvent::ItemEvent, {{"content", std::string("BiomeItem")},
                                                               {"type", std::string(engine::EnumName(item))},
                                                               {"value", level}});
    return true;
}

// Loads on the calling thread at the first request and answers from the cache afterwards. The
// result can be null.
std::shared_ptr<engine::Sprite> PPSBiomeItems::GetSprite(BiomeItem item) {
    auto it = spriteCache.find(item);
    if (it != spriteCache.end()) return it->second;
    // A missing picture is kept too, so it is looked for once.
    auto sprite = engine::Resources::Load<engine::Sprite>(SpritePath(item));
    spriteCache.emplace(item, sprite);
    return sprite;
}

// Also true for a picture that was looked for and not found, so it does not promise a usable
// sprite.
bool PPSBiomeItems::HasSpriteCached(BiomeItem item) { return spriteCache.contains(item); }

// Null means there is nothing to wait for. The request's result is not put into spriteCache here;
// a later GetSprite call does that.
std::shared_ptr<engine::ResourceRequest> PPSBiomeItems::GetspriteAsync(BiomeItem item) {
    if (HasSpriteCached(item)) return nullptr;
    return engine::Resources::LoadAsync(SpritePath(item));
}

// The enumerator's name is part of the path, so renaming one means renaming its picture too.
std::string PPSBiomeItems::SpritePath(BiomeItem item) { return std::string(imgPath) + std::string(engine::EnumName(item)); }
