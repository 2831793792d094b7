#pragma once
// Small fixed tables of the game and eight enumerations that several subsystems share as keys
// and states: companion and chest-treasure strengths, the rare treasures, and the listing of an
// enumeration's values.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/Enum.h"

#define TW_STRUTS_RATE_POP_UP_MEMBERS(X)                                                     \
    X(HasRated, 0) X(NotNow, 1) X(RateDisabled, 2) X(Pending, 3) X(PendingFiveStar, 4)      \
    X(FiveStarNo, 5) X(FiveStarYes, 6) X(FeedbackNo, 7) X(FeedbackYes, 8) X(Never, 9)

#define TW_STRUTS_CHEST_STATE_MEMBERS(X)                                                     \
    X(None, 0) X(smallChestBuyClicked, 1) X(bigChestBuy, 2) X(EnableChest, 3)                \
    X(StartAnimation, 4) X(OpenChest, 5) X(ChestClose, 6) X(DisableChest, 7)                 \
    X(smallChestGifted, 8) X(OpenAnother, 9)

#define TW_STRUTS_ITEM_TYPE_MEMBERS(X)                                                       \
    X(Equipment, 0) X(EpicGear, 1) X(BiomeSpecific, 2) X(Treasure, 3) X(SeasonalItem, 4)     \
    X(SeasonalTreasure, 5) X(Companion, 6) X(Legacy, 7) X(RareKey, 8) X(StorePowerup, 9)     \
    X(Pickaxe, 10) X(Chest, 11) X(BiomeUnlock, 12) X(AbilityUpgrade, 13) X(Boss, 14)         \
    X(None, 15) X(MythicalItem, 16) X(BossPPSItem, 17)

#define TW_STRUTS_PPS_COMPANION_MEMBERS(X)                                                   \
    X(Chicken, 0) X(Cow, 1) X(Pig, 2) X(Sheep, 3) X(Wolf, 4) X(Doge, 5) X(Horse, 6)          \
    X(Squid, 7) X(Villager, 8) X(Panda, 9)

#define TW_STRUTS_CHEST_TREASURE_MEMBERS(X)                                                  \
    X(Book, 0) X(RawBeef, 1) X(CookedBeef, 2) X(Apple, 3) X(GoldenApple, 4) X(Cake, 5)       \
    X(Compass, 6) X(Cookie, 7) X(TNT, 8)

#define TW_STRUTS_STORE_POWERUPS_MEMBERS(X) X(CooldownRefresh, 0) X(InstantMob, 1) X(LeafFall, 2)

#define TW_STRUTS_EASTER_EGG_UI_LOCATIONS_MEMBERS(X)                                         \
    X(UpdatePopup, 0) X(About, 1) X(BvxCode, 2) X(ClayPickInfo, 3) X(GlassPickInfo, 4)       \
    X(Flyby, 5) X(Prestige, 6) X(RunicStore, 7) X(BiomeMenu, 8) X(SkillTree, 9)              \
    X(DrillInfo, 10) X(FurnaceBlockSelect, 11) X(HelmInfo, 12) X(ShovelInfo, 13)             \
    X(PandaInfo, 14) X(BunnyBossInfo, 15) X(ArtifactInfo, 16) X(LangSelect, 17)              \
    X(TrophyModal, 18) X(SpendRunicPop, 19)

#define TW_STRUTS_BOSS_PPS_ITEM_MEMBERS(X)                                                   \
    X(BunnyItem, 0) X(WitchItem, 1) X(MeatloafItem, 2) X(RiptideItem, 3) X(QPIDItem, 4)      \
    X(BoleMoleItem, 5) X(GORGItem, 6) X(RadivItem, 7) X(PaperItem, 8) X(ChronosItem, 9)      \
    X(SonoItem, 10)

class Struts {
public:
    // The state of the rating prompt (GameData::RateStatus), saved by value.
    TW_NESTED_ENUM(RatePopUp, int32_t, TW_STRUTS_RATE_POP_UP_MEMBERS)
    // Kept for its names; nothing acts on it.
    TW_NESTED_ENUM(Chest_state, int32_t, TW_STRUTS_CHEST_STATE_MEMBERS)
    // The kind of a gear or store item.
    TW_NESTED_ENUM(ItemType, int32_t, TW_STRUTS_ITEM_TYPE_MEMBERS)
    TW_NESTED_ENUM(PPSCompanion, int32_t, TW_STRUTS_PPS_COMPANION_MEMBERS)
    TW_NESTED_ENUM(ChestTreasure, int32_t, TW_STRUTS_CHEST_TREASURE_MEMBERS)
    TW_NESTED_ENUM(StorePowerups, int32_t, TW_STRUTS_STORE_POWERUPS_MEMBERS)
    // The screens that hide an Easter egg during the Easter event.
    TW_NESTED_ENUM(EasterEggUILocations, int32_t, TW_STRUTS_EASTER_EGG_UI_LOCATIONS_MEMBERS)
    TW_NESTED_ENUM(BossPPSItem, int32_t, TW_STRUTS_BOSS_PPS_ITEM_MEMBERS)

    // Picks per second per level of each companion.
    static const std::map<PPSCompanion, int32_t>& ppsCompanionStrengths();
    // The share an owned treasure adds to the picks-per-second treasure factor.
    static const std::map<ChestTreasure, double>& treasureStrengths();
    // The rare treasures, which a chest's treasure draw can leave out on a second roll.
    static const std::vector<ChestTreasure>& ChestTreasureRares();

    // A value that is no member (e.g. a damaged save) has no strength: 0.
    static int32_t getPPSCompanionStrength(PPSCompanion item);
    static double getTreasureStrength(ChestTreasure item);

    // The numbers of the enumeration's members, in declaration order.
    template <engine::NamedEnum E>
    static std::vector<int32_t> GetEnumValues() {
        std::vector<int32_t> values;
        values.reserve(engine::EnumCount<E>());
        for (E value : engine::EnumValues<E>()) values.push_back(static_cast<int32_t>(value));
        return values;
    }
};
