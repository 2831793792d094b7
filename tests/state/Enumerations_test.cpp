// Walks every shared enumeration: member counts, name round trips, uniqueness, and the numbers
// that stored data (saves, balance documents, server rotations) relies on.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "abilities/Ability.h"
#include "abilities/AbilityController.h"
#include "abilities/AbilityStatType.h"
#include "abilities/AbilityType.h"
#include "abilities/BucketAbility.h"
#include "abilities/Rarity.h"
#include "abilities/SkillTree.h"
#include "abilities/SkillType.h"
#include "abilities/StatusSource.h"
#include "bosses/BossType.h"
#include "bosses/MobType.h"
#include "chests/ChestSize.h"
#include "chests/UIDropChance.h"
#include "events/SpecialEvent.h"
#include "items/GearGroup.h"
#include "items/PPSEquipment.h"
#include "items/RareKey.h"
#include "items/SeasonalItem.h"
#include "items/SeasonalTreasure.h"
#include "mining/BiomeItem.h"
#include "mining/Biomes.h"
#include "mining/BlockIndex.h"
#include "mining/MythicalPPSItemType.h"
#include "pickaxes/PickaxePowerController.h"
#include "pickaxes/PickaxePowers.h"
#include "pickaxes/Pickaxe.h"
#include "progression/Achievements.h"
#include "progression/Record.h"
#include "progression/TrophyType.h"
#include "state/Stat.h"
#include "state/Struts.h"
#include "store/IAP.h"
#include "tutorials/TutorialType.h"

namespace {

// Turns enumerations of different types into uniform reports and checks them against fixed tables
// of member counts and stored numbers. Walk builds a report for one enumeration, noting problems
// as it goes, and AllEnumerations collects the reports in a map keyed by a type name. The tests
// look reports up by that name, so the strings used when adding an enumeration and those in the
// tables must match exactly. The remaining tests call the enumeration helpers and the Struts
// tables directly, covering letter case, strength values, numbers outside an enumeration and
// declaration order.
struct EnumReport {
    std::string type;
    size_t count = 0;
    // Gives the number for a name, or no value when the name is unknown. An empty optional is
    // needed for that because 0 is a valid member number.
    std::function<std::optional<int64_t>(const std::string&)> parse;
    // Gives the name for a number; an empty string means that no member has it.
    std::function<std::string(int64_t)> nameOf;
    // Collected as text instead of asserted on the spot, so that one run lists the faults of an
    // enumeration together and the test can add its type name to them.
    std::vector<std::string> problems;
};

// The enumeration type is known only inside this template. The two lambdas at its end carry that
// type with them behind plain strings and integers, which is what lets unrelated enumerations
// share one report type.
template <class E>
EnumReport Walk(std::string type) {
    EnumReport r;
    r.type = std::move(type);
    // Taken from the library's own count, independently of the loop below; the test later compares
    // it with the expected count and probes the numbers up to it.
    r.count = engine::EnumCount<E>();
    // The two sets serve to find duplicates: insert reports false in its second result when the
    // value was already there.
    std::set<std::string> names;
    std::set<int64_t> numbers;
    for (const auto& entry : engine::EnumEntries<E>()) {
        const std::string name(entry.name);
        const int64_t number = static_cast<int64_t>(entry.value);
        if (!names.insert(name).second) r.problems.push_back("duplicate name " + name);
        // Two members sharing a number would make a stored value ambiguous, as only one of the
        // names could be given back for it.
        if (!numbers.insert(number).second) r.problems.push_back("duplicate number " + std::to_string(number));
        // Compares an optional with a plain value, so a name that fails to parse counts as
        // different and is reported too, without a separate check for emptiness.
        if (engine::EnumParse<E>(name) != entry.value) r.problems.push_back("name does not parse back: " + name);
        // The opposite direction to the parse above. Both are needed: with two names on one
        // number, each name could still parse correctly while one of them was lost on the way
        // back.
        if (engine::EnumName(entry.value) != entry.name) r.problems.push_back("number has another name: " + name);
        // Checks the conversion from a raw integer, which is separate from the name lookup and
        // could go wrong on its own.
        if (engine::EnumFromInt<E>(number) != entry.value) r.problems.push_back("number does not map back: " + name);
    }
    // Widens the member's number to 64 bits and passes a failed parse on as an empty optional, so
    // the caller can tell an unknown name from member 0.
    r.parse = [](const std::string& name) -> std::optional<int64_t> {
        auto v = engine::EnumParse<E>(name);
        return v ? std::optional<int64_t>(static_cast<int64_t>(*v)) : std::nullopt;
    };
    // The cast accepts numbers that belong to no member, which the tests use on purpose with -1
    // and with the member count; the lookup must then give an empty name.
    r.nameOf = [](int64_t number) { return std::string(engine::EnumName(static_cast<E>(number))); };
    return r;
}

// Builds the reports afresh on each call, so the tests share no state. A new enumeration has to be
// added here and in the table of counts, or the size comparison in the first test fails.
std::map<std::string, EnumReport> AllEnumerations() {
    std::map<std::string, EnumReport> all;
    // The key is copied from r.type before r is moved into the map's value, because a pair builds
    // its first member before its second. A repeated type name would be dropped silently by
    // emplace, but the map would then be smaller than the table of counts.
    auto add = [&](EnumReport r) { all.emplace(r.type, std::move(r)); };
    add(Walk<BlockIndex>("BlockIndex"));
    add(Walk<Pickaxe>("Pickaxe"));
    add(Walk<Biomes>("Biomes"));
    add(Walk<AbilityType>("AbilityType"));
    add(Walk<SkillType>("SkillType"));
    add(Walk<Stat>("Stat"));
    add(Walk<ChestSize>("ChestSize"));
    add(Walk<BossType>("BossType"));
    add(Walk<MobType>("MobType"));
    add(Walk<SpecialEvent>("SpecialEvent"));
    add(Walk<Rarity>("Rarity"));
    add(Walk<TrophyType>("TrophyType"));
    add(Walk<Record>("Record"));
    add(Walk<TutorialType>("TutorialType"));
    add(Walk<IAP>("IAP"));
    add(Walk<BiomeItem>("BiomeItem"));
    add(Walk<PPSEquipment>("PPSEquipment"));
    add(Walk<SeasonalItem>("SeasonalItem"));
    add(Walk<SeasonalTreasure>("SeasonalTreasure"));
    add(Walk<RareKey>("RareKey"));
    add(Walk<SkillTree>("SkillTree"));
    add(Walk<MythicalPPSItemType>("MythicalPPSItemType"));
    add(Walk<StatusSource>("StatusSource"));
    add(Walk<AbilityStatType>("AbilityStatType"));
    add(Walk<GearGroup>("GearGroup"));
    add(Walk<UIDropChance>("UIDropChance"));
    // Enumerations nested in a class are keyed with the class name and a dot. The prefix is part
    // of the lookup key, so the tables below have to spell it the same way.
    add(Walk<Struts::RatePopUp>("Struts.RatePopUp"));
    add(Walk<Struts::Chest_state>("Struts.Chest_state"));
    add(Walk<Struts::ItemType>("Struts.ItemType"));
    add(Walk<Struts::PPSCompanion>("Struts.PPSCompanion"));
    add(Walk<Struts::ChestTreasure>("Struts.ChestTreasure"));
    add(Walk<Struts::StorePowerups>("Struts.StorePowerups"));
    add(Walk<Struts::EasterEggUILocations>("Struts.EasterEggUILocations"));
    add(Walk<Struts::BossPPSItem>("Struts.BossPPSItem"));
    add(Walk<PickaxePowers>("PickaxePowers"));
    add(Walk<PickaxePowerController::PowerState>("PickaxePowerController.PowerState"));
    add(Walk<PickaxePowerController::PowerStateTransition>("PickaxePowerController.PowerStateTransition"));
    add(Walk<Ability::AbilityState>("Ability.AbilityState"));
    add(Walk<BucketAbility::BucketState>("BucketAbility.BucketState"));
    add(Walk<AbilityController::OriginSlot>("AbilityController.OriginSlot"));
    add(Walk<Achievements::SpecialAchievementEvent>("Achievements.SpecialAchievementEvent"));
    return all;
}

} // namespace

TEST(Enumerations, MemberCountsStayFixedAndNamesRoundTrip) {
    // Adding or removing a member means changing its count here. A count of 178 stands for the
    // numbers 0 to 177, so appending one member would make it 179 and leave the earlier numbers
    // alone.
    const std::map<std::string, size_t> counts = {
        {"BlockIndex", 178}, {"Pickaxe", 112}, {"Biomes", 17}, {"AbilityType", 22}, {"SkillType", 40},
        {"Stat", 37}, {"ChestSize", 56}, {"BossType", 16}, {"MobType", 32}, {"SpecialEvent", 11},
        {"Rarity", 4}, {"TrophyType", 12}, {"Record", 66}, {"TutorialType", 20}, {"IAP", 27},
        {"BiomeItem", 86}, {"PPSEquipment", 8}, {"SeasonalItem", 7}, {"SeasonalTreasure", 37},
        {"RareKey", 1}, {"SkillTree", 3}, {"MythicalPPSItemType", 5}, {"StatusSource", 11},
        {"AbilityStatType", 19}, {"GearGroup", 33}, {"UIDropChance", 6}, {"Struts.RatePopUp", 10},
        {"Struts.Chest_state", 10}, {"Struts.ItemType", 18}, {"Struts.PPSCompanion", 10},
        {"Struts.ChestTreasure", 9}, {"Struts.StorePowerups", 3}, {"Struts.EasterEggUILocations", 20},
        {"Struts.BossPPSItem", 11}, {"PickaxePowers", 2}, {"PickaxePowerController.PowerState", 7},
        {"PickaxePowerController.PowerStateTransition", 4}, {"Ability.AbilityState", 4},
        {"BucketAbility.BucketState", 4}, {"AbilityController.OriginSlot", 2},
        {"Achievements.SpecialAchievementEvent", 9},
    };
    const auto all = AllEnumerations();
    // Equal sizes, together with the check that each collected type is in the table, prove that
    // the two hold exactly the same types. Stops the test because the comparisons below would mean
    // little without it.
    ASSERT_EQ(all.size(), counts.size());
    for (const auto& [type, report] : all) {
        // Has to come before the lookup with at, which throws for a missing key; the assertion
        // names the type instead.
        ASSERT_TRUE(counts.count(type)) << type;
        EXPECT_EQ(report.count, counts.at(type)) << type;
        // Reports each problem as its own failure and carries on, so a faulty enumeration does not
        // hide those after it in the map.
        for (const auto& p : report.problems) ADD_FAILURE() << type << ": " << p;
        // Every one of these enumerations numbers its members 0..count-1 in declaration order,
        // which the saved arrays (one element per member, indexed by the number) rely on.
        for (size_t i = 0; i < report.count; ++i)
            EXPECT_FALSE(report.nameOf(static_cast<int64_t>(i)).empty()) << type << " has no member " << i;
        // The first number past the end must have no name. With the loop above this pins the range
        // from both sides: a gap would leave an empty name inside it, and a member numbered too
        // high could show up here.
        EXPECT_TRUE(report.nameOf(static_cast<int64_t>(report.count)).empty()) << type;
        // Numbers below zero must be refused as well, not wrapped round to some member.
        EXPECT_TRUE(report.nameOf(-1).empty()) << type;
        // Empty text must not fall back to the first member, which would turn a missing name in
        // stored data into a real value.
        EXPECT_FALSE(report.parse("").has_value()) << type;
        EXPECT_FALSE(report.parse("NoSuchMember").has_value()) << type;
    }
}

TEST(Enumerations, StoredNumbersStayFixed) {
    // The type is held as text because the rows mix many enumerations; it is the key under which
    // the report was collected.
    struct Pair {
        const char* type;
        const char* name;
        int64_t number;
    };
    // Numbers that saves, balance documents, server data and old-save migrations store.
    const std::vector<Pair> stored = {
        // Block kinds: the first 57 (old-save migration), the currencies, the mythical blocks and
        // fragments, and the chest display blocks.
        {"BlockIndex", "Dirt", 0},
        {"BlockIndex", "Wood", 1},
        {"BlockIndex", "Pumpkin", 2},
        {"BlockIndex", "Sand", 3},
        {"BlockIndex", "Cactus", 4},
        {"BlockIndex", "Sandstone", 5},
        {"BlockIndex", "Glass", 6},
        {"BlockIndex", "Ice", 7},
        {"BlockIndex", "Snow", 8},
        {"BlockIndex", "Stone", 9},
        {"BlockIndex", "Gravel", 10},
        {"BlockIndex", "Clay", 11},
        {"BlockIndex", "Coal", 12},
        {"BlockIndex", "Iron", 13},
        {"BlockIndex", "Gold", 14},
        {"BlockIndex", "Diamond", 15},
        {"BlockIndex", "Emerald", 16},
        {"BlockIndex", "Lapis", 17},
        {"BlockIndex", "Redstone", 18},
        {"BlockIndex", "Obsidian", 19},
        {"BlockIndex", "Bedrock", 20},
        {"BlockIndex", "Netherrack", 21},
        {"BlockIndex", "Soulsand", 22},
        {"BlockIndex", "Netherbrick", 23},
        {"BlockIndex", "Netherquartz", 24},
        {"BlockIndex", "Endstone", 25},
        {"BlockIndex", "Glowstone", 26},
        {"BlockIndex", "Ruby", 27},
        {"BlockIndex", "Redsand", 28},
        {"BlockIndex", "Redsandstone", 29},
        {"BlockIndex", "Hardenedclay", 30},
        {"BlockIndex", "Topaz", 31},
        {"BlockIndex", "Orchid", 32},
        {"BlockIndex", "Coffeebeans", 33},
        {"BlockIndex", "Dandelion", 34},
        {"BlockIndex", "Junglelog", 35},
        {"BlockIndex", "Podzol", 36},
        {"BlockIndex", "Jade", 37},
        {"BlockIndex", "Sponge", 38},
        {"BlockIndex", "Coral", 39},
        {"BlockIndex", "Prismarine", 40},
        {"BlockIndex", "Liverock", 41},
        {"BlockIndex", "Pearl", 42},
        {"BlockIndex", "Moonrock", 43},
        {"BlockIndex", "Aluminum", 44},
        {"BlockIndex", "Diorite", 45},
        {"BlockIndex", "Alienooze", 46},
        {"BlockIndex", "Cheese", 47},
        {"BlockIndex", "Meteor", 48},
        {"BlockIndex", "Tumbleweed", 49},
        {"BlockIndex", "Starfishshard", 50},
        {"BlockIndex", "Asteroidshard", 51},
        {"BlockIndex", "Gunpowder", 52},
        {"BlockIndex", "WinterCandy", 53},
        {"BlockIndex", "SpookyCandy", 54},
        {"BlockIndex", "Clover", 55},
        {"BlockIndex", "Carrot", 56},
        {"BlockIndex", "Runic", 57},
        {"BlockIndex", "NuclearWaste", 91},
        {"BlockIndex", "EnderPearl", 102},
        {"BlockIndex", "ArtifactDust", 104},
        {"BlockIndex", "DilutedWaste", 105},
        {"BlockIndex", "Cherry", 112},
        {"BlockIndex", "PapaKlawzBadge", 126},
        {"BlockIndex", "TearsOfFrost", 131},
        {"BlockIndex", "BlowsOfFire", 132},
        {"BlockIndex", "StrengthOfIron", 133},
        {"BlockIndex", "FableOfPearls", 134},
        {"BlockIndex", "EmeraldsOfChaos", 135},
        {"BlockIndex", "FragmentsOfFrost", 136},
        {"BlockIndex", "FragmentsOfFire", 137},
        {"BlockIndex", "FragmentsOfIron", 138},
        {"BlockIndex", "FragmentsOfPearls", 139},
        {"BlockIndex", "FragmentsOfChaos", 140},
        {"BlockIndex", "EnchantArrow", 171},
        {"BlockIndex", "GoldenCoin", 173},
        {"Pickaxe", "Wood", 0}, {"Pickaxe", "Clay", 1}, {"Pickaxe", "Trident", 17}, {"Pickaxe", "Alien", 19},
        {"Pickaxe", "Glass", 20}, {"Pickaxe", "Chest", 23}, {"Pickaxe", "Fire", 24}, {"Pickaxe", "Torch", 28},
        {"Pickaxe", "Rainbow", 33}, {"Pickaxe", "Retro", 39}, {"Pickaxe", "PaintBrush", 40}, {"Pickaxe", "Yogg", 43},
        {"Pickaxe", "MagicWand", 64}, {"Pickaxe", "Molten", 69}, {"Pickaxe", "XmasTree", 77}, {"Pickaxe", "Clover", 111},
        {"Biomes", "Plain", 0}, {"Biomes", "Desert", 1}, {"Biomes", "Snow", 2}, {"Biomes", "Cave", 3},
        {"Biomes", "Nether", 4}, {"Biomes", "Mesa", 5}, {"Biomes", "Jungle", 6}, {"Biomes", "Ocean", 7},
        {"Biomes", "Moon", 8}, {"Biomes", "Mars", 9}, {"Biomes", "Volcano", 10}, {"Biomes", "TwilightForest", 11},
        {"Biomes", "TheEnd", 12}, {"Biomes", "Wasteland", 13}, {"Biomes", "Sky", 14},
        {"Biomes", "RudaviduvOrav", 15}, {"Biomes", "Lucky", 16},
        {"AbilityType", "Drill", 0}, {"AbilityType", "TNT", 1}, {"AbilityType", "None", 17}, {"AbilityType", "FrostAura", 21},
        {"SkillType", "UnlockCrit", 0}, {"SkillType", "AddAbilitySlot", 9}, {"SkillType", "BlockAdder", 10},
        {"SkillType", "UnlockHopper", 30}, {"SkillType", "ArtifactTrashDuping", 39},
        {"Stat", "Luck", 0}, {"Stat", "ActiveDamage", 1}, {"Stat", "CriticalChance", 3}, {"Stat", "PickPowerCooldown", 5},
        {"Stat", "PickPowerDuration", 6}, {"Stat", "BlockAdder", 7}, {"Stat", "OverallPPSPercent", 9},
        {"Stat", "BiomeItemPPSPercent", 14}, {"Stat", "MobSpawn", 16}, {"Stat", "ChestNumOfBlockDrops", 19},
        {"Stat", "ChestBlockQuantities", 20}, {"Stat", "ChestRareBlockFind", 21}, {"Stat", "ChestAbilityFind", 22},
        {"Stat", "ChestPickaxeFind", 23}, {"Stat", "ChestArtifactFind", 24}, {"Stat", "ChestCompanionFind", 25},
        {"Stat", "ChestUpgradeFind", 26}, {"Stat", "BlockMultiplier", 28}, {"Stat", "TempPPSBoostPercent", 32},
        {"Stat", "ArtifactTrashDupeChance", 36},
        {"ChestSize", "iron", 0}, {"ChestSize", "free", 2}, {"ChestSize", "tutorial", 10}, {"ChestSize", "pumpkin_free", 14},
        {"ChestSize", "harvest_free", 17}, {"ChestSize", "winter_free", 20}, {"ChestSize", "easter_free", 32},
        {"ChestSize", "bossrush_free", 36}, {"ChestSize", "mlparty_free", 41}, {"ChestSize", "heart_free", 48},
        {"ChestSize", "lucky_free", 54}, {"ChestSize", "luckyxlarge", 55},
        {"BossType", "Bunny", 0}, {"BossType", "GORG", 6}, {"BossType", "QPIDHeart", 14}, {"BossType", "RipTideLucky", 15},
        {"MobType", "Creep", 0}, {"MobType", "Tumbleweed", 4}, {"MobType", "Starfish", 6}, {"MobType", "Asteroid", 8},
        {"MobType", "Leaf", 11}, {"MobType", "LuckyCreep", 31},
        {"SpecialEvent", "None", 0}, {"SpecialEvent", "Harvest", 1}, {"SpecialEvent", "Winter", 2},
        {"SpecialEvent", "Halloween", 3}, {"SpecialEvent", "NewYear", 4}, {"SpecialEvent", "Lucky", 5},
        {"SpecialEvent", "Easter", 6}, {"SpecialEvent", "BossRush", 7}, {"SpecialEvent", "Firework", 8},
        {"SpecialEvent", "MeatloafParty", 9}, {"SpecialEvent", "Heart", 10},
        {"Rarity", "Common", 0}, {"Rarity", "Rare", 1}, {"Rarity", "Epic", 2}, {"Rarity", "Legendary", 3},
        {"TrophyType", "BunnyBoss", 0}, {"TrophyType", "FrankPieBoss", 11},
        {"Record", "LifetimePicks", 0}, {"Record", "LifetimeTouches", 1}, {"Record", "LifetimeTrueSwings", 2},
        {"Record", "LifetimeCriticals", 3}, {"Record", "LifetimeBlocks", 4}, {"Record", "LifetimeBlocksBroken", 5},
        {"Record", "ChestsOpened", 8}, {"Record", "BunnyBossWins", 23}, {"Record", "LifetimeSecondsPlayed", 57},
        {"Record", "LuckyEventMissionsCompleted", 65},
        {"TutorialType", "FTE1_swing", 0}, {"TutorialType", "PickaxeUnlock", 5}, {"TutorialType", "BiomeUnlock", 6},
        {"TutorialType", "FTE9_runicgift", 15}, {"TutorialType", "FTE12_furancePointer", 19},
        {"IAP", "RunicSmall", 0}, {"IAP", "RunicMed", 1}, {"IAP", "RunicLarge", 2}, {"IAP", "RunicXLarge", 3},
        {"IAP", "RunicXXLarge", 4}, {"IAP", "RunicSubscription", 5}, {"IAP", "RunicSubscriptionSingle", 7},
        {"IAP", "PickFeatureSmall", 11}, {"IAP", "PickFeatureMedium", 12}, {"IAP", "LuckyOfferXXLg", 26},
        {"BiomeItem", "CarrotOnStick", 0}, {"BiomeItem", "Balloon", 61}, {"BiomeItem", "EyeOfGorgonzola", 85},
        {"PPSEquipment", "Helmet", 0}, {"PPSEquipment", "Chestplate", 1}, {"PPSEquipment", "Leggings", 2},
        {"PPSEquipment", "Boots", 3}, {"PPSEquipment", "Shovel", 4}, {"PPSEquipment", "Hoe", 5},
        {"PPSEquipment", "Axe", 6}, {"PPSEquipment", "Sword", 7},
        {"SeasonalItem", "CookedTurkey", 0}, {"SeasonalItem", "Snowflake", 3}, {"SeasonalItem", "RabbitsFoot", 6},
        {"SeasonalTreasure", "PumpkinPie", 0}, {"SeasonalTreasure", "BossRushRunic", 25},
        {"SeasonalTreasure", "LuckyGoldenHorseShoe", 36},
        {"RareKey", "Asteroid", 0},
        {"SkillTree", "Player", 0}, {"SkillTree", "Chest", 1}, {"SkillTree", "Idle", 2},
        {"MythicalPPSItemType", "MythicalMachineOfFrost", 0}, {"MythicalPPSItemType", "FabledGuantletOfFire", 1},
        {"MythicalPPSItemType", "DominatingDeviceOfIron", 2}, {"MythicalPPSItemType", "LegendaryContraptionOfTheEnd", 3},
        {"MythicalPPSItemType", "DaringDoodadOfDiscovery", 4},
        {"StatusSource", "SolarPickaxe", 0}, {"StatusSource", "LunarPickaxe", 1}, {"StatusSource", "LumpOfCoal", 8},
        {"StatusSource", "GiftKlawz", 9}, {"StatusSource", "CloverLucky", 10},
        {"AbilityStatType", "TNTThrow", 0}, {"AbilityStatType", "AdditionalMobHit", 18},
        {"Ability.AbilityState", "Locked", 0}, {"Ability.AbilityState", "Ready", 1},
        {"Ability.AbilityState", "OnCoolDown", 2}, {"Ability.AbilityState", "InUse", 3},
        {"BucketAbility.BucketState", "Empty", 0}, {"BucketAbility.BucketState", "Water", 1},
        {"BucketAbility.BucketState", "Lava", 2}, {"BucketAbility.BucketState", "RadiationWaste", 3},
        {"AbilityController.OriginSlot", "SkillTree", 0}, {"AbilityController.OriginSlot", "EnderShop", 1},
        {"Achievements.SpecialAchievementEvent", "GlassPickBreak", 0},
        {"Achievements.SpecialAchievementEvent", "TNTAbilityOnBedrock", 5},
        {"Achievements.SpecialAchievementEvent", "EnchantRunicBlock", 6},
        {"Achievements.SpecialAchievementEvent", "TrophyCount", 8},
        {"GearGroup", "Armor", 0}, {"GearGroup", "BiomePlain", 2}, {"GearGroup", "BiomeRudaviduvOrav", 17},
        {"GearGroup", "SeasonHeart", 32},
        {"UIDropChance", "None", 0}, {"UIDropChance", "Mid2", 3}, {"UIDropChance", "Highest", 5},
        {"Struts.RatePopUp", "HasRated", 0}, {"Struts.RatePopUp", "Pending", 3}, {"Struts.RatePopUp", "PendingFiveStar", 4},
        {"Struts.RatePopUp", "Never", 9},
        {"Struts.PPSCompanion", "Chicken", 0}, {"Struts.PPSCompanion", "Panda", 9},
        {"Struts.ChestTreasure", "Book", 0}, {"Struts.ChestTreasure", "TNT", 8},
        {"Struts.StorePowerups", "CooldownRefresh", 0}, {"Struts.StorePowerups", "InstantMob", 1},
        {"Struts.StorePowerups", "LeafFall", 2},
        {"Struts.ItemType", "Equipment", 0}, {"Struts.ItemType", "None", 15}, {"Struts.ItemType", "BossPPSItem", 17},
        {"Struts.EasterEggUILocations", "UpdatePopup", 0}, {"Struts.EasterEggUILocations", "ClayPickInfo", 3},
        {"Struts.EasterEggUILocations", "GlassPickInfo", 4}, {"Struts.EasterEggUILocations", "SpendRunicPop", 19},
        {"Struts.BossPPSItem", "BunnyItem", 0}, {"Struts.BossPPSItem", "SonoItem", 10},
        {"Struts.Chest_state", "None", 0}, {"Struts.Chest_state", "OpenAnother", 9},
        {"PickaxePowers", "OnFire", 0}, {"PickaxePowers", "PPSMultiplier", 1},
        {"PickaxePowerController.PowerState", "Ready", 0}, {"PickaxePowerController.PowerState", "LevelOne", 1},
        {"PickaxePowerController.PowerState", "LevelTwo", 2}, {"PickaxePowerController.PowerState", "Active", 3},
        {"PickaxePowerController.PowerState", "End", 4}, {"PickaxePowerController.PowerState", "Cooldown", 5},
        {"PickaxePowerController.PowerState", "CooldownComplete", 6},
        {"PickaxePowerController.PowerStateTransition", "LevelUp", 0},
        {"PickaxePowerController.PowerStateTransition", "LevelDown", 1},
        {"PickaxePowerController.PowerStateTransition", "LevelUpOne", 2},
        {"PickaxePowerController.PowerStateTransition", "LevelUpTwo", 3},
    };
    // Built once before the loop, since the table has many rows and each call walks all the
    // enumerations again.
    const auto all = AllEnumerations();
    for (const auto& p : stored) {
        // A type name in the table that was never collected makes at throw, which fails the test
        // instead of skipping the row.
        const auto& report = all.at(p.type);
        // Inserting a member in the middle shifts those after it: one placed before Sand would
        // move Sand from 3 to 4 and fail here, although the member count could be corrected and
        // the round trips would still pass.
        EXPECT_EQ(report.parse(p.name), std::optional<int64_t>(p.number)) << p.type << "." << p.name;
        // Checks the number on its own, so the failure also shows which member has taken the place
        // of the expected one.
        EXPECT_EQ(report.nameOf(p.number), p.name) << p.type << " " << p.number;
    }
}

TEST(Enumerations, NamesAreCaseSensitiveButCanBeMatchedInAnyCase) {
    // Redeem codes accept a block name in any case; stored data uses the exact spelling.
    EXPECT_FALSE(engine::EnumParse<BlockIndex>("dirt").has_value());
    // The second argument turns on matching in any letter case. The result is the member itself,
    // so the comparison also holds for Dirt, whose number is 0.
    EXPECT_EQ(engine::EnumParse<BlockIndex>("dIRt", true), BlockIndex::Dirt);
    // Chest size names are written in lower case with underscores, so exact matching must accept
    // that spelling and refuse the capitalised one below.
    EXPECT_EQ(engine::EnumParse<ChestSize>("gold_premium"), ChestSize::gold_premium);
    EXPECT_FALSE(engine::EnumParse<ChestSize>("Gold_Premium").has_value());
}

TEST(Struts, StrengthTablesAndRareTreasures) {
    EXPECT_DOUBLE_EQ(Struts::getTreasureStrength(Struts::ChestTreasure::TNT), 0.5);
    double factor = 0;
    for (auto t : engine::EnumValues<Struts::ChestTreasure>()) factor += Struts::getTreasureStrength(t);
    // TNT contributes 0.5 of this, so the other eight treasures add up to 0.65. The comparison
    // allows the few last-digit errors that summing doubles can bring.
    EXPECT_DOUBLE_EQ(factor, 1.15);

    // Indexed by the companion's number, so the order is that of the declaration: Chicken, number
    // 0, has 2 and Panda, number 9, has 10. An eleventh companion without a value here would make
    // at throw.
    const std::vector<int32_t> companions = {2, 4, 4, 4, 5, 6, 6, 8, 8, 10};
    for (auto c : engine::EnumValues<Struts::PPSCompanion>())
        EXPECT_EQ(Struts::getPPSCompanionStrength(c), companions.at(static_cast<size_t>(c)));
    // The sizes match the member counts of the two enumerations. An entry left out would otherwise
    // be easy to miss, because a lookup that finds nothing gives 0.
    EXPECT_EQ(Struts::ppsCompanionStrengths().size(), 10u);
    EXPECT_EQ(Struts::treasureStrengths().size(), 9u);

    using T = Struts::ChestTreasure;
    // Compares whole vectors, so the order of the five rare treasures is fixed along with their
    // choice.
    EXPECT_EQ(Struts::ChestTreasureRares(), (std::vector<T>{T::GoldenApple, T::Cake, T::Compass, T::Cookie, T::TNT}));

    // A number from a damaged save is no companion or treasure and has no strength.
    EXPECT_EQ(Struts::getPPSCompanionStrength(static_cast<Struts::PPSCompanion>(10)), 0);
    // Tests below the range, where the companion check above uses 10, the first number past the
    // last companion. Neither may read outside its table.
    EXPECT_EQ(Struts::getTreasureStrength(static_cast<Struts::ChestTreasure>(-1)), 0.0);
}

TEST(Struts, GetEnumValuesListsMembersInDeclarationOrder) {
    // The values come back as plain 32-bit integers, not as members. The small enumeration is
    // compared in full to show the order.
    EXPECT_EQ(Struts::GetEnumValues<Struts::StorePowerups>(), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(Struts::GetEnumValues<Struts::PPSCompanion>().size(), 10u);
    EXPECT_EQ(Struts::GetEnumValues<BlockIndex>().size(), 178u);
    // With 178 members numbered from 0, the last must be 177; this catches a list of the right
    // length that ends on the wrong member.
    EXPECT_EQ(Struts::GetEnumValues<BlockIndex>().back(), 177);
}
